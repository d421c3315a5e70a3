// SPDX-License-Identifier: GPL-3.0-or-later
// The client window procedure: every command, timer and paint of the program
// arrives here and goes to the part of the game that owns it.
#include "app.h"

#include "gamecontext.h"
#include "loadcommand.h"
#include "match.h"
#include "practice.h"

HAB hab = NULLHANDLE;
HWND hwndFrame = NULLHANDLE;
HWND hwndMenu = NULLHANDLE;

namespace {

MRESULT OnCreate(HWND hwnd) {
  hwndFrame = WinQueryWindow(hwnd, QW_PARENT);
  hwndMenu = WinWindowFromID(hwndFrame, FID_MENU);
  HPS hps = WinGetPS(hwnd);
  gameContext = GameContext{hab, hwndMenu, GpiLoadBitmap(hps, NULLHANDLE, IDB_PITCH, 0, 0)};
  WinReleasePS(hps);
  DescribePlayfield(hwnd);
  return MRFROMLONG(0);
}

MRESULT OnDestroy() {
  GpiDeleteBitmap(gameContext.pitch);
  gameContext = GameContext{};
  return MRFROMLONG(0);
}

// The menu and the keys say where a command comes from; the game's own
// "ask the next entry" carries no source.
MRESULT OnCommand(HWND hwnd, USHORT command, USHORT source) {
  switch (command) {
    case IDM_LOAD: LoadWordFile(hwnd); break;
    case IDM_EXIT: WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); break;
    case IDM_PLAY:
      if (source != CMDSRC_OTHER) LeavePractice(hwnd);
      AskEntry(hwnd);
      break;
    case IDM_PRACTICE: PractiseMissedEntries(hwnd); break;
    case IDM_OPTIONS: ShowOptions(hwnd); break;
    case CMD_START_MOVE: StartMove(hwnd); break;
    case IDM_ABOUT: ShowAbout(hwnd); break;
    default: break;
  }
  return MRFROMLONG(0);
}

MRESULT OnTimer(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (SHORT1FROMMP(mp1)) {
    case TID_MOVE: MoveTick(hwnd); break;
    case TID_TURN_END: EndTurn(hwnd); break;
    default: break;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_DESTROY: return OnDestroy();
    case WM_SIZE: return MRFROMLONG(0);
    case WM_COMMAND: return OnCommand(hwnd, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2));
    case WM_HELP: ShowHelp(hwnd); return MRFROMLONG(0);
    case WM_LOAD_NAMED: LoadNamedWordFile(hwnd, static_cast<PCSZ>(mp1)); return MRFROMLONG(0);
    // A file dropped on the window loads as one named at start.
    case WM_DROPFILE: LoadNamedWordFile(hwnd, static_cast<PCSZ>(mp1)); return MRFROMLONG(0);
    case WM_PAINT: PaintPlayfield(hwnd); return MRFROMLONG(0);
    case WM_TIMER: return OnTimer(hwnd, msg, mp1, mp2);
    // Closing the window ends the program at once, as "Beenden" does.
    case WM_CLOSE: WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); return MRFROMLONG(0);
    default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

HWND CreateMainWindow(HWND* client) {
  WinRegisterClass(hab, APP_CLASS, ClientWndProc, CS_SIZEREDRAW | CS_ACCEPTFILES, 0);
  ULONG flags = FRAME_FLAGS;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, APP_CLASS, APP_TITLE, WS_VISIBLE,
                                  NULLHANDLE, ID_MAINWND, client);
  WinSetWindowPos(frame, HWND_TOP, FRAME_X, FRAME_Y, FRAME_CX, FRAME_CY, SWP_ACTIVATE | SWP_MOVE | SWP_SIZE);
  return frame;
}
