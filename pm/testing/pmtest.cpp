// SPDX-License-Identifier: GPL-3.0-or-later
// The seams for tests, built on the layer's insides, which know nothing of
// them: the modal hook watches the layer's modals, manual timers are fired
// here, and the layer is put back as the program finds it at start.
#include "pmtest.h"

#include "pmwindow.h"
#include "shapecache.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

ModalKind KindOf(ModalRun::Kind kind) {
  switch (kind) {
    case ModalRun::Kind::MessageBox: return ModalKind::MessageBox;
    case ModalRun::Kind::Dialog: return ModalKind::Dialog;
    case ModalRun::Kind::FileDialog: return ModalKind::FileDialog;
  }
  return ModalKind::MessageBox;
}

}  // namespace

void PmSetModalHook(ModalHook hook) {
  if (!hook) {
    WatchModals(nullptr);
    return;
  }
  WatchModals([hook = std::move(hook)](QWidget* modal, ModalRun& run) {
    const auto* box = qobject_cast<QMessageBox*>(modal);
    ModalInfo info{KindOf(run.kind),
                   run.hwnd,
                   modal,
                   run.dialogId,
                   modal->windowTitle().toStdString(),
                   box ? box->text().toStdString() : std::string(),
                   run.style,
                   {}};
    QPointer<QWidget> guard = modal;
    const std::optional<ULONG> result = hook(info);
    run.fileName = info.fileName;
    if (result && guard) run.end(*result);
  });
}

void PmSetManualTimers(bool manual) { UseManualTimers(manual); }

bool PmTimerRunning(HWND hwnd, ULONG timerId) {
  const PmWindow* window = Valid(hwnd);
  return window && window->timers.count(timerId) != 0;
}

ULONG PmTimerPeriod(HWND hwnd, ULONG timerId) {
  const PmWindow* window = Valid(hwnd);
  if (!window) return 0;
  const auto it = window->timers.find(timerId);
  return it == window->timers.end() ? 0 : it->second.period;
}

bool PmFireTimer(HWND hwnd, ULONG timerId) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->timers.count(timerId)) return false;
  CallProc(window, WM_TIMER, MPFROMSHORT(USHORT(timerId)), MPVOID);
  return true;
}

QWidget* PmWidget(HWND hwnd) { return WidgetOf(hwnd); }

HWND PmWindowOfWidget(const QWidget* widget) { return WindowOfWidget(widget); }

void PmProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  // What the window system's events posted in turn (the icon a window
  // loads once its first picture is drawn).
  QCoreApplication::sendPostedEvents();
}

void PmResetState() {
  WatchModals(nullptr);
  UseManualTimers(false);
  ForgetFileDialogChoices();
  ForgetKeptShapes();
}
