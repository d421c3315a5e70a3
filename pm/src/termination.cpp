// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a session (SIGTERM, or SIGHUP when a terminal goes) closes the
// program's windows as their close buttons would, so the program ends as it
// always does instead of being cut off by the signal.
#include "pmwindow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <vector>

namespace {

// The signal handler may only write to a pipe; the message loop reads it.
int signalPipe[2] = {-1, -1};
QPointer<QSocketNotifier> notifier;

void OnSignal(int) {
  const int saved = errno;  // the interrupted code may be about to read it
  const char c = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &c, 1);
  errno = saved;
}

// SIGHUP left ignored by whoever started the program (nohup) stays so.
void Catch(int signal) {
  struct sigaction old = {};
  if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

void CloseFrames() {
  char c;
  while (::read(signalPipe[0], &c, 1) > 0) {
  }
  // Closing one frame runs the program's procedures, which may destroy
  // the others: each is looked up again before it is closed.
  std::vector<HWND> frames;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const HWND hwnd = WindowOfWidget(w);
    const PmWindow* window = Valid(hwnd);
    if (window && window->kind == PmWindow::Kind::Frame) frames.push_back(hwnd);
  }
  bool closed = false;
  for (HWND hwnd : frames) {
    QWidget* w = WidgetOf(hwnd);
    if (w && w->isVisible()) {
      w->close();
      closed = true;
    }
  }
  // With no window to close, the message loop ends all the same.
  if (!closed) WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
}

}  // namespace

void CloseWindowsOnTermination() {
  if (signalPipe[0] < 0) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    Catch(SIGTERM);
    Catch(SIGHUP);
  }
  // Made again for each application object a test starts.
  if (!notifier) {
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, CloseFrames);
  }
}
