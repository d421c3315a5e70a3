// Repainting the playfield: the whole client window, and the box one move
// sub-step invalidates.
#include "app.h"
#include "match.h"
#include "pmtest.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

struct MainWindow {
  MainWindow() {
    hmq = WinCreateMsgQueue(hab, 0);
    frame = CreateMainWindow(&client);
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

void BM_FullRepaint(benchmark::State& state) {
  MainWindow window;
  QWidget* w = PmWidget(window.client);
  for (auto _ : state) w->repaint();
}
BENCHMARK(BM_FullRepaint);

void BM_MoveBoxRepaint(benchmark::State& state) {
  MainWindow window;
  QWidget* w = PmWidget(window.client);
  // The box of one sub-step at kick-off, after a right answer, in Qt's
  // top-left coordinates: x - 10 .. x + 85 across, y - 5 .. y + 20 up.
  const QRect box(KICK_OFF.x - 10, w->height() - (KICK_OFF.y + 20), 95, 25);
  for (auto _ : state) w->repaint(box);
}
BENCHMARK(BM_MoveBoxRepaint);

}  // namespace
