// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing calls the playfield uses, each drawn alone into a window of its
// own and checked by the pixels it leaves, counted from the lower left.
#include "app.h"
#include "pm.h"
#include "pmtest.h"
#include "widgets.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

constexpr PCSZ DRAWING_CLASS = "GpiDrawing";

// What the test window's WM_PAINT draws.
std::function<void(HPS)> drawing;

MRESULT DrawingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  if (drawing) drawing(hps);
  WinEndPaint(hps);
  return MRFROMLONG(0);
}

const QRgb RED = qRgb(255, 0, 0);
const QRgb GREEN = qRgb(0, 255, 0);
const QRgb BLUE = qRgb(0, 0, 255);
const QRgb BLACK = qRgb(0, 0, 0);
const QRgb WHITE = qRgb(255, 255, 255);
const QRgb MAGENTA = qRgb(255, 0, 255);

// Covers the whole window with one colour.
void Ground(HPS hps, LONG colour) {
  GpiSetColor(hps, colour);
  GpiSetPattern(hps, PATSYM_SOLID);
  const POINTL centre{0, 0};
  const ARCPARAMS huge{2000, 2000, 0, 0};
  GpiMove(hps, &centre);
  GpiSetArcParams(hps, &huge);
  GpiFullArc(hps, DRO_FILL, MAKEFIXED(1, 0));
}

void Disc(HPS hps, POINTL centre, LONG radius, ULONG control, FIXED multiplier = MAKEFIXED(1, 0)) {
  const ARCPARAMS circle{radius, radius, 0, 0};
  GpiMove(hps, &centre);
  GpiSetArcParams(hps, &circle);
  GpiFullArc(hps, control, multiplier);
}

class GpiTest : public testing::Test {
 protected:
  void SetUp() override {
    PmResetState();
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, DRAWING_CLASS, DrawingProc, 0, 0);
    ULONG flags = 0;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, DRAWING_CLASS, "", 0, NULLHANDLE, 0, &client);
    // Large enough for the pitch picture at (20, 20).
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 480, 340, SWP_SIZE | SWP_MOVE);
    PmWidget(frame)->show();
    PmProcessEvents();
    RECTL r{};
    WinQueryWindowRect(client, &r);
    width = r.xRight;
    height = r.yTop;
  }

  void TearDown() override {
    drawing = nullptr;
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    PmProcessEvents();
    ExpectNoStrayWindows();
  }

  // Paints the whole window afresh with this drawing; returns its pixels.
  QImage Draw(std::function<void(HPS)> d) {
    drawing = std::move(d);
    return PmWidget(client)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QRgb At(const QImage& image, LONG x, LONG y) const { return image.pixel(x, height - 1 - y); }

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
  LONG width = 0;
  LONG height = 0;
};

TEST_F(GpiTest, EraseFillsTheWholeWindowWithItsBackground) {
  // Catches an erase that does nothing, clears part of the window, or uses
  // a colour other than the window's own background.
  const QImage image = Draw([](HPS hps) {
    Ground(hps, CLR_RED);
    GpiErase(hps);
  });
  const QRgb background = PmWidget(client)->palette().color(QPalette::Window).rgb();
  ASSERT_NE(background, RED);
  int wrong = 0;
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) wrong += At(image, x, y) != background;
  EXPECT_EQ(wrong, 0);
}

TEST_F(GpiTest, ColourIndexesDrawTheirColours) {
  // Catches a colour index mapped to a wrong colour, or the default colour
  // not being black.
  struct Case {
    LONG index;
    QRgb colour;
  };
  const Case cases[] = {
      {CLR_RED, RED}, {CLR_BLUE, BLUE}, {CLR_BLACK, BLACK}, {CLR_WHITE, WHITE}, {CLR_DEFAULT, BLACK},
  };
  for (const Case& c : cases) {
    const QImage image = Draw([&](HPS hps) {
      Ground(hps, CLR_GREEN);
      GpiSetColor(hps, c.index);
      Disc(hps, {50, 50}, 10, DRO_FILL);
    });
    EXPECT_EQ(At(image, 50, 50), c.colour) << "index " << c.index;
    EXPECT_EQ(At(image, 70, 50), GREEN) << "index " << c.index;
  }
}

TEST_F(GpiTest, LinesJoinPixelCentresFromTheLowerLeft) {
  // Catches rows counted from the top, lines off by a pixel, or a line that
  // does not start where the previous one ended.
  const QImage image = Draw([](HPS hps) {
    Ground(hps, CLR_WHITE);
    GpiSetColor(hps, CLR_RED);
    const POINTL start{10, 0};
    const POINTL corner{100, 0};
    const POINTL end{100, 60};
    GpiMove(hps, &start);
    GpiLine(hps, &corner);
    GpiLine(hps, &end);
  });
  EXPECT_EQ(At(image, 50, 0), RED) << "row 0 is the bottom row";
  EXPECT_EQ(At(image, 50, 1), WHITE);
  EXPECT_EQ(At(image, 5, 0), WHITE) << "the line starts at x 10";
  EXPECT_EQ(At(image, 100, 30), RED) << "the second line goes on from the first";
  EXPECT_EQ(At(image, 99, 30), WHITE);
  EXPECT_EQ(At(image, 101, 30), WHITE);
  EXPECT_EQ(At(image, 100, 65), WHITE) << "the second line ends at y 60";
}

TEST_F(GpiTest, StrokedPathIsSevenPixelsWideWithTheLineEndsAsked) {
  // Catches a wrong geometric width, line ends ignored or swapped, a path
  // drawn before it is stroked, or a stroke off its pixel column.
  constexpr LONG X = 60;
  constexpr LONG FOOT = 40;
  constexpr LONG HEAD = 55;
  struct Case {
    LONG lineEnd;
    LONG reach;        // rows inked past each end on the centre column
    bool fullCorners;  // the last row's corner pixels are fully covered
  };
  const Case cases[] = {
      {LINEEND_ROUND, 3, false},
      {LINEEND_SQUARE, 3, true},
      {LINEEND_FLAT, 0, false},  // ends at the end points' pixel centres
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line end " << c.lineEnd);
    const QImage image = Draw([&](HPS hps) {
      Ground(hps, CLR_WHITE);
      GpiSetColor(hps, CLR_RED);
      GpiSetLineWidthGeom(hps, 7);
      GpiBeginPath(hps, 1);
      const POINTL foot{X, FOOT};
      const POINTL head{X, HEAD};
      GpiMove(hps, &foot);
      GpiLine(hps, &head);
      GpiEndPath(hps);
      GpiSetLineEnd(hps, c.lineEnd);
      GpiStrokePath(hps, 1, 0);
    });
    const LONG mid = (FOOT + HEAD) / 2;
    for (LONG x = X - 3; x <= X + 3; ++x) EXPECT_EQ(At(image, x, mid), RED) << "column " << x;
    EXPECT_EQ(At(image, X - 4, mid), WHITE);
    EXPECT_EQ(At(image, X + 4, mid), WHITE);
    // Red ink on white takes green away; a flat end covers half a pixel.
    const auto inked = [&](LONG y) { return qGreen(At(image, X, y)) < 200; };
    EXPECT_TRUE(inked(FOOT - c.reach));
    EXPECT_EQ(At(image, X, FOOT - c.reach - 1), WHITE);
    EXPECT_TRUE(inked(HEAD + c.reach));
    EXPECT_EQ(At(image, X, HEAD + c.reach + 1), WHITE);
    EXPECT_EQ(At(image, X - 3, FOOT - c.reach) == RED, c.fullCorners);
    EXPECT_EQ(At(image, X + 3, HEAD + c.reach) == RED, c.fullCorners);
  }
}

TEST_F(GpiTest, PathIsDrawnOnlyWhenStroked) {
  // Catches lines inside path brackets drawn at once as thin lines.
  const QImage image = Draw([](HPS hps) {
    Ground(hps, CLR_WHITE);
    GpiSetColor(hps, CLR_RED);
    GpiBeginPath(hps, 1);
    const POINTL foot{60, 40};
    const POINTL head{60, 55};
    GpiMove(hps, &foot);
    GpiLine(hps, &head);
    GpiEndPath(hps);
  });
  EXPECT_EQ(At(image, 60, 47), WHITE);
}

TEST_F(GpiTest, FullArcRadiusIsTheParametersTimesTheMultiplier) {
  // Catches the multiplier or the arc parameters ignored or swapped, or an
  // ellipse not centred on the current position.
  constexpr POINTL C{100, 80};
  struct Case {
    LONG p, q;
    FIXED multiplier;
    LONG rx, ry;  // outermost inked pixel from the centre
  };
  const Case cases[] = {
      {5, 5, MAKEFIXED(1, 0), 5, 5},
      {5, 5, MAKEFIXED(2, 0), 10, 10},
      {8, 3, MAKEFIXED(1, 0), 8, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "P " << c.p << ", Q " << c.q << ", multiplier "
                                    << (c.multiplier >> 16));
    const QImage image = Draw([&](HPS hps) {
      Ground(hps, CLR_WHITE);
      GpiSetColor(hps, CLR_BLACK);
      const ARCPARAMS params{c.p, c.q, 0, 0};
      GpiMove(hps, &C);
      GpiSetArcParams(hps, &params);
      GpiFullArc(hps, DRO_OUTLINEFILL, c.multiplier);
    });
    const auto inked = [&](LONG x, LONG y) { return qGray(At(image, x, y)) < 128; };
    EXPECT_TRUE(inked(C.x, C.y));
    EXPECT_TRUE(inked(C.x - c.rx, C.y) && inked(C.x + c.rx, C.y));
    EXPECT_FALSE(inked(C.x - c.rx - 1, C.y) || inked(C.x + c.rx + 1, C.y));
    EXPECT_TRUE(inked(C.x, C.y - c.ry) && inked(C.x, C.y + c.ry));
    EXPECT_FALSE(inked(C.x, C.y - c.ry - 1) || inked(C.x, C.y + c.ry + 1));
  }
}

TEST_F(GpiTest, OutlineAloneLeavesTheInsideAlone) {
  // Catches DRO_OUTLINE filling the ellipse too.
  const QImage image = Draw([](HPS hps) {
    Ground(hps, CLR_GREEN);
    GpiSetColor(hps, CLR_BLACK);
    Disc(hps, {100, 80}, 10, DRO_OUTLINE);
  });
  EXPECT_EQ(At(image, 100, 80), GREEN);
  EXPECT_LT(qGray(At(image, 110, 80)), 100) << "the outline";
}

TEST_F(GpiTest, DottedFillMixesItsBackgroundAsAsked) {
  // Catches a pattern drawn solid, its background mix ignored (OR must
  // combine the background colour with what lies beneath), or the pattern's
  // dots not sparse.
  struct Case {
    LONG beneath, backColour, backMix;
    QRgb between;  // what shows between the dots
  };
  const Case cases[] = {
      {CLR_GREEN, CLR_WHITE, BM_OR, WHITE},  // the playfield's ball
      {CLR_BLUE, CLR_RED, BM_OR, MAGENTA},
      {CLR_BLUE, CLR_RED, BM_OVERPAINT, RED},
      {CLR_BLUE, CLR_RED, BM_LEAVEALONE, BLUE},
  };
  constexpr POINTL C{100, 80};
  constexpr LONG R = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "back colour " << c.backColour << ", mix " << c.backMix);
    const QImage image = Draw([&](HPS hps) {
      Ground(hps, c.beneath);
      GpiSetColor(hps, CLR_BLACK);
      GpiSetBackColor(hps, c.backColour);
      GpiSetPattern(hps, PATSYM_DENSE7);
      GpiSetBackMix(hps, c.backMix);
      Disc(hps, C, R, DRO_OUTLINEFILL);
    });
    int dots = 0, between = 0, other = 0;
    for (LONG y = C.y - R + 2; y <= C.y + R - 2; ++y) {
      for (LONG x = C.x - R + 2; x <= C.x + R - 2; ++x) {
        if ((x - C.x) * (x - C.x) + (y - C.y) * (y - C.y) > (R - 2) * (R - 2)) continue;
        const QRgb p = At(image, x, y);
        dots += p == BLACK;
        between += p == c.between;
        other += p != BLACK && p != c.between;
      }
    }
    EXPECT_EQ(other, 0);
    EXPECT_GT(dots, 0);
    EXPECT_GT(between, 8 * dots) << "dots should be sparse";
  }
}

TEST_F(GpiTest, TextStandsOnItsBaselineFromItsStartPoint) {
  // Catches text hung below the point (as from a top-left corner), started
  // away from it, or drawn in a colour other than the current one.
  constexpr POINTL AT{30, 40};
  const QImage image = Draw([&](HPS hps) {
    Ground(hps, CLR_WHITE);
    GpiSetColor(hps, CLR_BLUE);
    GpiCharStringAt(hps, &AT, 1, "H");
  });
  LONG left = width, right = -1, bottom = height, top = -1;
  bool blue = false;
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) {
      const QRgb p = At(image, x, y);
      if (qRed(p) > 128 || qGreen(p) > 128) continue;  // white and its fringes
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
      blue = blue || (qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100);
    }
  }
  ASSERT_GE(right, 0) << "no glyph drawn";
  EXPECT_EQ(bottom, AT.y) << "an H stands on the baseline's row";
  EXPECT_GE(top, AT.y + 5);
  EXPECT_GE(left, AT.x);
  EXPECT_LE(left, AT.x + 3);
  EXPECT_TRUE(blue);
}

TEST_F(GpiTest, TextDrawsCountBytes) {
  // Catches the count ignored (text drawn to its end or to a NUL), or taken
  // as characters rather than bytes.
  const auto inkWidth = [this](LONG count, PCSZ text) {
    const QImage image = Draw([&](HPS hps) {
      Ground(hps, CLR_WHITE);
      GpiSetColor(hps, CLR_BLACK);
      const POINTL at{30, 40};
      GpiCharStringAt(hps, &at, count, text);
    });
    LONG left = width, right = -1;
    for (LONG y = 0; y < height; ++y) {
      for (LONG x = 0; x < width; ++x) {
        if (qGray(At(image, x, y)) >= 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return right < 0 ? 0 : right - left + 1;
  };
  const LONG one = inkWidth(1, "HHH");
  ASSERT_GT(one, 2);
  EXPECT_EQ(inkWidth(0, "HHH"), 0);
  EXPECT_GT(inkWidth(3, "HHH"), 2 * one);
  EXPECT_EQ(inkWidth(2, "\xc3\x9cH"), inkWidth(2, "\xc3\x9c")) << "two bytes are one U-umlaut";
}

TEST_F(GpiTest, PitchBitmapIsDrawnWithItsLowerLeftAtThePoint) {
  // Catches a picture placed from its top-left corner, drawn upside down,
  // scaled, or a source rectangle taken from the top.
  HPS hps = WinGetPS(client);
  HBITMAP pitch = GpiLoadBitmap(hps, NULLHANDLE, IDB_PITCH, 0, 0);
  EXPECT_EQ(GpiLoadBitmap(hps, NULLHANDLE, 4711, 0, 0), NULLHANDLE);
  WinReleasePS(hps);
  ASSERT_NE(pitch, NULLHANDLE);
  const QImage picture = QImage(":/bitmaps/pitch.bmp").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(430, 300));
  const auto pictureAt = [&](LONG x, LONG y) { return picture.pixel(x, picture.height() - 1 - y); };

  struct Case {
    bool part;     // the source rectangle below, or the whole picture
    RECTL source;  // lower-left based in the picture
    POINTL at;
  };
  const Case cases[] = {
      {false, {0, 0, 430, 300}, {20, 20}},  // as the playfield draws it
      {true, {10, 20, 110, 70}, {5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y);
    BOOL drawn = FALSE;
    const QImage image = Draw([&](HPS ps) {
      GpiErase(ps);
      drawn = WinDrawBitmap(ps, pitch, c.part ? &c.source : nullptr, &c.at, 0, 0, DBM_NORMAL);
    });
    EXPECT_TRUE(drawn);
    const QRgb background = At(image, width - 1, height - 1);
    const LONG cx = c.source.xRight - c.source.xLeft;
    const LONG cy = c.source.yTop - c.source.yBottom;
    int wrong = 0;
    for (LONG y = -1; y <= cy; ++y) {
      for (LONG x = -1; x <= cx; ++x) {
        const bool inside = x >= 0 && x < cx && y >= 0 && y < cy;
        const QRgb want = inside ? pictureAt(c.source.xLeft + x, c.source.yBottom + y) : background;
        wrong += At(image, c.at.x + x, c.at.y + y) != want;
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  EXPECT_TRUE(GpiDeleteBitmap(pitch));
  EXPECT_FALSE(GpiDeleteBitmap(pitch)) << "a handle is deleted once";
  BOOL drawn = TRUE;
  const POINTL at{20, 20};
  Draw([&](HPS ps) { drawn = WinDrawBitmap(ps, pitch, nullptr, &at, 0, 0, DBM_NORMAL); });
  EXPECT_FALSE(drawn) << "a deleted bitmap is not drawn";
}

}  // namespace
