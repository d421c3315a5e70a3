// Window timers: WM_TIMER to the window every period until stopped, also
// while a modal box or dialog runs its own loop.
#include "pmwindow.h"

#include <QTimerEvent>

#include <map>
#include <utility>

namespace {

bool manualTimers = false;

// The period each running timer was started with, for tests to read; an
// entry lives as long as the timer runs.
std::map<std::pair<const PmWindow*, ULONG>, ULONG> periods;

}  // namespace

void PmSetManualTimers(bool manual) { manualTimers = manual; }

ULONG WinStartTimer(HAB, HWND hwnd, ULONG timerId, ULONG milliseconds) {
  PmWindow* window = Valid(hwnd);
  if (!window || QuitTaken()) return 0;
  // Starting a running timer again restarts its period.
  auto it = window->timers.find(timerId);
  if (it != window->timers.end() && it->second) window->killTimer(it->second);
  window->timers[timerId] = manualTimers ? 0 : window->startTimer(int(milliseconds), Qt::PreciseTimer);
  periods[{window, timerId}] = milliseconds;
  return timerId;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  if (!window) return FALSE;
  auto it = window->timers.find(timerId);
  if (it == window->timers.end()) return FALSE;
  if (it->second) window->killTimer(it->second);
  window->timers.erase(it);
  periods.erase({window, timerId});
  return TRUE;
}

void PmWindow::timerEvent(QTimerEvent* e) {
  for (const auto& [timerId, qtTimer] : timers) {
    if (qtTimer == e->timerId()) {
      CallProc(this, WM_TIMER, MPFROMSHORT(USHORT(timerId)), MPVOID);
      return;
    }
  }
}

void StopTimers(PmWindow* window) {
  for (const auto& [id, qtTimer] : window->timers) {
    if (qtTimer) window->killTimer(qtTimer);
    periods.erase({window, id});
  }
  window->timers.clear();
}

bool PmTimerRunning(HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  return window && window->timers.count(timerId) != 0;
}

ULONG PmTimerPeriod(HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->timers.count(timerId)) return 0;
  const auto it = periods.find({window, timerId});
  return it == periods.end() ? 0 : it->second;
}

bool PmFireTimer(HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->timers.count(timerId)) return false;
  CallProc(window, WM_TIMER, MPFROMSHORT(USHORT(timerId)), MPVOID);
  return true;
}
