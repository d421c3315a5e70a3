// SPDX-License-Identifier: GPL-3.0-or-later
// The standard open dialog: Qt's own file dialog, which Qt's German
// catalogue translates, with the program's title and accept button.
#include "filecolumns.h"
#include "pmwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

namespace {

// Remembered across dialogs: the folder the user last chose a file in, and
// the filter last chosen.
QString lastFolder;
QString lastFilter;

// The program's own folder of files to open, when it is there.
QString ProgramPlace() {
  if (!Program().fileDialogPlace) return QString();
  const QDir executableFolder(QCoreApplication::applicationDirPath());
  const QFileInfo place(executableFolder.filePath(QString::fromUtf8(Program().fileDialogPlace)));
  return place.isDir() ? place.canonicalFilePath() : QString();
}

// The patterns of a filter: "Lists (*.dta *.csv)" gives *.dta and *.csv,
// a bare "*.dta" itself.
QStringList PatternsOf(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(u'(');
  const qsizetype close = filter.lastIndexOf(u')');
  const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
  return patterns.split(u' ', Qt::SkipEmptyParts);
}

bool HasFileLike(const QString& folder, const QStringList& patterns) {
  return !QDir(folder).entryList(patterns, QDir::Files).isEmpty();
}

}  // namespace

void ForgetFileDialogChoices() {
  lastFolder.clear();
  lastFilter.clear();
}

HWND WinFileDlg(HWND, HWND owner, PFILEDLG fd) {
  if (!fd) return NULLHANDLE;
  fd->lReturn = DID_CANCEL;
  if (QuitTaken()) return NULLHANDLE;

  const QString given = QString::fromUtf8(fd->szFullFile);
  const QFileInfo givenInfo(given);
  QString folder = given.contains(u'/') ? givenInfo.path() : lastFolder;
  const QString pattern = given.contains(u'/') ? givenInfo.fileName() : given;
  QStringList filters;
  if (Program().programFilesFilter) filters << QString::fromUtf8(Program().programFilesFilter);
  if (!pattern.isEmpty()) filters << pattern;
  filters << QString::fromUtf8(Program().allFilesFilter);
  // The filter the user chose last, while it is offered; else the first.
  const QString filter = filters.contains(lastFilter) ? lastFilter : filters.front();
  const QString place = ProgramPlace();
  if (folder.isEmpty()) {
    // Where the program keeps its own files of this kind, unless the
    // current folder has some.
    folder = QDir::currentPath();
    if (!place.isEmpty() && !HasFileLike(folder, PatternsOf(filter))) folder = place;
  }

  // Qt deletes the dialog with its parent, whose window a procedure may
  // destroy while the dialog is open.
  const QPointer<QFileDialog> dialog = new QFileDialog(TopLevelOf(owner));
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setWindowTitle(QString::fromUtf8(fd->pszTitle ? fd->pszTitle : ""));
  if (fd->pszOKButton) dialog->setLabelText(QFileDialog::Accept, MnemonicText(fd->pszOKButton));
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filter);
  UseLocaleFileColumns(*dialog, QLocale());
  dialog->setDirectory(folder);
  if (!place.isEmpty()) dialog->setSidebarUrls(dialog->sidebarUrls() << QUrl::fromLocalFile(place));

  bool forced = false;
  ULONG forcedResult = DID_CANCEL;
  ModalRun run(ModalRun::Kind::FileDialog);
  run.style = fd->fl;
  run.end = [&](ULONG result) {
    forced = true;
    forcedResult = result;
    if (dialog) dialog->reject();
  };
  const int accepted = RunModal(dialog, run, [dialog] { return dialog ? dialog->exec() : 0; });
  // Kept however the dialog ends: a user who cancels has still chosen.
  if (dialog) lastFilter = dialog->selectedNameFilter();

  QString chosen;
  if (forced) {
    if (forcedResult == DID_OK) chosen = QString::fromStdString(run.fileName);
  } else if (dialog && accepted == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
    chosen = dialog->selectedFiles().front();
  }
  delete dialog.data();
  if (chosen.isEmpty() && !(forced && forcedResult == DID_OK)) return FILE_DIALOG_DONE;

  fd->lReturn = DID_OK;
  const QByteArray name = QFile::encodeName(chosen);
  // A name too long for the buffer is not cut into another name: it is
  // handed back empty, and opening it fails.
  if (name.size() < CCHMAXPATH)
    std::memcpy(fd->szFullFile, name.constData(), size_t(name.size()) + 1);
  else
    fd->szFullFile[0] = '\0';
  if (!chosen.isEmpty()) lastFolder = QFileInfo(chosen).absolutePath();
  return FILE_DIALOG_DONE;
}
