// The standard open dialog: Qt's own file dialog, which Qt's German
// catalogue translates, with the program's title and accept button.
#include "pmwindow.h"
#include "remembered.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

namespace {

// Remembered across dialogs, as the folder the user last chose a file in.
QString lastFolder;

// The dialog is gone by the time WinFileDlg returns; a handle that is not
// null, and names no window, tells the caller that it ran.
HWND FileDialogDone() {
  static PmWindow* const done = reinterpret_cast<PmWindow*>(std::uintptr_t{5});
  return done;
}

}  // namespace

void ForgetLastFolder() { lastFolder.clear(); }

HWND WinFileDlg(HWND, HWND owner, PFILEDLG fd) {
  if (!fd) return NULLHANDLE;
  fd->lReturn = DID_CANCEL;
  if (QuitTaken()) return NULLHANDLE;

  const QString given = QString::fromUtf8(fd->szFullFile);
  const QFileInfo givenInfo(given);
  QString folder = given.contains(u'/') ? givenInfo.path() : lastFolder;
  if (folder.isEmpty()) folder = QDir::currentPath();
  const QString pattern = given.contains(u'/') ? givenInfo.fileName() : given;

  QFileDialog dialog(TopLevelOf(owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setWindowTitle(QString::fromUtf8(fd->pszTitle ? fd->pszTitle : ""));
  if (fd->pszOKButton) dialog.setLabelText(QFileDialog::Accept, MnemonicText(fd->pszOKButton));
  QStringList filters;
  if (!pattern.isEmpty()) filters << pattern;
  filters << QString::fromUtf8(Program().allFilesFilter);
  dialog.setNameFilters(filters);
  dialog.setDirectory(folder);

  bool forced = false;
  ULONG forcedResult = DID_CANCEL;
  ModalRun run;
  run.describe = [&dialog, fd] {
    return ModalInfo{
        ModalKind::FileDialog, NULLHANDLE, &dialog, 0, dialog.windowTitle().toStdString(), {}, fd->fl, {}};
  };
  run.end = [&](ULONG result) {
    forced = true;
    forcedResult = result;
    dialog.reject();
  };
  const int accepted = RunModal(&dialog, run, [&dialog] { return dialog.exec(); });

  QString chosen;
  if (forced) {
    if (forcedResult == DID_OK) chosen = QString::fromStdString(run.info.fileName);
  } else if (accepted == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    chosen = dialog.selectedFiles().front();
  }
  if (chosen.isEmpty() && !(forced && forcedResult == DID_OK)) return FileDialogDone();

  fd->lReturn = DID_OK;
  const QByteArray name = QFile::encodeName(chosen);
  // A name too long for the buffer is not cut into another name: it is
  // handed back empty, and opening it fails.
  if (name.size() < CCHMAXPATH)
    std::memcpy(fd->szFullFile, name.constData(), size_t(name.size()) + 1);
  else
    fd->szFullFile[0] = '\0';
  if (!chosen.isEmpty()) lastFolder = QFileInfo(chosen).absolutePath();
  return FileDialogDone();
}
