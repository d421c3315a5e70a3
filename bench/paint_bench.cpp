// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the playfield: the whole client window, the area one move tick
// invalidates, and an empty paint of that area for Qt's own share.
#include "app.h"
#include "match.h"
#include "pmtest.h"

#include <benchmark/benchmark.h>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

constexpr PCSZ EMPTY_CLASS = "EmptyPaint";

MRESULT EmptyPaintProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  WinEndPaint(WinBeginPaint(hwnd, NULLHANDLE, nullptr));
  return MRFROMLONG(0);
}

// The main window, or a window of the same size whose paints draw nothing.
struct MainWindow {
  explicit MainWindow(bool empty = false) {
    hmq = WinCreateMsgQueue(hab, 0);
    match = INITIAL_MATCH;
    if (empty) {
      WinRegisterClass(hab, EMPTY_CLASS, EmptyPaintProc, 0, 0);
      ULONG flags = FRAME_FLAGS;
      frame =
          WinCreateStdWindow(HWND_DESKTOP, 0, &flags, EMPTY_CLASS, "", 0, NULLHANDLE, ID_MAINWND, &client);
      WinSetWindowPos(frame, HWND_TOP, FRAME_X, FRAME_Y, FRAME_CX, FRAME_CY, SWP_MOVE | SWP_SIZE);
    } else {
      frame = CreateMainWindow(&client);
    }
    PmWidget(frame)->show();
    PmProcessEvents();
  }
  ~MainWindow() {
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
  }
  HMQ hmq = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
};

// What one move tick after a right answer at the kick-off point repaints.
// MoveTick invalidates its move box before each step of 0, 1, 2, 3 and 4
// pixels to the left; the boxes share their rows, so Qt merges them into
// one rectangle. The group ends 10 pixels left of where it started.
struct TickArea {
  RECTL box;     // lower-left pixels, right and top edges exclusive
  POINTL group;  // where the group is painted
};

TickArea RightAnswerTick() {
  POINTL at = KICK_OFF;
  RECTL area = MoveBox(at, true);
  for (LONG j = 0; j < 5; ++j) {
    const RECTL box = MoveBox(at, true);
    area.xLeft = std::min(area.xLeft, box.xLeft);
    area.xRight = std::max(area.xRight, box.xRight);
    at.x -= j;
  }
  return TickArea{area, at};
}

// The same rectangle in Qt's coordinates: rows are counted from the top, so
// the box's top edge (exclusive, lower-left) becomes Qt's first row.
QRect ToQt(const RECTL& r, int widgetHeight) {
  return QRect(r.xLeft, widgetHeight - r.yTop, r.xRight - r.xLeft, r.yTop - r.yBottom);
}

void BM_FullRepaint(benchmark::State& state) {
  MainWindow window;
  QWidget* w = PmWidget(window.client);
  for (auto _ : state) w->repaint();
}
BENCHMARK(BM_FullRepaint);

void BM_MoveBoxRepaint(benchmark::State& state) {
  MainWindow window;
  QWidget* w = PmWidget(window.client);
  const TickArea tick = RightAnswerTick();
  match.playPos = tick.group;
  const QRect area = ToQt(tick.box, w->height());
  for (auto _ : state) w->repaint(area);
  match = INITIAL_MATCH;
}
BENCHMARK(BM_MoveBoxRepaint);

// The two repaints taken in turn: each then meets caches the other has just
// filled with other things, as the first moves after a goal do, where the
// benchmarks above each repeat one repaint with warm caches. Reports both
// times and the box's share of the full repaint.
void BM_MoveBoxShareOfFullRepaint(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  MainWindow window;
  QWidget* w = PmWidget(window.client);
  const TickArea tick = RightAnswerTick();
  match.playPos = tick.group;
  const QRect area = ToQt(tick.box, w->height());
  Clock::duration box{}, full{};
  for (auto _ : state) {
    const auto start = Clock::now();
    w->repaint(area);
    const auto between = Clock::now();
    w->repaint();
    box += between - start;
    full += Clock::now() - between;
  }
  const auto ns = [&](Clock::duration d) {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count()) /
           double(state.iterations());
  };
  state.counters["box_ns"] = ns(box);
  state.counters["full_ns"] = ns(full);
  state.counters["box_percent"] = 100.0 * ns(box) / ns(full);
  match = INITIAL_MATCH;
}
BENCHMARK(BM_MoveBoxShareOfFullRepaint);

// Qt's and the layer's fixed cost of a repaint of the same area.
void BM_EmptyRepaint(benchmark::State& state) {
  MainWindow window(true);
  QWidget* w = PmWidget(window.client);
  const QRect area = ToQt(RightAnswerTick().box, w->height());
  for (auto _ : state) w->repaint(area);
}
BENCHMARK(BM_EmptyRepaint);

}  // namespace
