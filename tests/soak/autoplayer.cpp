// SPDX-License-Identifier: GPL-3.0-or-later
#include "autoplayer.h"

#include "app.h"

AutoPlayer::AutoPlayer() {
  PmSetModalHook([this](ModalInfo& info) -> std::optional<ULONG> {
    if (info.kind == ModalKind::MessageBox) {
      ++seen[info.title];
      if (info.text != info.title) ++seen[info.text];
    }
    switch (info.kind) {
      case ModalKind::FileDialog: info.fileName = nextFile; return DID_OK;
      case ModalKind::Dialog:
        if (info.dialogId != IDD_QUESTION) return DID_CANCEL;
        ++questions;
        WinSetWindowText(WinWindowFromID(info.hwnd, IDC_ANSWER), answer().c_str());
        WinSendMsg(info.hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
        return std::nullopt;
      case ModalKind::MessageBox: return (info.style & MB_BUTTONMASK) == MB_YESNO ? yesNo : MBID_OK;
    }
    return DID_CANCEL;
  });
}

AutoPlayer::~AutoPlayer() { PmSetModalHook(nullptr); }

int AutoPlayer::Count(const std::string& titleOrText) const {
  const auto it = seen.find(titleOrText);
  return it == seen.end() ? 0 : it->second;
}
