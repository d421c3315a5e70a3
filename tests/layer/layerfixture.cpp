// SPDX-License-Identifier: GPL-3.0-or-later
#include "layerfixture.h"

#include "mainloop.h"

#include <QWidget>

namespace {

// Supplies the tests with menu, accelerator, dialog and icon tables and with a fixture that
// creates windows on them. Both window procedures are static and find the running test through
// current, which SetUp sets and TearDown clears. A message is logged first, then offered to the
// test's reaction, and goes to the default procedure only if the reaction gives no answer. Tests
// read the logs back filtered by message number.
constexpr PCSZ TEST_CLASS = "LayerTest";

constexpr ULONG CONTROL = WS_VISIBLE;
constexpr ULONG PUSH = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
// WS_GROUP is left to the single buttons, because it marks where a group starts: One, Two and
// Three exclude each other, while Four begins a new group.
constexpr ULONG RADIO = WS_VISIBLE | BS_AUTORADIOBUTTON;

}  // namespace

// The module is built on the first call and then kept, so its address stays valid as the resource
// handle passed to frames and dialogs. In the menu the leading number is the depth: items at 1
// belong to the submenu item at 0 before them. A tilde marks the mnemonic and a plain ampersand is
// text, so "Mehr & ~mehr" shows in Qt as "Mehr && &mehr".
const ResourceModule& TestResources() {
  static const ResourceModule module{
      {MenuTemplate{ID_TESTWND,
                    {
                        {0, IDM_T_FILE, "~Datei", MIS_TEXT | MIS_SUBMENU, 0},
                        {1, IDM_T_NEW, "~Neu\tF5", MIS_TEXT, 0},
                        {1, -1, nullptr, MIS_SEPARATOR, 0},
                        {1, IDM_T_LOCKED, "~Gesperrt\tF2", MIS_TEXT, MIA_DISABLED},
                        {1, IDM_T_HELP, "~Hilfe", MIS_HELP, 0},
                        {0, IDM_T_DIRECT, "~Direkt", MIS_TEXT, 0},
                        {0, IDM_T_OFF, "~Aus", MIS_TEXT, MIA_DISABLED},
                        {0, IDM_T_MORE, "Mehr & ~mehr", MIS_TEXT | MIS_SUBMENU, 0},
                        {1, IDM_T_ABOUT, "Ü~ber...", MIS_TEXT, 0},
                        {1, IDM_T_DEEP, "~Tief", MIS_TEXT, MIA_DISABLED},
                    }}},
      {AccelTableTemplate{ID_TESTWND,
                          {
                              {AF_VIRTUALKEY, VK_F5, IDM_T_NEW},
                              {AF_VIRTUALKEY, VK_F2, IDM_T_LOCKED},
                              {AF_VIRTUALKEY | AF_ALT, VK_F4, IDM_T_OFF},
                              {AF_VIRTUALKEY | AF_SHIFT, VK_F1, IDM_T_DEEP},
                              {AF_CHAR | AF_CONTROL, 'q', IDM_T_DIRECT},
                              {AF_VIRTUALKEY, VK_F3, CMD_T_KEY_ONLY},
                          }}},
      {DialogTemplate{
           IDD_T_FORM,
           {
               {WC_FRAME, SHORT(IDD_T_FORM), "Prüfdialog", 40, 30, 160, 90, WS_VISIBLE,
                FCF_TITLEBAR | FCF_DLGBORDER},
               {WC_STATIC, SHORT(IDC_T_LABEL), "Oben", 5, 75, 60, 8, CONTROL | SS_TEXT | WS_GROUP, 0},
               // Radio buttons first, without tab stops: the entry field after
               // them is the first tab stop.
               {WC_BUTTON, SHORT(IDC_T_ONE), "~Eins", 5, 55, 60, 10, RADIO | WS_GROUP, 0},
               {WC_BUTTON, SHORT(IDC_T_TWO), "~Zwei", 5, 45, 120, 10, RADIO, 0},
               {WC_BUTTON, SHORT(IDC_T_THREE), "~Drei", 5, 35, 60, 10, RADIO, 0},
               {WC_BUTTON, SHORT(IDC_T_FOUR), "~Vier", 80, 55, 60, 10, RADIO | WS_GROUP, 0},
               {WC_ENTRYFIELD, SHORT(IDC_T_ENTRY), "", 5, 20, 100, 8, CONTROL | WS_TABSTOP, 0},
               {WC_BUTTON, SHORT(DID_OK), "~Ok", 5, 3, 40, 12, PUSH | BS_DEFAULT, 0},
               {WC_BUTTON, SHORT(DID_CANCEL), "~Abbruch", 60, 3, 40, 12, PUSH, 0},
           }},
       DialogTemplate{IDD_T_SYSMENU,
                      {
                          {WC_FRAME, SHORT(IDD_T_SYSMENU), "Mit Systemmenü", 40, 30, 100, 40, WS_VISIBLE,
                           FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER},
                          {WC_BUTTON, SHORT(DID_OK), "~Ok", 5, 3, 40, 12, PUSH | BS_DEFAULT, 0},
                      }}},
      {{ID_TESTWND, ":/icons/icon-16.png", 16}, {ID_TESTWND, ":/icons/icon-32.png", 32}},
      {},
  };
  return module;
}

namespace {

// Records a message in a log, then lets the test's reaction answer it.
std::optional<MRESULT> RecordAndReact(std::vector<Message>& log, const Reaction& react, HWND hwnd, ULONG msg,
                                      MPARAM mp1, MPARAM mp2) {
  // Logging comes before the reaction, so a message sent from inside a reaction stands after the
  // one that caused it.
  log.push_back(Message{hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
  // With no reaction set, the empty function tests false and the message counts as unanswered.
  return react ? react(hwnd, msg, mp1, mp2) : std::nullopt;
}

// The matches are copied, so a result stays usable after the test clears the log.
std::vector<Message> MessagesOf(const std::vector<Message>& log, ULONG msg) {
  std::vector<Message> found;
  for (const Message& m : log)
    if (m.msg == msg) found.push_back(m);
  return found;
}

}  // namespace

std::vector<ULONG> FirstParams(const std::vector<Message>& messages) {
  std::vector<ULONG> values;
  for (const Message& m : messages) values.push_back(m.mp1);
  return values;
}

MRESULT LayerTest::ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (current) {
    // The test is whether an answer exists, not its value: a reaction returning MRFROMLONG(0)
    // still keeps the message from the default procedure.
    if (auto result = RecordAndReact(current->clientLog, current->clientReact, hwnd, msg, mp1, mp2))
      return *result;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT LayerTest::DialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (current) {
    if (auto result = RecordAndReact(current->dialogLog, current->dialogReact, hwnd, msg, mp1, mp2))
      return *result;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void LayerTest::SetUp() {
  PmResetState();
  // Set before any window exists, so that messages sent during creation are logged too.
  current = this;
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, TEST_CLASS, ClientProc, 0, 0);
}

void LayerTest::TearDown() {
  PmResetState();
  // A test that destroys a frame itself has to take it out of this list first, as the test of
  // dropped messages does with frames.clear().
  for (HWND frame : frames) WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  PmProcessEvents();
  // Cleared only after the windows are destroyed and pending events have run, since those can
  // still call the procedures; the pointer must not outlive the fixture.
  current = nullptr;
  ExpectNoStrayWindows();
}

HWND LayerTest::CreateFrame(ULONG createFlags, HWND* client, HMODULE resources) {
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &createFlags, TEST_CLASS, "Prüffenster", 0, resources,
                                  ID_TESTWND, client);
  frames.push_back(frame);
  // The paint tests count on this size: with only a title bar, 202 x 142 leaves a client of 200 x
  // 120 pixels.
  WinSetWindowPos(frame, HWND_TOP, 10, 10, 202, 142, SWP_SIZE | SWP_MOVE);
  return frame;
}

void LayerTest::ShowActive(HWND frame) {
  PmWidget(frame)->show();
  EXPECT_TRUE(MakeActive(frame));
  PmProcessEvents();
}

ULONG LayerTest::DialogBox(ULONG dialogId, HWND owner, PVOID createParams) {
  return WinDlgBox(HWND_DESKTOP, owner, DialogProc, &TestResources(), dialogId, createParams);
}

// The leading colons pick the free function, which the member of the same name would otherwise
// hide.
bool LayerTest::RunLoopUntilQuit(QMSG* qmsg) { return ::RunLoopUntilQuit(hab, qmsg); }

std::vector<Message> LayerTest::ClientMessages(ULONG msg) const { return MessagesOf(clientLog, msg); }

std::vector<Message> LayerTest::DialogMessages(ULONG msg) const { return MessagesOf(dialogLog, msg); }
