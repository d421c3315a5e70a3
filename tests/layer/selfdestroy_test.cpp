// SPDX-License-Identifier: GPL-3.0-or-later
// Procedures that destroy their own window, or its frame, inside a message
// the layer sends them: the layer must not touch what has gone when the
// call returns. Each test crashes under the address sanitizer when it does.
#include "layerfixture.h"

#include <QPointer>
#include <QWidget>

#include <cstring>
#include <utility>

namespace {

class SelfDestroyTest : public LayerTest {};

TEST_F(SelfDestroyTest, WindowDestroyedInsideItsPaint) {
  // Catches the layer clearing the paint of a window, or ending a painter on
  // a widget, that the paint procedure destroyed, and a widget deleted
  // while Qt is still drawing it.
  const struct {
    const char* name;
    bool frameToo;
  } cases[] = {{"the client", false}, {"the frame with its client", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clientLog.clear();
    HWND client = NULLHANDLE;
    const HWND frame = CreateFrame(FCF_TITLEBAR, &client);
    const HWND target = c.frameToo ? frame : client;
    const QPointer<QWidget> clientWidget = PmWidget(client);
    clientReact = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
      GpiErase(hps);
      WinDestroyWindow(target);
      WinEndPaint(hps);
      return MRFROMLONG(0);
    };
    PmWidget(frame)->show();
    PmProcessEvents();
    clientReact = nullptr;
    EXPECT_EQ(ClientMessages(WM_PAINT).size(), 1u);
    EXPECT_EQ(ClientMessages(WM_DESTROY).size(), 1u);
    EXPECT_FALSE(WinIsWindow(hab, client));
    EXPECT_NE(WinIsWindow(hab, frame), c.frameToo);
    EXPECT_TRUE(clientWidget.isNull());
    WinDestroyWindow(frame);
  }
}

TEST_F(SelfDestroyTest, WindowDestroyedAgainInsideItsDestroy) {
  // Catches a destruction that goes on with a window its WM_DESTROY already
  // destroyed, or that sends WM_DESTROY twice.
  const struct {
    const char* name;
    bool fromFrame;     // the frame is destroyed, else the client alone
    bool destroyFrame;  // in WM_DESTROY the client destroys its frame, else itself
  } cases[] = {
      {"client destroys itself", false, false},
      {"client destroys its frame, which is going", true, true},
      {"client going alone destroys its frame", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clientLog.clear();
    HWND client = NULLHANDLE;
    const HWND frame = CreateFrame(FCF_TITLEBAR | FCF_MENU, &client);
    const QPointer<QWidget> frameWidget = PmWidget(frame);
    bool once = true;
    clientReact = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg == WM_DESTROY && std::exchange(once, false)) WinDestroyWindow(c.destroyFrame ? frame : hwnd);
      return std::nullopt;
    };
    EXPECT_TRUE(WinDestroyWindow(c.fromFrame ? frame : client));
    clientReact = nullptr;
    EXPECT_EQ(ClientMessages(WM_DESTROY).size(), 1u);
    EXPECT_FALSE(WinIsWindow(hab, client));
    EXPECT_EQ(WinIsWindow(hab, frame), !c.destroyFrame);
    EXPECT_EQ(frameWidget.isNull(), c.destroyFrame);
    WinDestroyWindow(frame);
  }
}

TEST_F(SelfDestroyTest, FrameDestroyedInsideTheClientsSize) {
  // Catches WinSetWindowPos going on to fit and place a frame whose client
  // destroyed it in WM_SIZE.
  HWND client = NULLHANDLE;
  const HWND frame = CreateFrame(FCF_TITLEBAR, &client);
  const QPointer<QWidget> frameWidget = PmWidget(frame);
  clientLog.clear();
  clientReact = [&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_SIZE) WinDestroyWindow(frame);
    return std::nullopt;
  };
  EXPECT_FALSE(WinSetWindowPos(frame, HWND_TOP, 20, 20, 302, 202, SWP_SIZE | SWP_MOVE | SWP_SHOW));
  EXPECT_EQ(ClientMessages(WM_SIZE).size(), 1u);
  EXPECT_FALSE(WinIsWindow(hab, frame));
  EXPECT_TRUE(frameWidget.isNull());
}

TEST_F(SelfDestroyTest, FrameDestroyedInsideTheClientsCreate) {
  // Catches WinCreateStdWindow setting up the icon and the showing of a
  // frame that its client destroyed in WM_CREATE, and handing back its
  // handles as if it had been made.
  clientReact = [](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_CREATE) WinDestroyWindow(WinQueryWindow(hwnd, QW_PARENT));
    return std::nullopt;
  };
  ULONG flags = FCF_TITLEBAR | FCF_MENU | FCF_ICON;
  HWND client = NULLHANDLE;
  const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "LayerTest", "Kurz", 0,
                                        &TestResources(), ID_TESTWND, &client);
  EXPECT_EQ(frame, NULLHANDLE);
  EXPECT_EQ(client, NULLHANDLE);
  EXPECT_EQ(ClientMessages(WM_CREATE).size(), 1u);
  EXPECT_EQ(ClientMessages(WM_DESTROY).size(), 1u);
  PmProcessEvents();
}

TEST_F(SelfDestroyTest, DialogOrItsOwnerDestroyedInsideInitDlg) {
  // Catches WinDlgBox reading the result of, focusing or showing a dialog
  // that its procedure destroyed (or took with its owner's frame) while it
  // was being set up.
  const struct {
    const char* name;
    bool owner;
    bool focusSet;  // what WM_INITDLG answers: the focus was set by the procedure
  } cases[] = {
      {"the dialog", false, false},
      {"the dialog, focus set", false, true},
      {"its owner's frame", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogLog.clear();
    HWND client = NULLHANDLE;
    const HWND frame = CreateFrame(FCF_TITLEBAR, &client);
    dialogReact = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_INITDLG) return std::nullopt;
      WinDestroyWindow(c.owner ? frame : hwnd);
      return MRFROMLONG(c.focusSet);
    };
    bool shown = false;
    PmSetModalHook([&shown](ModalInfo&) -> std::optional<ULONG> {
      shown = true;
      return DID_OK;
    });
    EXPECT_EQ(DialogBox(IDD_T_FORM, client), DID_ERROR);
    EXPECT_FALSE(shown);
    const std::vector<Message> inits = DialogMessages(WM_INITDLG);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(DialogMessages(WM_DESTROY).size(), 1u);
    EXPECT_FALSE(WinIsWindow(hab, inits[0].hwnd));
    EXPECT_NE(WinIsWindow(hab, frame), c.owner);
    WinDestroyWindow(frame);
    PmProcessEvents();
  }
}

TEST_F(SelfDestroyTest, OwnerDestroyedWhileItsBoxOrDialogIsOpen) {
  // Catches a box or dialog the layer made on its stack, deleted by Qt with
  // the owner's frame that a message handled inside its loop destroyed, or
  // read after it had gone.
  enum class Kind { MessageBox, FileDialog, Dialog };
  const struct {
    const char* name;
    Kind kind;
    ULONG result;
  } cases[] = {
      {"message box", Kind::MessageBox, MBID_ERROR},
      {"file dialog", Kind::FileDialog, DID_CANCEL},
      {"dialog", Kind::Dialog, DID_ERROR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND client = NULLHANDLE;
    const HWND frame = CreateFrame(FCF_TITLEBAR, &client);
    ShowActive(frame);
    clientReact = [&](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
      if (msg == WM_USER) WinDestroyWindow(frame);
      return std::nullopt;
    };
    PmSetModalHook([&](ModalInfo&) -> std::optional<ULONG> {
      WinPostMsg(client, WM_USER, MPVOID, MPVOID);
      return std::nullopt;
    });
    ULONG result = 0;
    switch (c.kind) {
      case Kind::MessageBox:
        result = WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, MB_OKCANCEL);
        break;
      case Kind::FileDialog: {
        FILEDLG fd{};
        fd.cbSize = sizeof fd;
        fd.fl = FDS_OPEN_DIALOG;
        std::strcpy(fd.szFullFile, "*.dta");
        WinFileDlg(HWND_DESKTOP, client, &fd);
        result = ULONG(fd.lReturn);
        break;
      }
      case Kind::Dialog: result = DialogBox(IDD_T_FORM, client); break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(WinIsWindow(hab, frame));
    PmSetModalHook(nullptr);
    clientReact = nullptr;
    PmProcessEvents();
  }
}

}  // namespace
