// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on a frame whose client class accepts them: the message the
// client gets, when it gets it, and the drags that are refused.
#include "layerfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr PCSZ DROP_CLASS = "LayerDropTest";

class DropTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    WinRegisterClass(hab, DROP_CLASS, ClientProc, CS_ACCEPTFILES, 0);
    // The name each WM_DROPFILE carried, read while it was handled.
    clientReact = [this](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
      if (msg == WM_DROPFILE) dropped.emplace_back(static_cast<PCSZ>(mp1));
      return std::nullopt;
    };
  }

  // A shown frame of the given class, with a menu bar to drop on as well.
  HWND ShownFrame(PCSZ className) {
    ULONG flags = FCF_TITLEBAR | FCF_MENU;
    HWND client = NULLHANDLE;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, className, "Ablage", 0, &TestResources(),
                                    ID_TESTWND, &client);
    frames.push_back(frame);
    WinSetWindowPos(frame, HWND_TOP, 10, 10, 202, 142, SWP_SIZE | SWP_MOVE);
    ShowActive(frame);
    return frame;
  }

  // The middle of the client and of the menu bar, in the frame's widget.
  static QPoint OnClient(HWND frame) {
    QWidget* client = PmWidget(WinWindowFromID(frame, FID_CLIENT));
    return client->mapTo(PmWidget(frame), client->rect().center());
  }
  static QPoint OnMenuBar(HWND frame) {
    return PmWidget(WinWindowFromID(frame, FID_MENU))->geometry().center();
  }

  QUrl FileUrl(const char* name) const {
    return QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(name)));
  }

  QTemporaryDir folder;
  std::vector<std::string> dropped;
};

TEST_F(DropTest, OneLocalFileReachesTheClientAsACopyOnceTheDropHasEnded) {
  // Catches a drop taken as a move (the file manager would then delete the
  // user's file), a name cut or encoded otherwise than the file system
  // spells it, a drop on the menu bar that is lost, or a message sent from
  // inside the drop, which keeps the dragging program waiting on any box.
  const HWND frame = ShownFrame(DROP_CLASS);
  const struct {
    const char* where;
    QPoint at;
    Qt::DropActions offered;
    Qt::KeyboardModifiers keys;
  } cases[] = {
      {"client, copy or move", OnClient(frame), Qt::CopyAction | Qt::MoveAction, Qt::NoModifier},
      {"client, a move proposed", OnClient(frame), Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier},
      {"client, copy only", OnClient(frame), Qt::CopyAction, Qt::NoModifier},
      {"menu bar", OnMenuBar(frame), Qt::CopyAction | Qt::MoveAction, Qt::NoModifier},
  };
  const QUrl file = FileUrl("Wörter für Dich.dta");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    dropped.clear();
    const DropOutcome outcome = DragAndDrop(PmWidget(frame), c.at, {file}, c.offered, c.keys);
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.dropped);
    EXPECT_EQ(outcome.action, Qt::CopyAction);
    EXPECT_TRUE(dropped.empty()) << "the client heard of the file before the drop ended";
    PmProcessEvents();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], QFile::encodeName(file.toLocalFile()).toStdString());
  }
  EXPECT_EQ(ClientMessages(WM_DROPFILE).size(), std::size(cases));
}

TEST_F(DropTest, DragsThatAreNotOneLocalFileAreRefusedAsTheyEnter) {
  // Catches a window that takes what it cannot load (several files, a web
  // address, a drag that may only move) and then drops it silently, or a
  // client whose class never asked for files that is sent them anyway.
  const HWND accepting = ShownFrame(DROP_CLASS);
  HWND plainClient = NULLHANDLE;
  const HWND plain = CreateFrame(FCF_TITLEBAR, &plainClient);
  ShowActive(plain);
  const struct {
    const char* name;
    HWND frame;
    QList<QUrl> urls;
    Qt::DropActions offered;
  } cases[] = {
      {"two files", accepting, {FileUrl("a.dta"), FileUrl("b.dta")}, Qt::CopyAction},
      {"a web address", accepting, {QUrl("https://example.org/liste.dta")}, Qt::CopyAction},
      {"no address at all", accepting, {}, Qt::CopyAction},
      {"move only", accepting, {FileUrl("a.dta")}, Qt::MoveAction},
      {"a class without CS_ACCEPTFILES", plain, {FileUrl("a.dta")}, Qt::CopyAction},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowActive(c.frame);
    const DropOutcome outcome = DragAndDrop(PmWidget(c.frame), OnClient(c.frame), c.urls, c.offered);
    EXPECT_FALSE(outcome.entered);
    EXPECT_FALSE(outcome.dropped);
  }
  PmProcessEvents();
  EXPECT_TRUE(dropped.empty());
  EXPECT_TRUE(ClientMessages(WM_DROPFILE).empty());
}

TEST_F(DropTest, NoDropWhileAModalDialogIsOpen) {
  // Catches a file taken behind an open dialog, where no command of the
  // program could come: a load then would change what the dialog shows.
  const HWND frame = ShownFrame(DROP_CLASS);
  DropOutcome outcome{true, true, Qt::CopyAction};
  PmSetModalHook([&](ModalInfo&) -> std::optional<ULONG> {
    outcome = DragAndDrop(PmWidget(frame), OnClient(frame), {FileUrl("a.dta")});
    PmProcessEvents();
    return DID_CANCEL;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM, WinWindowFromID(frame, FID_CLIENT)), DID_CANCEL);
  PmProcessEvents();
  EXPECT_FALSE(outcome.entered);
  EXPECT_FALSE(outcome.dropped);
  EXPECT_TRUE(dropped.empty());
}

TEST_F(DropTest, ADropDeliveredWhileADialogIsOpenIsRefusedThen) {
  // Catches a drop made before a dialog opened and handed to the client
  // under it, or after the dialog ended but before its caller had the
  // answer: a load then would change what the dialog asks about.
  const HWND frame = ShownFrame(DROP_CLASS);
  const HWND client = WinWindowFromID(frame, FID_CLIENT);
  const struct {
    const char* name;
    bool dropFirst;  // else the drop comes once the dialog was dismissed
  } cases[] = {{"drop made, then the dialog opened", true}, {"drop into the dismissed dialog's end", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dropFirst) {
      EXPECT_TRUE(DragAndDrop(PmWidget(frame), OnClient(frame), {FileUrl("a.dta")}).dropped);
    }
    PmSetModalHook([&](ModalInfo& info) -> std::optional<ULONG> {
      PmProcessEvents();
      if (c.dropFirst) return DID_OK;
      WinDismissDlg(info.hwnd, DID_OK);
      DragAndDrop(PmWidget(frame), OnClient(frame), {FileUrl("a.dta")});
      PmProcessEvents();
      return std::nullopt;
    });
    EXPECT_EQ(DialogBox(IDD_T_FORM, client), DID_OK);
    PmSetModalHook(nullptr);
    PmProcessEvents();
    EXPECT_TRUE(dropped.empty());
  }
  // Once no dialog is open, a drop reaches the client again.
  EXPECT_TRUE(DragAndDrop(PmWidget(frame), OnClient(frame), {FileUrl("a.dta")}).dropped);
  PmProcessEvents();
  EXPECT_EQ(dropped.size(), 1u);
}

}  // namespace
