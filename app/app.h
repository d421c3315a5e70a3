// SPDX-License-Identifier: GPL-3.0-or-later
// Zebrolin's shell: the main window, its handles and its window procedure.
#pragma once

#include "ids.h"
#include "pm.h"

constexpr PCSZ APP_CLASS = "Zebrolin";
constexpr PCSZ APP_TITLE = "Zebrolin";

// The main window's frame (471 x 390 outside) and where it starts on the
// screen, counted from the lower left.
constexpr LONG FRAME_X = 100;
constexpr LONG FRAME_Y = 40;
constexpr LONG FRAME_CX = 471;
constexpr LONG FRAME_CY = 390;
constexpr ULONG FRAME_FLAGS = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_BORDER |
                              FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE;

// The anchor block from the start of the program to its end, and the
// handles owned by the client window from WM_CREATE to WM_DESTROY.
extern HAB hab;
extern HWND hwndFrame;
extern HWND hwndMenu;

// What the program tells the window layer as it starts: its name, German
// texts and locale, and its resources.
const PmProgram& ZebrolinProgram();

// Loads the word file whose name (a NUL-terminated string that outlives the
// message) mp1 points to, as if the user had chosen it with "Laden".
constexpr ULONG WM_LOAD_NAMED = WM_USER + 1;

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Creates the main window as the program starts it: registered class,
// standard frame from resource 1, placed and activated. Returns the frame.
HWND CreateMainWindow(HWND* client);

// The help and about boxes.
void ShowHelp(HWND client);
void ShowAbout(HWND client);
