// SPDX-License-Identifier: GPL-3.0-or-later
// Ids of the program's commands, dialogs, controls and pictures: the one
// list the resource tables and the code that answers them share.
#pragma once

#include "pmtypes.h"

// The main window's icon, menu and accelerator table.
constexpr ULONG ID_MAINWND = 1;

// Menu items and commands.
constexpr USHORT IDM_FILE = 10;
constexpr USHORT IDM_LOAD = 11;
constexpr USHORT IDM_EXIT = 13;
constexpr USHORT IDM_PLAY = 20;
constexpr USHORT IDM_OPTIONS = 21;
constexpr USHORT IDM_PRACTICE = 22;    // "Fehler üben": the entries answered wrong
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
