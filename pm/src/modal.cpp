// SPDX-License-Identifier: GPL-3.0-or-later
// Running modal boxes and dialogs: showing each to the watcher, and
// cancelling them all when the program ends.
#include "pmwindow.h"

#include <QApplication>
#include <QTimer>

#include <vector>

namespace {
ModalWatcher modalWatcher;
std::vector<ModalRun*> openModals;
}  // namespace

void WatchModals(ModalWatcher watcher) { modalWatcher = std::move(watcher); }

int RunModal(QWidget* modal, ModalRun& run, const std::function<int()>& exec) {
  openModals.push_back(&run);
  if (modalWatcher) {
    QPointer<QWidget> guard = modal;
    // Runs from inside the modal loop, once the box is shown.
    QTimer::singleShot(0, modal, [&run, guard] {
      if (!guard) return;
      ModalWatcher watcher = modalWatcher;
      if (watcher) watcher(guard, run);
    });
  }
  const int result = exec();
  openModals.pop_back();
  return result;
}

bool AnyModalOpen() { return !openModals.empty() || QApplication::activeModalWidget(); }

void CancelAllModals() {
  for (auto it = openModals.rbegin(); it != openModals.rend(); ++it) (*it)->end(DID_CANCEL);
}
