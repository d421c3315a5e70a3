// SPDX-License-Identifier: GPL-3.0-or-later
// Seams for tests: answering modal boxes and dialogs, driving the turn
// timers by hand, and reaching the real widgets behind handles.
#pragma once

#include "pmtypes.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

enum class ModalKind { MessageBox, Dialog, FileDialog };

struct ModalInfo {
  ModalKind kind;
  HWND hwnd;        // the dialog (Dialog only)
  QWidget* widget;  // the live box or dialog, shown and inside its modal loop
  ULONG dialogId;   // template id (Dialog only)
  std::string title;
  std::string text;      // message text (MessageBox only)
  ULONG style;           // message box style bits
  std::string fileName;  // FileDialog: the name to answer with, for DID_OK
};

// Called once for every modal box or dialog, from inside its modal loop.
// Returning a value ends it with that value (for a dialog: as WinDismissDlg
// would); returning nothing leaves it running, for example after the hook
// has typed into it or clicked one of its buttons.
using ModalHook = std::function<std::optional<ULONG>(ModalInfo&)>;
void PmSetModalHook(ModalHook hook);

// With manual timers, WinStartTimer and WinStopTimer only record which
// timers run; PmFireTimer then delivers one WM_TIMER as the real timer would.
void PmSetManualTimers(bool manual);
bool PmTimerRunning(HWND hwnd, ULONG timerId);
// The period a running timer was started with, in milliseconds, manual or
// real; 0 when it does not run.
ULONG PmTimerPeriod(HWND hwnd, ULONG timerId);
bool PmFireTimer(HWND hwnd, ULONG timerId);

QWidget* PmWidget(HWND hwnd);
HWND PmWindowOfWidget(const QWidget* widget);
// Runs all pending events, posted messages and paints included.
void PmProcessEvents();

// Puts the layer back as the program finds it at start: no modal hook, real
// timers, no folder remembered by the file dialog, no kept shapes.
void PmResetState();
