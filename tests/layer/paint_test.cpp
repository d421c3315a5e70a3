// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting: invalidated areas add up into one WM_PAINT whose presentation
// space is clipped to them, in client pixels from the lower left.
#include "layerfixture.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace {

constexpr LONG WIDTH = 200;  // the client of a 202 x 142 frame with a title bar
constexpr LONG HEIGHT = 120;

// Paints the whole window in one colour; what shows is what the layer lets
// through its clip.
void FillWindow(HPS hps, LONG colour) {
  GpiSetColor(hps, colour);
  GpiSetPattern(hps, PATSYM_SOLID);
  const POINTL centre{WIDTH / 2, HEIGHT / 2};
  const ARCPARAMS circle{WIDTH + HEIGHT, WIDTH + HEIGHT, 0, 0};
  GpiMove(hps, &centre);
  GpiSetArcParams(hps, &circle);
  GpiFullArc(hps, DRO_FILL, MAKEFIXED(1, 0));
}

class PaintTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    const HWND frame = CreateFrame(FCF_TITLEBAR, &client);
    clientReact = [this](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      RECTL rect{};
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &rect);
      paintRects.push_back(rect);
      FillWindow(hps, paintColour);
      if (drawAfterFill) drawAfterFill(hps);
      WinEndPaint(hps);
      return MRFROMLONG(0);
    };
    PmWidget(frame)->show();
    PmProcessEvents();
    clientLog.clear();
    paintRects.clear();
  }

  // Every pixel is red inside one of the rectangles and white outside them.
  void ExpectRedExactlyIn(const std::vector<RECTL>& rects) {
    const QImage shown = ShownPixels(client);
    ASSERT_EQ(shown.size(), QSize(WIDTH, HEIGHT));
    int wrong = 0;
    for (LONG y = 0; y < HEIGHT; ++y) {
      for (LONG x = 0; x < WIDTH; ++x) {
        bool inside = false;
        for (const RECTL& r : rects) inside = inside || Inside(r, x, y);
        const QColor want = inside ? QColor(255, 0, 0) : QColor(Qt::white);
        // Lower-left pixel (x, y) is Qt's row HEIGHT - 1 - y.
        if (shown.pixelColor(x, HEIGHT - 1 - y) != want && ++wrong <= 5)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") should be " << (inside ? "red" : "white");
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  HWND client = NULLHANDLE;
  LONG paintColour = CLR_WHITE;
  std::function<void(HPS)> drawAfterFill;
  std::vector<RECTL> paintRects;
};

TEST_F(PaintTest, FirstPaintCoversTheWholeWindow) {
  // Catches a window that shows before it was painted, or paints part of it.
  RECTL rect{};
  ASSERT_TRUE(WinQueryWindowRect(client, &rect));
  EXPECT_EQ(rect.xRight, WIDTH);
  EXPECT_EQ(rect.yTop, HEIGHT);
  ExpectRedExactlyIn({});
}

TEST_F(PaintTest, InvalidatedAreasAddUpIntoOneClippedPaint) {
  // Catches one paint per invalidation, a paint that spills outside the
  // invalid areas, areas flipped to the top, or right and top edges painted.
  paintColour = CLR_RED;
  const std::vector<RECTL> rects = {
      {10, 0, 30, 5},        // on the bottom rows
      {20, 3, 40, 10},       // overlapping the first
      {150, 100, 200, 120},  // the top right corner, apart from the others
  };
  for (const RECTL& r : rects) WinInvalidateRect(client, &r, TRUE);
  EXPECT_TRUE(ClientMessages(WM_PAINT).empty());

  PmProcessEvents();
  EXPECT_EQ(ClientMessages(WM_PAINT).size(), 1u);
  ExpectRedExactlyIn(rects);
  ASSERT_EQ(paintRects.size(), 1u);
  EXPECT_EQ(paintRects[0].xLeft, 10);
  EXPECT_EQ(paintRects[0].yBottom, 0);
  EXPECT_EQ(paintRects[0].xRight, 200);
  EXPECT_EQ(paintRects[0].yTop, 120);
}

TEST_F(PaintTest, NoRectangleInvalidatesTheWholeWindow) {
  // Catches a null rectangle that invalidates nothing, or only a part.
  paintColour = CLR_RED;
  WinInvalidateRect(client, nullptr, TRUE);
  PmProcessEvents();
  EXPECT_EQ(ClientMessages(WM_PAINT).size(), 1u);
  ExpectRedExactlyIn({{0, 0, WIDTH, HEIGHT}});
}

TEST_F(PaintTest, PaintRectangleIsTheInvalidAreaFromTheLowerLeft) {
  // Catches a paint rectangle handed back in Qt's top-left coordinates.
  paintColour = CLR_RED;
  const RECTL r{5, 7, 25, 17};
  WinInvalidateRect(client, &r, FALSE);
  PmProcessEvents();
  ASSERT_EQ(paintRects.size(), 1u);
  EXPECT_EQ(paintRects[0].xLeft, r.xLeft);
  EXPECT_EQ(paintRects[0].yBottom, r.yBottom);
  EXPECT_EQ(paintRects[0].xRight, r.xRight);
  EXPECT_EQ(paintRects[0].yTop, r.yTop);
  ExpectRedExactlyIn({r});
}

TEST_F(PaintTest, DrawingAtRowZeroLandsOnTheBottomRow) {
  // Catches drawing that counts rows from the top, or is off by one row.
  drawAfterFill = [](HPS hps) {
    GpiSetColor(hps, CLR_BLUE);
    const POINTL from{0, 0};
    const POINTL to{WIDTH - 1, 0};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
  };
  WinInvalidateRect(client, nullptr, TRUE);
  PmProcessEvents();
  const QImage shown = ShownPixels(client);
  EXPECT_EQ(shown.pixelColor(WIDTH / 2, HEIGHT - 1), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(WIDTH / 2, HEIGHT - 2), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(WIDTH / 2, 0), QColor(Qt::white));
}

TEST_F(PaintTest, SpaceIsInvalidOnceEndedOrReleased) {
  // Catches a handle that still draws after its space was freed: the layer
  // keeps the space it used last close at hand.
  HPS gotten = WinGetPS(client);
  EXPECT_TRUE(GpiSetColor(gotten, CLR_RED));
  EXPECT_TRUE(WinReleasePS(gotten));
  EXPECT_FALSE(GpiSetColor(gotten, CLR_RED));
  EXPECT_FALSE(WinReleasePS(gotten));

  std::vector<BOOL> afterEnd;
  drawAfterFill = [&](HPS hps) {
    HPS other = WinGetPS(client);
    GpiSetColor(other, CLR_BLUE);  // the other space is the one used last
    WinReleasePS(other);
    afterEnd.push_back(GpiSetColor(other, CLR_BLUE));
    afterEnd.push_back(GpiSetColor(hps, CLR_BLUE));
  };
  WinInvalidateRect(client, nullptr, FALSE);
  PmProcessEvents();
  EXPECT_EQ(afterEnd, (std::vector<BOOL>{FALSE, TRUE}));
}

}  // namespace
