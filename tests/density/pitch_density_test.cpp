// SPDX-License-Identifier: GPL-3.0-or-later
// The pitch picture as a screen of the running ratio shows it: the small
// picture unchanged at 1, the large one pixel for pixel at 2, and the large
// one smoothly reduced in between. Each process runs at one ratio, set by
// its headless screen, or on two screens of different ratios side by side
// (see CMakeLists.txt).
#include "app.h"
#include "appfixture.h"
#include "pm.h"
#include "pmtest.h"
#include "widgets.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <functional>
#include <set>

namespace {

constexpr PCSZ DRAWING_CLASS = "DensityDrawing";
constexpr LONG PITCH_WIDTH = 430;
constexpr LONG PITCH_HEIGHT = 300;
// Client sizes and places that fall on whole device pixels at every ratio
// tested, so that no comparison has to allow for a half pixel; the frame
// adds its border of one pixel.
constexpr LONG WINDOW_WIDTH = 480;
constexpr LONG WINDOW_HEIGHT = 340;
constexpr LONG BORDER = 1;
constexpr POINTL WHOLE_AT{20, 20};
constexpr RECTL PART{80, 120, 180, 180};  // lower-left based in the picture: a goal
constexpr POINTL PART_AT{40, 40};

std::function<void(HPS)> drawing;

MRESULT DrawingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
  if (drawing) drawing(hps);
  WinEndPaint(hps);
  return MRFROMLONG(0);
}

QImage Rendition(const char* name) {
  QImage image(QString(":/bitmaps/") + name);
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

int DeviceLength(LONG length, qreal ratio) { return int(std::lround(length * ratio)); }

// The whole picture as it should look on the screen, in device pixels,
// and whether it must be met exactly.
struct Expected {
  QImage image;
  bool exact;
};

Expected ExpectedPitch(qreal ratio) {
  if (ratio == 1) return {Rendition("pitch.bmp"), true};
  if (ratio == 2) return {Rendition("pitch@2x.bmp"), true};
  const QSize size(DeviceLength(PITCH_WIDTH, ratio), DeviceLength(PITCH_HEIGHT, ratio));
  return {Rendition("pitch@2x.bmp").scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), false};
}

// The small picture enlarged smoothly to the same size: what a layer
// without the large picture would show at best.
QImage EnlargedSmallPitch(qreal ratio) {
  const QSize size(DeviceLength(PITCH_WIDTH, ratio), DeviceLength(PITCH_HEIGHT, ratio));
  return Rendition("pitch.bmp").scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per colour channel between an area of the screen and a
// picture of the same size, in steps of 1/255.
double MeanDifference(const QImage& screen, QPoint at, const QImage& picture) {
  double sum = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb a = screen.pixel(at.x() + x, at.y() + y), b = picture.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  return sum / (3.0 * picture.width() * picture.height());
}

int WrongPixels(const QImage& screen, QPoint at, const QImage& picture) {
  int wrong = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      wrong += screen.pixel(at.x() + x, at.y() + y) != picture.pixel(x, y);
  return wrong;
}

int DistinctColours(const QImage& screen, const QRect& area) {
  std::set<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(screen.pixel(x, y));
  return int(colours.size());
}

// The largest a mean difference from the expected picture may be between
// ratios, where the screen's sampling and the test's may differ in the
// last step; and how much further the enlarged small picture must be.
constexpr double CLOSE = 0.5;
constexpr double SHARPER = 3.0;
// A picture of 256 colours copied or enlarged pixel by pixel keeps them.
constexpr int PALETTE_COLOURS = 256;

// Checks an area of the screen against the expected picture: exactly where
// it must be exact; between ratios, smooth (more colours than either
// rendition has), close to the reduced large picture, and clearly closer
// to it than to the small picture enlarged.
void ExpectPicture(const QImage& screen, QPoint at, const QImage& want, bool exact, const QImage& blurred) {
  if (exact) {
    EXPECT_EQ(WrongPixels(screen, at, want), 0);
    return;
  }
  EXPECT_GT(DistinctColours(screen, QRect(at, want.size())), PALETTE_COLOURS) << "drawn by repeating pixels";
  const double large = MeanDifference(screen, at, want);
  EXPECT_LT(large, CLOSE);
  EXPECT_GT(MeanDifference(screen, at, blurred), SHARPER * std::max(large, 0.1))
      << "looks like the small picture enlarged";
}

class PitchDensityTest : public testing::Test {
 protected:
  void SetUp() override {
    PmResetState();
    hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, DRAWING_CLASS, DrawingProc, 0, 0);
    ULONG flags = 0;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, DRAWING_CLASS, "", 0, NULLHANDLE, 0, &client);
    WinSetWindowPos(frame, HWND_TOP, 0, 0, WINDOW_WIDTH + 2 * BORDER, WINDOW_HEIGHT + 2 * BORDER,
                    SWP_SIZE | SWP_MOVE);
    PmWidget(frame)->show();
    PmProcessEvents();
    HPS hps = WinGetPS(client);
    pitch = GpiLoadBitmap(hps, NULLHANDLE, IDB_PITCH, 0, 0);
    WinReleasePS(hps);
    ratio = PmWidget(client)->devicePixelRatio();
  }

  void TearDown() override {
    drawing = nullptr;
    GpiDeleteBitmap(pitch);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    PmProcessEvents();
    ExpectNoStrayWindows();
  }

  // Paints the window afresh with this drawing; returns its device pixels.
  QImage Draw(std::function<void(HPS)> d) {
    drawing = std::move(d);
    return PmWidget(client)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The device pixel at the top left of a lower-left based area of the window.
  QPoint DeviceTopLeft(const QImage& screen, LONG x, LONG top) const {
    return QPoint(DeviceLength(x, ratio), screen.height() - DeviceLength(top, ratio));
  }

  // Draws the whole pitch and checks it against the rendition for the
  // window's ratio, with nothing drawn beside it.
  void ExpectWholePitch() {
    const QImage screen = Draw([&](HPS hps) {
      GpiErase(hps);
      WinDrawBitmap(hps, pitch, nullptr, &WHOLE_AT, 0, 0, DBM_NORMAL);
    });
    ASSERT_EQ(screen.size(), QSize(DeviceLength(WINDOW_WIDTH, ratio), DeviceLength(WINDOW_HEIGHT, ratio)))
        << "the client window is smaller than asked for";
    const Expected want = ExpectedPitch(ratio);
    const QPoint at = DeviceTopLeft(screen, WHOLE_AT.x, WHOLE_AT.y + PITCH_HEIGHT);
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    ExpectPicture(screen, at, want.image, want.exact, EnlargedSmallPitch(ratio));

    // A row and a column of background all around the picture.
    const QRgb background = screen.pixel(0, 0);
    const QRect around = QRect(at, want.image.size()).adjusted(-1, -1, 1, 1);
    int outside = 0;
    for (int x = around.left(); x <= around.right(); ++x)
      outside +=
          (screen.pixel(x, around.top()) != background) + (screen.pixel(x, around.bottom()) != background);
    for (int y = around.top(); y <= around.bottom(); ++y)
      outside +=
          (screen.pixel(around.left(), y) != background) + (screen.pixel(around.right(), y) != background);
    EXPECT_EQ(outside, 0);
  }

  HMQ hmq = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
  HBITMAP pitch = NULLHANDLE;
  qreal ratio = 1;
};

TEST_F(PitchDensityTest, WholePitchComesFromTheRenditionForTheRatio) {
  // Catches the small picture enlarged pixel by pixel (doubled at 2, jagged
  // at 1.5), the large one drawn at a ratio of 1, or a change of a single
  // pixel at 1, where the picture must look as it always has.
  ASSERT_NE(pitch, NULLHANDLE);
  ExpectWholePitch();
}

TEST_F(PitchDensityTest, PartOfThePitchComesFromTheSameRendition) {
  // Catches a source rectangle taken in window pixels from the denser
  // picture (a part from elsewhere, or at the wrong size) or from its top.
  ASSERT_NE(pitch, NULLHANDLE);
  const QImage screen = Draw([&](HPS hps) {
    GpiErase(hps);
    WinDrawBitmap(hps, pitch, &PART, &PART_AT, 0, 0, DBM_NORMAL);
  });
  const Expected whole = ExpectedPitch(ratio);
  const auto part = [&](const QImage& picture) {
    return picture.copy(QRect(
        QPoint(DeviceLength(PART.xLeft, ratio), DeviceLength(PITCH_HEIGHT - PART.yTop, ratio)),
        QSize(DeviceLength(PART.xRight - PART.xLeft, ratio), DeviceLength(PART.yTop - PART.yBottom, ratio))));
  };
  const QPoint at = DeviceTopLeft(screen, PART_AT.x, PART_AT.y + PART.yTop - PART.yBottom);
  SCOPED_TRACE(testing::Message() << "ratio " << ratio);
  ExpectPicture(screen, at, part(whole.image), whole.exact, part(EnlargedSmallPitch(ratio)));
}

// A laptop at 150 % with a monitor at 200 % beside it, in one process: the
// run with both screens (see CMakeLists.txt).
class PitchOnTwoScreensTest : public PitchDensityTest {};

TEST_F(PitchOnTwoScreensTest, MovedToAScreenOfAnotherDensityThePitchFollows) {
  // Catches a picture kept for the density it was first drawn at and drawn
  // again after the window moved to a screen of another density.
  ASSERT_NE(pitch, NULLHANDLE);
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  ASSERT_NE(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio());
  for (QScreen* to : {screens[0], screens[1], screens[0]}) {
    SCOPED_TRACE(to->name().toStdString());
    // Drawn first where it starts; then dragged to the other screen and
    // back, which the window manager does by moving it.
    QWidget* window = PmWidget(frame);
    window->move(to->geometry().topLeft() + QPoint(WHOLE_AT.x, WHOLE_AT.y));
    PmProcessEvents();
    ASSERT_EQ(window->screen(), to);
    ratio = PmWidget(client)->devicePixelRatio();
    ASSERT_EQ(ratio, to->devicePixelRatio());
    ExpectWholePitch();
  }
}

class MainWindowDensityTest : public AppFixture {};

TEST_F(MainWindowDensityTest, MainWindowShowsThePitchForTheRatio) {
  // Catches the program's pitch loaded without its large rendition (a
  // module entry missing, or a path that names no compiled-in file).
  const qreal r = PmWidget(client)->devicePixelRatio();
  SCOPED_TRACE(testing::Message() << "ratio " << r);
  const QImage screen = PmWidget(client)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Expected want = ExpectedPitch(r);
  // The sky and the stand: the upper third of the picture, which no label
  // or figure reaches.
  const LONG rows = PITCH_HEIGHT / 3;
  const QRect area(0, 0, want.image.width(), DeviceLength(rows, r));
  const QPoint at(DeviceLength(WHOLE_AT.x, r), screen.height() - DeviceLength(WHOLE_AT.y + PITCH_HEIGHT, r));
  ExpectPicture(screen, at, want.image.copy(area), want.exact, EnlargedSmallPitch(r).copy(area));
}

}  // namespace
