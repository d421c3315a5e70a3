// SPDX-License-Identifier: GPL-3.0-or-later
// Posting and sending messages, the message loop and WM_QUIT, also inside the
// nested loops of modal boxes and dialogs.
#include "layerfixture.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <cstring>
#include <string>

namespace {

class MessageTest : public LayerTest {};

TEST_F(MessageTest, PostedMessagesWaitForTheLoopAndKeepTheirOrder) {
  // Catches a post that runs the procedure at once, or a queue that reorders.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  for (ULONG i = 1; i <= 5; ++i) EXPECT_TRUE(WinPostMsg(client, WM_USER, MPFROMLONG(i), MPFROMLONG(i * 10)));
  EXPECT_TRUE(ClientMessages(WM_USER).empty());

  PmProcessEvents();
  const std::vector<Message> got = ClientMessages(WM_USER);
  EXPECT_EQ(FirstParams(got), (std::vector<ULONG>{1, 2, 3, 4, 5}));
  for (const Message& m : got) {
    EXPECT_EQ(m.hwnd, client);
    EXPECT_EQ(m.mp2, m.mp1 * 10);
  }
}

TEST_F(MessageTest, MessagePostedFromAHandlerRunsAfterThatHandler) {
  // Catches a post from inside a procedure that re-enters it before it returns.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  std::vector<std::string> trace;
  clientReact = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_USER) return std::nullopt;
    const ULONG n = LONGFROMMP(mp1);
    trace.push_back("begin " + std::to_string(n));
    if (n == 1) WinPostMsg(hwnd, WM_USER, MPFROMLONG(2), MPVOID);
    trace.push_back("end " + std::to_string(n));
    return MRFROMLONG(0);
  };
  WinPostMsg(client, WM_USER, MPFROMLONG(1), MPVOID);
  PmProcessEvents();
  EXPECT_EQ(trace, (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2"}));
}

TEST_F(MessageTest, SendRunsTheProcedureBeforeItReturnsAndMayReenter) {
  // Catches a send that is queued instead of run, or that breaks when the
  // procedure sends to its own window from inside the same message.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  std::vector<std::string> trace;
  clientReact = [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_USER) return std::nullopt;
    const ULONG n = LONGFROMMP(mp1);
    trace.push_back("in " + std::to_string(n));
    const ULONG inner = n == 0 ? 0 : LONGFROMMR(WinSendMsg(hwnd, WM_USER, MPFROMLONG(n - 1), MPVOID));
    trace.push_back("out " + std::to_string(n));
    return MRFROMLONG(inner + n);
  };
  EXPECT_EQ(LONGFROMMR(WinSendMsg(client, WM_USER, MPFROMLONG(3), MPVOID)), 3u + 2 + 1);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"in 3", "in 2", "in 1", "in 0", "out 0", "out 1", "out 2", "out 3"}));
}

TEST_F(MessageTest, NestedModalLoopsDeliverPostedMessagesInOrder) {
  // Catches messages held back, or reordered, while a message box, dialog or
  // file dialog runs its own loop inside a handler.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  const std::vector<std::pair<const char*, std::function<void()>>> modals = {
      {"message box", [&] { WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, MB_OK); }},
      {"dialog", [&] { DialogBox(IDD_T_FORM, client); }},
      {"file dialog",
       [&] {
         FILEDLG fd{};
         fd.cbSize = sizeof fd;
         fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
         std::strcpy(fd.szFullFile, "*.dta");
         WinFileDlg(HWND_DESKTOP, client, &fd);
       }},
  };
  constexpr ULONG END_MODAL = WM_USER + 1;

  for (const auto& [name, open] : modals) {
    SCOPED_TRACE(name);
    clientLog.clear();
    QPointer<QDialog> modal;
    std::vector<bool> insideModal;
    clientReact = [&](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
      // Message 1 was posted before the modal opened; when the modal
      // registers with Qt against its loop's first pass is Qt's business.
      if (msg == WM_USER && LONGFROMMP(mp1) > 1)
        insideModal.push_back(QApplication::activeModalWidget() != nullptr);
      if (msg == END_MODAL && modal) modal->done(0);
      return MRFROMLONG(0);
    };
    PmSetModalHook([client, &modal](ModalInfo& info) -> std::optional<ULONG> {
      modal = qobject_cast<QDialog*>(info.widget);
      WinPostMsg(client, WM_USER, MPFROMLONG(2), MPVOID);
      WinPostMsg(client, WM_USER, MPFROMLONG(3), MPVOID);
      WinPostMsg(client, END_MODAL, MPVOID, MPVOID);
      return std::nullopt;
    });
    WinPostMsg(client, WM_USER, MPFROMLONG(1), MPVOID);
    open();
    EXPECT_EQ(FirstParams(ClientMessages(WM_USER)), (std::vector<ULONG>{1, 2, 3}));
    EXPECT_EQ(insideModal, (std::vector<bool>{true, true}));
    EXPECT_EQ(ClientMessages(END_MODAL).size(), 1u);
  }
}

TEST_F(MessageTest, GetMsgReturnsFalseOnQuitAfterEarlierMessages) {
  // Catches a loop that ends before the messages posted ahead of WM_QUIT.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  WinPostMsg(client, WM_USER, MPFROMLONG(1), MPVOID);
  WinPostMsg(client, WM_USER, MPFROMLONG(2), MPVOID);
  WinPostMsg(client, WM_QUIT, MPVOID, MPVOID);

  QMSG qmsg{};
  ASSERT_TRUE(RunLoopUntilQuit(&qmsg));
  EXPECT_EQ(qmsg.msg, WM_QUIT);
  EXPECT_EQ(FirstParams(ClientMessages(WM_USER)), (std::vector<ULONG>{1, 2}));
}

TEST_F(MessageTest, LoopAsInMainRunsUntilAHandlerPostsQuit) {
  // Catches a loop that stops delivering, or never ends, when the messages
  // that lead to WM_QUIT are posted from handlers while it runs.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  clientReact = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_USER) return std::nullopt;
    const ULONG n = LONGFROMMP(mp1);
    if (n < 3)
      WinPostMsg(hwnd, WM_USER, MPFROMLONG(n + 1), MPVOID);
    else
      WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID);
    return MRFROMLONG(0);
  };
  WinPostMsg(client, WM_USER, MPFROMLONG(0), MPVOID);
  ASSERT_TRUE(RunLoopUntilQuit());
  EXPECT_EQ(FirstParams(ClientMessages(WM_USER)), (std::vector<ULONG>{0, 1, 2, 3}));
}

TEST_F(MessageTest, QuitTakenInsideAModalEndsItAndTheLoop) {
  // Catches a program that hangs in a box once WM_QUIT was taken, or that
  // opens new boxes after it.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  int hooked = 0;
  PmSetModalHook([&hooked](ModalInfo&) -> std::optional<ULONG> {
    ++hooked;
    WinPostMsg(NULLHANDLE, WM_QUIT, MPVOID, MPVOID);
    return std::nullopt;
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, MB_YESNO), MBID_CANCEL);
  EXPECT_EQ(hooked, 1);

  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "Noch einer", "Titel", 0, MB_OK), MBID_ERROR);
  EXPECT_EQ(DialogBox(IDD_T_FORM, client), DID_ERROR);
  EXPECT_EQ(hooked, 1);
  EXPECT_TRUE(RunLoopUntilQuit());
}

TEST_F(MessageTest, MessagesToADestroyedWindowAreDropped) {
  // Catches a posted message delivered to a window that no longer exists.
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR, &client);
  WinPostMsg(client, WM_USER, MPVOID, MPVOID);
  WinDestroyWindow(frame);
  frames.clear();
  PmProcessEvents();
  EXPECT_TRUE(ClientMessages(WM_USER).empty());
  EXPECT_FALSE(WinPostMsg(client, WM_USER, MPVOID, MPVOID));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(client, WM_USER, MPVOID, MPVOID)), 0u);
}

}  // namespace
