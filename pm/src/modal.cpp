// Running modal boxes and dialogs: the test hook, and cancelling them all
// when the program ends.
#include "pmwindow.h"

#include <QTimer>

#include <vector>

namespace {
ModalHook modalHook;
std::vector<ModalRun*> openModals;
}  // namespace

void PmSetModalHook(ModalHook hook) { modalHook = std::move(hook); }

int RunModal(QWidget* modal, ModalRun& run, const std::function<int()>& exec) {
  openModals.push_back(&run);
  if (modalHook) {
    run.info = run.describe();
    QPointer<QWidget> guard = modal;
    // Runs from inside the modal loop, once the box is shown.
    QTimer::singleShot(0, modal, [&run, guard] {
      if (!guard) return;
      run.info.widget = guard;
      ModalHook hook = modalHook;
      std::optional<ULONG> result = hook(run.info);
      if (result && guard) run.end(*result);
    });
  }
  const int result = exec();
  openModals.pop_back();
  return result;
}

void CancelAllModals() {
  for (auto it = openModals.rbegin(); it != openModals.rend(); ++it) (*it)->end(DID_CANCEL);
}
