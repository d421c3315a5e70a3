// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainloop.h"

#include <QObject>
#include <QTimer>

bool RunLoopUntilQuit(HAB hab, QMSG* qmsg) {
  bool timedOut = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
  });
  guard.start(10000);
  QMSG q{};
  while (WinGetMsg(hab, &q, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &q);
  if (qmsg) *qmsg = q;
  return !timedOut;
}
