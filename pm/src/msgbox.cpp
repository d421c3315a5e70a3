// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: text, title, buttons and icon from the style bits, with
// button texts the program gives.
#include "pmwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

struct BoxButton {
  ULONG id;
  const char* text;
  QMessageBox::ButtonRole role;
};

std::vector<BoxButton> ButtonsOf(ULONG style) {
  const MessageBoxTexts& texts = Program().boxTexts;
  const BoxButton ok{MBID_OK, texts.ok, QMessageBox::AcceptRole};
  const BoxButton cancel{MBID_CANCEL, texts.cancel, QMessageBox::RejectRole};
  const BoxButton yes{MBID_YES, texts.yes, QMessageBox::YesRole};
  const BoxButton no{MBID_NO, texts.no, QMessageBox::NoRole};
  const BoxButton retry{MBID_RETRY, texts.retry, QMessageBox::AcceptRole};
  const BoxButton abort{MBID_ABORT, texts.abort, QMessageBox::RejectRole};
  const BoxButton ignore{MBID_IGNORE, texts.ignore, QMessageBox::AcceptRole};
  switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_RETRYCANCEL: return {retry, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNO: return {yes, no};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_CANCEL: return {cancel};
    default: return {ok};
  }
}

QMessageBox::Icon IconOf(ULONG style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_INFORMATION: return QMessageBox::Information;
    case MB_ERROR: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ title, ULONG, ULONG style) {
  if (QuitTaken()) return MBID_ERROR;
  // A box asked for while a dialog runs (help from within it) stands on
  // top of that dialog, not behind it. Qt deletes the box with its parent,
  // whose window a procedure may destroy while the box is open.
  QWidget* modal = QApplication::activeModalWidget();
  const QPointer<QMessageBox> box = new QMessageBox(modal ? modal : TopLevelOf(owner));
  box->setWindowTitle(QString::fromUtf8(title ? title : ""));
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromUtf8(text ? text : ""));
  box->setIcon(IconOf(style));

  std::vector<std::pair<QPushButton*, ULONG>> buttons;
  for (const BoxButton& b : ButtonsOf(style)) {
    QPushButton* button = box->addButton(MnemonicText(b.text), b.role);
    button->setAccessibleName(MnemonicText(b.text).remove(u'&'));
    buttons.emplace_back(button, b.id);
  }
  box->setDefaultButton(buttons.front().first);

  ULONG forced = 0;
  ModalRun run(ModalRun::Kind::MessageBox);
  run.style = style;
  run.end = [box, &forced](ULONG result) {
    forced = result;
    if (box) box->done(0);
  };
  RunModal(box, run, [box] { return box ? box->exec() : 0; });
  ULONG result = forced ? forced : MBID_ERROR;
  if (!forced && box) {
    for (const auto& [button, id] : buttons)
      if (box->clickedButton() == button) result = id;
  }
  delete box.data();
  return result;
}
