// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's tests: a resource module of their own, a window class and a
// dialog procedure that record what reaches them, and a fixture with fresh
// frame windows.
#pragma once

#include "pm.h"
#include "pmtest.h"
#include "widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// The test module: menu, accelerator table and icon 7 (of 16 and 32
// pixels), dialogs 300 and 310.
constexpr ULONG ID_TESTWND = 7;
constexpr USHORT IDM_T_FILE = 100;
constexpr USHORT IDM_T_NEW = 101;
constexpr USHORT IDM_T_LOCKED = 102;
constexpr USHORT IDM_T_HELP = 103;
constexpr USHORT IDM_T_DIRECT = 110;
constexpr USHORT IDM_T_OFF = 111;
constexpr USHORT IDM_T_MORE = 120;
constexpr USHORT IDM_T_ABOUT = 121;
constexpr USHORT IDM_T_DEEP = 122;
constexpr USHORT CMD_T_KEY_ONLY = 130;  // an accelerator without a menu item

constexpr ULONG IDD_T_FORM = 300;
constexpr ULONG IDC_T_LABEL = 301;
constexpr ULONG IDC_T_ENTRY = 302;
constexpr ULONG IDC_T_ONE = 303;
constexpr ULONG IDC_T_TWO = 304;
constexpr ULONG IDC_T_THREE = 305;
constexpr ULONG IDC_T_FOUR = 306;
constexpr ULONG IDD_T_SYSMENU = 310;
constexpr ULONG IDD_T_MISSING = 399;

const ResourceModule& TestResources();

struct Message {
  HWND hwnd;
  ULONG msg;
  ULONG mp1;
  ULONG mp2;
};

// The first parameter of each message, in order.
std::vector<ULONG> FirstParams(const std::vector<Message>& messages);

// What a procedure may do with a message; returning nothing hands it to the
// default procedure.
using Reaction = std::function<std::optional<MRESULT>(HWND, ULONG, MPARAM, MPARAM)>;

class LayerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A frame of the test class with resources from the test module (or the
  // one given), created hidden; the fixture destroys it at the end of the
  // test.
  HWND CreateFrame(ULONG createFlags, HWND* client, HMODULE resources = &TestResources());
  // Shows a frame, makes it the active window and runs what is pending.
  void ShowActive(HWND frame);
  // Runs WinDlgBox on the test module with the recording dialog procedure.
  ULONG DialogBox(ULONG dialogId, HWND owner = NULLHANDLE, PVOID createParams = nullptr);
  // Runs the message loop as main does; false when a guard of several
  // seconds had to end it because WM_QUIT never came.
  bool RunLoopUntilQuit(QMSG* qmsg = nullptr);

  // The messages of one kind that reached the client procedure, or the
  // dialog procedure, in order.
  std::vector<Message> ClientMessages(ULONG msg) const;
  std::vector<Message> DialogMessages(ULONG msg) const;

  // The procedures of the test class and the test dialogs: they record
  // every message and then react as the running test asks.
  static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  static MRESULT DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
  inline static LayerTest* current = nullptr;

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  std::vector<HWND> frames;
  std::vector<Message> clientLog;
  std::vector<Message> dialogLog;
  Reaction clientReact;
  Reaction dialogReact;
};
