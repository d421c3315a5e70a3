// SPDX-License-Identifier: GPL-3.0-or-later
// Window timers: WM_TIMER to the window every period until stopped, also
// while a modal box or dialog runs its own loop.
#include "pmwindow.h"

#include <QTimerEvent>

namespace {
bool manualTimers = false;
}  // namespace

void UseManualTimers(bool manual) { manualTimers = manual; }

ULONG WinStartTimer(HAB, HWND hwnd, ULONG timerId, ULONG milliseconds) {
  PmWindow* window = Valid(hwnd);
  if (!window || QuitTaken()) return 0;
  // Starting a running timer again restarts its period.
  auto it = window->timers.find(timerId);
  if (it != window->timers.end() && it->second.qtTimer) window->killTimer(it->second.qtTimer);
  const int qtTimer = manualTimers ? 0 : window->startTimer(int(milliseconds), Qt::PreciseTimer);
  window->timers[timerId] = WindowTimer{qtTimer, milliseconds};
  return timerId;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  if (!window) return FALSE;
  auto it = window->timers.find(timerId);
  if (it == window->timers.end()) return FALSE;
  if (it->second.qtTimer) window->killTimer(it->second.qtTimer);
  window->timers.erase(it);
  return TRUE;
}

void PmWindow::timerEvent(QTimerEvent* e) {
  for (const auto& [timerId, timer] : timers) {
    if (timer.qtTimer == e->timerId()) {
      CallProc(this, WM_TIMER, MPFROMSHORT(USHORT(timerId)), MPVOID);
      return;
    }
  }
}

void StopTimers(PmWindow* window) {
  for (const auto& [id, timer] : window->timers)
    if (timer.qtTimer) window->killTimer(timer.qtTimer);
  window->timers.clear();
}
