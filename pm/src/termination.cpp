// The end of a session (SIGTERM, or SIGHUP when a terminal goes) closes the
// program's windows as their close buttons would, so the program ends as it
// always does instead of being cut off by the signal.
#include "pmtest.h"
#include "pmwindow.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>

namespace {

// The signal handler may only write to a pipe; the message loop reads it.
int signalPipe[2] = {-1, -1};
QPointer<QSocketNotifier> notifier;

void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &c, 1);
}

void CloseFrames() {
  char c;
  while (::read(signalPipe[0], &c, 1) > 0) {
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const PmWindow* window = Valid(PmWindowOfWidget(w));
    if (window && window->kind == PmWindow::Kind::Frame && w->isVisible()) w->close();
  }
}

}  // namespace

void CloseWindowsOnTermination() {
  if (signalPipe[0] < 0) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
  }
  // Made again for each application object a test starts.
  if (!notifier) {
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, CloseFrames);
  }
}
