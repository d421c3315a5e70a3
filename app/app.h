// Zebrolin's shell: command and resource ids, the main window's handles and
// its window procedure.
#pragma once

#include "pm.h"

// Resources of the main window: icon, menu and accelerator table.
constexpr ULONG ID_MAINWND = 1;
constexpr PCSZ APP_CLASS = "Zebrolin";
constexpr PCSZ APP_TITLE = "Zebrolin";

// Menu items and commands.
constexpr USHORT IDM_FILE = 10;
constexpr USHORT IDM_LOAD = 11;
constexpr USHORT IDM_EXIT = 13;
constexpr USHORT IDM_PLAY = 20;
constexpr USHORT IDM_OPTIONS = 21;
constexpr USHORT CMD_START_MOVE = 40;  // sent by the program to itself
constexpr USHORT IDM_ABOUT = 90;
constexpr USHORT IDM_HELP_GENERAL = 91;
constexpr USHORT IDM_HELP = 92;

// Dialogs and their controls.
constexpr ULONG IDD_QUESTION = 100;
constexpr ULONG IDC_PROMPT = 101;
constexpr ULONG IDC_WORD = 102;
constexpr ULONG IDC_ANSWER = 103;
constexpr ULONG IDD_OPTIONS = 200;
constexpr ULONG IDC_OPTIONS_LABEL = 201;
constexpr ULONG IDC_ORDER_FILE = 202;
constexpr ULONG IDC_ORDER_RANDOM = 203;

// The pitch picture.
constexpr ULONG IDB_PITCH = 50;

// The main window's frame (471 x 390 outside) and where it starts on the
// screen, counted from the lower left.
constexpr LONG FRAME_X = 100;
constexpr LONG FRAME_Y = 40;
constexpr LONG FRAME_CX = 471;
constexpr LONG FRAME_CY = 390;
constexpr ULONG FRAME_FLAGS = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_BORDER |
                              FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE;

// Handles owned by the client window from WM_CREATE to WM_DESTROY.
extern HWND hwndFrame;
extern HWND hwndMenu;
extern HBITMAP hbmPitch;
extern HAB hab;

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Creates the main window as the program starts it: registered class,
// standard frame from resource 1, placed and activated. Returns the frame.
HWND CreateMainWindow(HWND* client);

// The help and about boxes.
void ShowHelp(HWND client);
void ShowAbout(HWND client);
