// SPDX-License-Identifier: GPL-3.0-or-later
// The message loop as main runs it, for tests that end the program.
#pragma once

#include "pm.h"

// Runs WinGetMsg and WinDispatchMsg until WinGetMsg gives false. False when
// a guard of ten seconds had to post WM_QUIT because none came; the last
// message taken goes to qmsg.
bool RunLoopUntilQuit(HAB hab, QMSG* qmsg = nullptr);
