// SPDX-License-Identifier: GPL-3.0-or-later
// Window services of our layer: start and end, windows, messages, menus,
// timers, repainting, dialogs, message boxes and the file dialog.
#pragma once

#include "pmres.h"
#include "pmtypes.h"

// What the layer honours of the styles and flags below. Each is either read
// by the layer, or asks for what Qt does anyway, as marked; nothing declared
// here is ignored.
// - Window styles: WS_VISIBLE (frames show once the loop runs), WS_TABSTOP
//   (the first control with it has the first focus; Tab stops at each),
//   WS_GROUP (starts a group: the arrow keys move within it, and its radio
//   buttons exclude each other). A group's radio buttons are one stop of
//   Tab, at the checked one, with or without WS_TABSTOP; from a radio
//   button the arrows go round its group's radio buttons, checking each.
//   Qt anyway: WS_CLIPSIBLINGS (no widget draws over its siblings),
//   WS_SAVEBITS (the backing store restores what a box covered),
//   CS_SIZEREDRAW (a resized client is painted whole).
// - Class styles: CS_ACCEPTFILES. One local file dropped anywhere on the
//   frame of a client of such a class is copied, never moved, and sent to
//   the client as WM_DROPFILE once the drop has ended: mp1 points to its
//   full name, NUL-terminated as the file system spells it, valid while the
//   message is handled. Several files, anything but a local file, and
//   drops while a modal box or dialog is open are refused as they come; a
//   drop taken is refused all the same if one has opened by the time the
//   client would hear of it.
// - Frame flags: FCF_TITLEBAR, FCF_SYSMENU, FCF_MENU, FCF_SIZEBORDER (without
//   it the frame keeps its size), FCF_MINBUTTON, FCF_MAXBUTTON, FCF_ICON,
//   FCF_ACCELTABLE. Qt and the window manager anyway: FCF_BORDER,
//   FCF_DLGBORDER and FS_DLGBORDER (a thin border), FCF_TASKLIST (every
//   top-level window is in the task list).
// - Statics: SS_TEXT, SS_FGNDFRAME, DT_CENTER, DT_RIGHT (left when neither).
//   Buttons: every BS_ kind and BS_DEFAULT. Entry fields: ES_MARGIN,
//   ES_AUTOTAB; ES_AUTOSCROLL is what a Qt line edit always does.
// - WinSetWindowPos: SWP_SIZE, SWP_MOVE, SWP_SHOW, SWP_HIDE, SWP_ACTIVATE;
//   the window is always placed on top.
// - Menus: MIS_TEXT, MIS_SUBMENU, MIS_SEPARATOR, MIS_HELP (posts WM_HELP),
//   MIA_CHECKED, MIA_DISABLED; a tab in an item's text sets off its key
//   ("~Laden\tF2"). Accelerators: every AF_ flag and VK_ key here.
// - F1 posts WM_HELP to a frame's client or to a dialog; WinDefDlgProc hands
//   it on to the dialog's owner.
// - Message boxes: every MB_ button and icon style. File dialog: an open
//   dialog (FDS_OPEN_DIALOG), centred on its owner (FDS_CENTER), as Qt's
//   always is. A name chosen there that szFullFile cannot hold whole is
//   never cut: the dialog ends with DID_OK and an empty szFullFile, which
//   names no file, so that opening it fails instead of opening another.

// ---- Messages -------------------------------------------------------------
constexpr ULONG WM_CREATE = 0x0001;
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_SIZE = 0x0007;
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_HELP = 0x0022;
constexpr ULONG WM_PAINT = 0x0023;
constexpr ULONG WM_TIMER = 0x0024;
constexpr ULONG WM_CLOSE = 0x0029;
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_INITDLG = 0x003B;
constexpr ULONG WM_DROPFILE = 0x0060;
constexpr ULONG WM_USER = 0x1000;

// Menu messages.
constexpr ULONG MM_SETITEMATTR = 0x0192;
constexpr ULONG MM_QUERYITEMATTR = 0x0193;
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;

// Button messages.
constexpr ULONG BM_QUERYCHECKINDEX = 0x0124;
constexpr ULONG BM_QUERYCHECK = 0x0125;
constexpr ULONG BM_SETCHECK = 0x0126;

// Entry-field messages.
constexpr ULONG EM_SETTEXTLIMIT = 0x0143;

// Sources of WM_COMMAND and WM_HELP (low word of mp2).
constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
constexpr USHORT CMDSRC_ACCELERATOR = 3;
constexpr USHORT CMDSRC_OTHER = 0;

// ---- Window styles ----------------------------------------------------------
constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_SAVEBITS = 0x04000000;
constexpr ULONG WS_TABSTOP = 0x00020000;
constexpr ULONG WS_GROUP = 0x00010000;

constexpr ULONG CS_SIZEREDRAW = 0x00000004;
constexpr ULONG CS_ACCEPTFILES = 0x00000100;

// Frame creation flags.
constexpr ULONG FCF_TITLEBAR = 0x00000001;
constexpr ULONG FCF_SYSMENU = 0x00000002;
constexpr ULONG FCF_MENU = 0x00000004;
constexpr ULONG FCF_SIZEBORDER = 0x00000008;
constexpr ULONG FCF_MINBUTTON = 0x00000010;
constexpr ULONG FCF_MAXBUTTON = 0x00000020;
constexpr ULONG FCF_DLGBORDER = 0x00000100;
constexpr ULONG FCF_BORDER = 0x00000200;
constexpr ULONG FCF_TASKLIST = 0x00000800;
constexpr ULONG FCF_ICON = 0x00004000;
constexpr ULONG FCF_ACCELTABLE = 0x00008000;

constexpr ULONG FS_DLGBORDER = 0x00000004;

// Window classes of the controls and the frame.
extern const PCSZ WC_FRAME;
extern const PCSZ WC_STATIC;
extern const PCSZ WC_BUTTON;
extern const PCSZ WC_ENTRYFIELD;

// Static control styles.
constexpr ULONG SS_TEXT = 0x0001;
constexpr ULONG SS_FGNDFRAME = 0x000A;
constexpr ULONG DT_CENTER = 0x0100;
constexpr ULONG DT_RIGHT = 0x0200;

// Button styles.
constexpr ULONG BS_PUSHBUTTON = 0x0000;
constexpr ULONG BS_CHECKBOX = 0x0001;
constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
constexpr ULONG BS_RADIOBUTTON = 0x0003;
constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
constexpr ULONG BS_DEFAULT = 0x0400;

// Entry-field styles.
constexpr ULONG ES_AUTOSCROLL = 0x0004;
constexpr ULONG ES_MARGIN = 0x0008;
constexpr ULONG ES_AUTOTAB = 0x0010;

// An entry field takes at most this many characters unless told otherwise.
constexpr int ENTRYFIELD_DEFAULT_LIMIT = 32;

// ---- Window relations and frame controls ------------------------------------
constexpr LONG QW_PARENT = 5;
constexpr LONG QW_OWNER = 6;
constexpr ULONG FID_MENU = 0x8005;
constexpr ULONG FID_CLIENT = 0x8008;

// WinSetWindowPos flags.
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_ACTIVATE = 0x0080;

// ---- Menus ----------------------------------------------------------------------
constexpr ULONG MIS_TEXT = 0x0001;
constexpr ULONG MIS_SUBMENU = 0x0010;
constexpr ULONG MIS_SEPARATOR = 0x0004;
constexpr ULONG MIS_HELP = 0x0200;
constexpr USHORT MIA_CHECKED = 0x2000;
constexpr USHORT MIA_DISABLED = 0x4000;

// ---- Accelerators -----------------------------------------------------------------
constexpr USHORT AF_CHAR = 0x0001;
constexpr USHORT AF_VIRTUALKEY = 0x0002;
constexpr USHORT AF_SHIFT = 0x0008;
constexpr USHORT AF_CONTROL = 0x0010;
constexpr USHORT AF_ALT = 0x0020;

constexpr USHORT VK_ENTER = 0x1E;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_F1 = 0x20;
constexpr USHORT VK_F2 = 0x21;
constexpr USHORT VK_F3 = 0x22;
constexpr USHORT VK_F4 = 0x23;
constexpr USHORT VK_F5 = 0x24;

// ---- Dialogs ----------------------------------------------------------------------
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;
constexpr ULONG DID_ERROR = 0xFFFF;

// ---- Message boxes ----------------------------------------------------------------
constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_OKCANCEL = 0x0001;
constexpr ULONG MB_RETRYCANCEL = 0x0002;
constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
constexpr ULONG MB_YESNO = 0x0004;
constexpr ULONG MB_YESNOCANCEL = 0x0005;
constexpr ULONG MB_CANCEL = 0x0006;
constexpr ULONG MB_NOICON = 0x0000;
constexpr ULONG MB_ICONQUESTION = 0x0010;
constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
constexpr ULONG MB_INFORMATION = 0x0030;
constexpr ULONG MB_ERROR = 0x0040;
constexpr ULONG MB_BUTTONMASK = 0x000F;
constexpr ULONG MB_ICONMASK = 0x00F0;

constexpr ULONG MBID_OK = 1;
constexpr ULONG MBID_CANCEL = 2;
constexpr ULONG MBID_ABORT = 3;
constexpr ULONG MBID_RETRY = 4;
constexpr ULONG MBID_IGNORE = 5;
constexpr ULONG MBID_YES = 6;
constexpr ULONG MBID_NO = 7;
constexpr ULONG MBID_ERROR = 0xFFFF;

// ---- File dialog ------------------------------------------------------------------
constexpr int CCHMAXPATH = 260;
constexpr ULONG FDS_CENTER = 0x00000001;
constexpr ULONG FDS_OPEN_DIALOG = 0x00000100;

struct FILEDLG {
  ULONG cbSize;
  ULONG fl;
  ULONG ulUser;
  LONG lReturn;
  LONG lSRC;
  PSZ pszTitle;
  PSZ pszOKButton;
  PVOID pfnDlgProc;
  PSZ pszIType;
  PVOID papszITypeList;
  PSZ pszIDrive;
  PVOID papszIDriveList;
  HMODULE hMod;
  CHAR szFullFile[CCHMAXPATH];
  PVOID papszFQFilename;
  ULONG ulFQFCount;
  USHORT usDlgId;
  SHORT x;
  SHORT y;
  SHORT sEAType;
};
using PFILEDLG = FILEDLG*;

// ---- Start and end ----------------------------------------------------------------
// Starts the layer for a program; the first form keeps what the program
// told the layer before (a layer on its own: plain English defaults).
HAB WinInitialize(ULONG options);
HAB WinInitialize(ULONG options, const PmProgram& program);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ hmq);

// ---- Windows ------------------------------------------------------------------------
// A procedure may destroy its own window (or its frame) in any message; the
// call that sent the message then ends early: WinCreateStdWindow returns no
// frame and no client, WinSetWindowPos FALSE, WinDlgBox DID_ERROR. A box or
// dialog whose owner is destroyed while it is open ends with MBID_ERROR,
// DID_ERROR or, for the file dialog, DID_CANCEL. WM_DESTROY comes once:
// destroying a window again from inside it does nothing more.
BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords);
HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, ULONG* createFlags, PCSZ className, PCSZ title,
                        ULONG clientStyle, HMODULE resources, ULONG resourceId, HWND* client);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags);
HWND WinQueryWindow(HWND hwnd, LONG relation);
HWND WinWindowFromID(HWND parent, ULONG id);
BOOL WinIsWindow(HAB hab, HWND hwnd);
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
// Copies at most bufferSize - 1 bytes of the window's UTF-8 text and a NUL,
// never half a character; returns the number of bytes copied.
LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer);
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect);

// ---- Messages -----------------------------------------------------------------------
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND filter, ULONG first, ULONG last);
MRESULT WinDispatchMsg(HAB hab, const QMSG* qmsg);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- Timers -------------------------------------------------------------------------
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG timerId, ULONG milliseconds);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG timerId);

// ---- Repainting ---------------------------------------------------------------------
// A null rectangle invalidates the whole window.
BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL includeChildren);
HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* paintRect);
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);

// ---- Dialogs ------------------------------------------------------------------------
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP dialogProc, HMODULE resources, ULONG dialogId,
                PVOID createParams);
BOOL WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG itemId, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- Message boxes and the file dialog ----------------------------------------------
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ title, ULONG windowId, ULONG style);
HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDialog);
