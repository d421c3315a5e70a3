// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: entries at random or in the order of the file.
// Accepting it restarts the match.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"
#include "practice.h"

void ShowOptions(HWND client) {
  if (WinDlgBox(HWND_DESKTOP, client, OptionsDlgProc, NULLHANDLE, IDD_OPTIONS, nullptr) == DID_OK) {
    ResetMatch(client);
    ForgetMissedEntries(client);
  }
}

MRESULT OptionsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(hwnd, match.mode == MODE_RANDOM ? IDC_ORDER_RANDOM : IDC_ORDER_FILE, BM_SETCHECK,
                        MPFROMSHORT(1), MPVOID);
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          // The checked button's place in the group is the mode.
          match.mode =
              SHORT1FROMMR(WinSendDlgItemMsg(hwnd, IDC_ORDER_RANDOM, BM_QUERYCHECKINDEX, MPVOID, MPVOID));
          WinDismissDlg(hwnd, DID_OK);
          break;
        case DID_CANCEL: WinDismissDlg(hwnd, DID_CANCEL); break;
        default: break;
      }
      return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
