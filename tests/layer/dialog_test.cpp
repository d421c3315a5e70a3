// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs from the test module's template: the dialog procedure's
// messages, layout in dialog units, keys, focus, radio groups and the frame.
#include "layerfixture.h"

#include "modalscript.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

namespace {

class DialogTest : public LayerTest {};

// What a test ends a dialog with that it found still open, rather than hang.
constexpr ULONG STILL_OPEN = 99;

TEST_F(DialogTest, InitDlgComesBeforeTheDialogShowsAndDismissValueIsReturned) {
  // Catches WM_INITDLG sent after the dialog shows (its texts would flash),
  // lost creation data, or WinDlgBox returning something of its own.
  int createData = 0;
  bool visibleAtInit = true;
  dialogReact = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_INITDLG) return std::nullopt;
    visibleAtInit = PmWidget(hwnd)->isVisible();
    WinSetWindowText(WinWindowFromID(hwnd, IDC_T_LABEL), "Geändert");
    return MRFROMLONG(FALSE);
  };
  HWND dialog = NULLHANDLE;
  PmSetModalHook([&](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::Dialog);
    EXPECT_EQ(info.dialogId, IDD_T_FORM);
    EXPECT_EQ(info.title, "Prüfdialog");
    EXPECT_TRUE(info.widget->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(Control(info, IDC_T_LABEL))->text().toStdString(), "Geändert");
    dialog = info.hwnd;
    WinDismissDlg(info.hwnd, 4711);
    return std::nullopt;
  });

  EXPECT_EQ(DialogBox(IDD_T_FORM, NULLHANDLE, &createData), 4711u);
  ASSERT_FALSE(dialogLog.empty());
  EXPECT_EQ(dialogLog.front().msg, WM_INITDLG);
  EXPECT_EQ(dialogLog.front().mp2, LONGFROMMP(MPFROMP(&createData)));
  EXPECT_FALSE(visibleAtInit);
  EXPECT_FALSE(WinIsWindow(hab, dialog));
}

TEST_F(DialogTest, MissingTemplateGivesAnError) {
  // Catches an empty dialog shown, or a crash, for a template that is not there.
  ModalScript script;
  EXPECT_EQ(DialogBox(IDD_T_MISSING), DID_ERROR);
  EXPECT_TRUE(script.seen().empty());
}

TEST_F(DialogTest, DialogWithoutAProcedureEndsByItsButtonsAndEscape) {
  // Catches a dialog made without a procedure of its own that gets the plain
  // window procedure: neither "Ok", "Abbruch" nor Escape would end it.
  const struct {
    const char* how;
    std::function<void(ModalInfo&)> act;
    ULONG result;
  } cases[] = {
      {"Ok", [](ModalInfo& info) { Click(info, DID_OK); }, DID_OK},
      {"Abbruch", [](ModalInfo& info) { Click(info, DID_CANCEL); }, DID_CANCEL},
      {"Escape", [](ModalInfo& info) { PressKey(info, Qt::Key_Escape); }, DID_CANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    PmSetModalHook([&c](ModalInfo& info) -> std::optional<ULONG> {
      c.act(info);
      PmProcessEvents();  // a button posts its WM_COMMAND
      return info.widget->isVisible() ? std::optional<ULONG>(STILL_OPEN) : std::nullopt;
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, nullptr, &TestResources(), IDD_T_FORM, nullptr), c.result);
  }
}

TEST_F(DialogTest, ControlThatNamesNoWindowClassIsABareWindow) {
  // Catches a template control without a window class read as a text: a
  // string made from a null pointer, undefined behaviour.
  constexpr SHORT ID_BARE = 7;
  const ResourceModule module{
      {},
      {},
      {DialogTemplate{
          IDD_T_FORM,
          {
              {WC_FRAME, SHORT(IDD_T_FORM), "Ohne Klasse", 40, 30, 100, 40, WS_VISIBLE, FCF_TITLEBAR},
              {nullptr, ID_BARE, "Text", 5, 20, 40, 10, WS_VISIBLE, 0},
              {WC_BUTTON, SHORT(DID_OK), "~Ok", 5, 3, 40, 12, WS_VISIBLE | BS_DEFAULT, 0},
          }}},
      {},
      {},
  };
  PmSetModalHook([](ModalInfo& info) -> std::optional<ULONG> {
    HWND bare = WinWindowFromID(info.hwnd, ID_BARE);
    EXPECT_NE(PmWidget(bare), nullptr);
    char text[8] = "x";
    WinQueryWindowText(bare, sizeof text, text);
    EXPECT_STREQ(text, "");
    return DID_OK;
  });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, NULLHANDLE, DialogProc, &module, IDD_T_FORM, nullptr), DID_OK);
}

TEST_F(DialogTest, DismissInInitDlgEndsTheDialogUnseen) {
  // Catches a dialog that is shown and waits although its procedure already
  // dismissed it while it was being set up.
  dialogReact = [](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_INITDLG) WinDismissDlg(hwnd, 55);
    return std::nullopt;
  };
  bool shown = false;
  PmSetModalHook([&shown](ModalInfo&) -> std::optional<ULONG> {
    shown = true;
    return 99;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), 55u);
  EXPECT_FALSE(shown);
}

TEST_F(DialogTest, ButtonTextReadsBackAsSet) {
  // Catches a button text that changes between WinSetWindowText and
  // WinQueryWindowText.
  PmSetModalHook([](ModalInfo& info) -> std::optional<ULONG> {
    HWND ok = WinWindowFromID(info.hwnd, DID_OK);
    WinSetWindowText(ok, "~Weiter & fertig");
    char buffer[32];
    WinQueryWindowText(ok, sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "~Weiter & fertig");
    return DID_OK;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), DID_OK);
}

TEST_F(DialogTest, LayoutFollowsDialogUnitsFromTheLowerLeft) {
  // Catches a template laid out from the top, or controls that overlap or
  // leave gaps where their units meet.
  PmSetModalHook([](ModalInfo& info) -> std::optional<ULONG> {
    const QRect label = Control(info, IDC_T_LABEL)->geometry();
    const QRect one = Control(info, IDC_T_ONE)->geometry();
    const QRect two = Control(info, IDC_T_TWO)->geometry();
    const QRect three = Control(info, IDC_T_THREE)->geometry();
    const QRect four = Control(info, IDC_T_FOUR)->geometry();
    const QRect entry = Control(info, IDC_T_ENTRY)->geometry();
    const QRect ok = Control(info, DID_OK)->geometry();
    const QRect cancel = Control(info, DID_CANCEL)->geometry();
    const QSize size = info.widget->size();

    // Lower y in the template is lower on the screen.
    EXPECT_LT(label.top(), one.top());
    EXPECT_LT(one.top(), two.top());
    EXPECT_LT(two.top(), three.top());
    EXPECT_LT(three.top(), entry.top());
    EXPECT_LT(entry.top(), ok.top());
    // Buttons 3 units above the bottom edge, side by side.
    EXPECT_EQ(ok.top(), cancel.top());
    EXPECT_GT(size.height() - 1 - ok.bottom(), 0);
    EXPECT_LT(size.height() - 1 - ok.bottom(), ok.height());
    EXPECT_LT(ok.right(), cancel.left());
    // Radio buttons 10 units high, stacked 10 units apart, touch.
    EXPECT_EQ(two.top(), one.bottom() + 1);
    EXPECT_EQ(three.top(), two.bottom() + 1);
    EXPECT_EQ(one.left(), two.left());
    // Widths in proportion to their units: 120 is twice 60; 80 lies past 5 + 60.
    EXPECT_NEAR(two.width(), 2 * one.width(), 1);
    EXPECT_GT(four.left(), one.right());
    EXPECT_EQ(four.top(), one.top());

    return DID_OK;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), DID_OK);
}

TEST_F(DialogTest, DialogGrowsWithTheFont) {
  // Catches dialog units fixed in pixels, which would cut texts off with a
  // larger font.
  const QFont normal = QApplication::font();
  QSize sizes[2];
  for (int i = 0; i < 2; ++i) {
    QFont font = normal;
    font.setPointSizeF(normal.pointSizeF() * (i + 1));
    QApplication::setFont(font);
    PmSetModalHook([&sizes, i](ModalInfo& info) -> std::optional<ULONG> {
      sizes[i] = info.widget->size();
      return DID_OK;
    });
    DialogBox(IDD_T_FORM);
  }
  QApplication::setFont(normal);
  EXPECT_NEAR(double(sizes[1].width()) / sizes[0].width(), 2.0, 0.3);
  EXPECT_NEAR(double(sizes[1].height()) / sizes[0].height(), 2.0, 0.3);
}

TEST_F(DialogTest, EnterAndEscapeReachTheDialogProcedure) {
  // Catches Enter that misses the default button, Escape that ends the
  // dialog without asking its procedure, or a typed text read back wrong.
  const struct {
    const char* name;
    Qt::Key key;
    USHORT command;
    USHORT source;
  } cases[] = {
      {"Enter", Qt::Key_Return, DID_OK, CMDSRC_PUSHBUTTON},
      {"Escape", Qt::Key_Escape, DID_CANCEL, CMDSRC_OTHER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogLog.clear();
    std::string typed;
    dialogReact = [&typed](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
      if (msg != WM_COMMAND) return std::nullopt;
      char buffer[64];
      WinQueryWindowText(WinWindowFromID(hwnd, IDC_T_ENTRY), sizeof buffer, buffer);
      typed = buffer;
      WinDismissDlg(hwnd, 100 + SHORT1FROMMP(mp1));
      return MRFROMLONG(0);
    };
    PmSetModalHook([&c](ModalInfo& info) -> std::optional<ULONG> {
      TypeText(info, "Grüße");
      PressKey(info, c.key);
      return std::nullopt;
    });
    EXPECT_EQ(DialogBox(IDD_T_FORM), 100u + c.command);
    const std::vector<Message> commands = DialogMessages(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mp1 & 0xFFFF, c.command);
    EXPECT_EQ(commands[0].mp2 & 0xFFFF, c.source);
    EXPECT_EQ(typed, "Grüße");
  }
}

TEST_F(DialogTest, ProcedureDecidesWhetherCancelEndsTheDialog) {
  // Catches a dialog that closes on Escape, its Cancel button or the window
  // manager although its procedure did not dismiss it.
  dialogReact = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_COMMAND) return std::nullopt;
    if (SHORT1FROMMP(mp1) == DID_OK) WinDismissDlg(hwnd, DID_OK);
    return MRFROMLONG(0);
  };
  PmSetModalHook([this](ModalInfo& info) -> std::optional<ULONG> {
    PressKey(info, Qt::Key_Escape);
    EXPECT_FALSE(info.widget->close());
    Click(info, DID_CANCEL);
    PmProcessEvents();
    EXPECT_TRUE(info.widget->isVisible());
    EXPECT_EQ(DialogMessages(WM_COMMAND).size(), 3u);
    Click(info, DID_OK);
    return std::nullopt;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), DID_OK);
  for (const Message& m : DialogMessages(WM_COMMAND)) EXPECT_EQ(m.hwnd, dialogLog.front().hwnd);
}

TEST_F(DialogTest, FocusStartsOnTheFirstTabStopAndTabStopsOncePerRadioGroup) {
  // Catches first focus on a control without WS_TABSTOP, Tab stopping on
  // labels or on every radio button, a radio group that Tab skips (the
  // keyboard could not choose in it) or enters elsewhere than at its
  // checked button, or arrows that leave the radio buttons of a group.
  dialogReact = [](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_INITDLG) WinSendDlgItemMsg(hwnd, IDC_T_TWO, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    return std::nullopt;
  };
  PmSetModalHook([](ModalInfo& info) -> std::optional<ULONG> {
    QWidget* entry = Control(info, IDC_T_ENTRY);
    QWidget* ok = Control(info, DID_OK);
    QWidget* cancel = Control(info, DID_CANCEL);
    QWidget* two = Control(info, IDC_T_TWO);
    QWidget* three = Control(info, IDC_T_THREE);
    QWidget* four = Control(info, IDC_T_FOUR);
    EXPECT_EQ(info.widget->focusWidget(), entry);
    const struct {
      Qt::Key key;
      QWidget* next;
      const char* why;
    } steps[] = {
        {Qt::Key_Tab, ok, "the next tab stop"},
        {Qt::Key_Tab, cancel, "the next tab stop"},
        {Qt::Key_Tab, two, "the checked button of the first radio group"},
        {Qt::Key_Tab, four, "the first button of a group with none checked"},
        {Qt::Key_Tab, entry, "round to the first tab stop"},
        {Qt::Key_Backtab, four, "back into the last group"},
        {Qt::Key_Down, four, "the only radio button of its group"},
        {Qt::Key_Backtab, two, "back to the checked button"},
        {Qt::Key_Down, three, "the next radio button, now checked"},
        {Qt::Key_Backtab, cancel, "out of the group"},
        {Qt::Key_Tab, three, "the stop moved with the check"},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.why);
      QTest::keyClick(info.widget->focusWidget(), step.key);
      EXPECT_EQ(info.widget->focusWidget(), step.next);
    }
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(info.hwnd, IDC_T_ONE, BM_QUERYCHECKINDEX, MPVOID, MPVOID)), 2);
    return DID_CANCEL;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), DID_CANCEL);
}

TEST_F(DialogTest, AutoRadioButtonsKeepOneCheckedPerGroup) {
  // Catches radio buttons that all uncheck, groups that leak into each
  // other, or a check index counted from the wrong button.
  dialogReact = [](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_INITDLG) WinSendDlgItemMsg(hwnd, IDC_T_ONE, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    return std::nullopt;
  };
  PmSetModalHook([](ModalInfo& info) -> std::optional<ULONG> {
    const auto index = [&info](ULONG first) {
      return SHORT1FROMMR(WinSendDlgItemMsg(info.hwnd, first, BM_QUERYCHECKINDEX, MPVOID, MPVOID));
    };
    const auto checked = [&info](ULONG id) {
      return LONGFROMMR(WinSendDlgItemMsg(info.hwnd, id, BM_QUERYCHECK, MPVOID, MPVOID));
    };
    EXPECT_EQ(index(IDC_T_ONE), 0);
    const struct {
      ULONG clicked;
      USHORT firstGroupIndex;
    } steps[] = {
        {IDC_T_TWO, 1}, {IDC_T_TWO, 1}, {IDC_T_THREE, 2}, {IDC_T_FOUR, 2}, {IDC_T_ONE, 0},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.clicked);
      Click(info, step.clicked);
      EXPECT_EQ(index(IDC_T_ONE), step.firstGroupIndex);
      EXPECT_EQ(checked(IDC_T_ONE) + checked(IDC_T_TWO) + checked(IDC_T_THREE), 1u);
    }
    EXPECT_EQ(checked(IDC_T_FOUR), 1u);
    EXPECT_EQ(index(IDC_T_FOUR), 0);
    return DID_OK;
  });
  EXPECT_EQ(DialogBox(IDD_T_FORM), DID_OK);
}

TEST_F(DialogTest, CloseButtonOnlyWithASystemMenu) {
  // Catches a dialog that offers a close button its frame flags do not give.
  const struct {
    ULONG dialogId;
    bool closeButton;
  } cases[] = {{IDD_T_FORM, false}, {IDD_T_SYSMENU, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialogId);
    PmSetModalHook([&c](ModalInfo& info) -> std::optional<ULONG> {
      const Qt::WindowFlags flags = info.widget->windowFlags();
      EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton);
      EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
      EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
      return DID_OK;
    });
    EXPECT_EQ(DialogBox(c.dialogId), DID_OK);
  }
}

}  // namespace
