// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's menu bar and accelerator table, built from the test module's
// tables: texts, separators, attributes, and the messages choices send.
#include "layerfixture.h"
#include "menulines.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

class MenuTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = CreateFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_ACCELTABLE, &client);
    menu = WinWindowFromID(frame, FID_MENU);
    bar = MenuBarOf(frame);
    ASSERT_NE(bar, nullptr);
  }

  // The commands (or help requests) that reached the client since the last call.
  std::vector<std::string> Choices() {
    PmProcessEvents();
    std::vector<std::string> got;
    for (const Message& m : clientLog) {
      if (m.msg == WM_COMMAND) got.push_back("command " + std::to_string(m.mp1));
      if (m.msg == WM_HELP) got.push_back("help " + std::to_string(m.mp1));
      if (m.msg == WM_COMMAND || m.msg == WM_HELP) sources.push_back(USHORT(m.mp2 & 0xFFFF));
    }
    clientLog.clear();
    return got;
  }

  bool SetDisabled(USHORT id, bool includeSubmenus, bool disabled) {
    return LONGFROMMR(WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(id, includeSubmenus),
                                 MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0))) != 0;
  }

  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
  HWND menu = NULLHANDLE;
  QMenuBar* bar = nullptr;
  std::vector<USHORT> sources;
};

TEST_F(MenuTest, BarFollowsTheTable) {
  // Catches a wrong mnemonic or shortcut text, a lost separator or plain bar
  // item, items in the wrong submenu, or a start attribute ignored.
  const std::vector<std::string> shown = MenuLines(bar);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "0 &Datei [submenu]",
                       "1 &Neu\tF5",
                       "1 -",
                       "1 &Gesperrt\tF2 [disabled]",
                       "1 &Hilfe",
                       "0 &Direkt",
                       "0 &Aus [disabled]",
                       "0 Mehr && &mehr [submenu]",
                       "1 Ü&ber...",
                       "1 &Tief [disabled]",
                   }));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 4u);
}

TEST_F(MenuTest, ChoicesReachTheClientAsCommandsOrHelp) {
  // Catches a choice that sends the wrong id, WM_COMMAND for a help item, or
  // a disabled item that can still be chosen.
  const struct {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {"&Neu\tF5", {"command 101"}},
      {"&Direkt", {"command 110"}},
      {"Ü&ber...", {"command 121"}},
      {"&Hilfe", {"help 103"}},
      {"&Gesperrt\tF2", {}},
      {"&Aus", {}},
      {"&Tief", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QAction* action = FindAction(bar, c.text);
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(Choices(), c.expected);
  }
  for (USHORT source : sources) EXPECT_EQ(source, CMDSRC_MENU);
}

TEST_F(MenuTest, SetItemAttrChangesDisabledById) {
  // Catches an attribute change that misses items in submenus, or reaches
  // them although the caller left submenus out.
  const struct {
    USHORT id;
    bool includeSubmenus;
    bool found;
    const char* text;
  } cases[] = {
      {IDM_T_OFF, false, true, "&Aus"},
      {IDM_T_LOCKED, false, false, "&Gesperrt\tF2"},
      {IDM_T_LOCKED, true, true, "&Gesperrt\tF2"},
      {IDM_T_DEEP, true, true, "&Tief"},
      {999, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(SetDisabled(c.id, c.includeSubmenus, false), c.found);
    if (!c.text) continue;
    EXPECT_EQ(FindAction(bar, c.text)->isEnabled(), c.found);
    const USHORT attr =
        SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(c.id, TRUE), MPFROMSHORT(MIA_DISABLED)));
    EXPECT_EQ(attr, c.found ? 0 : MIA_DISABLED);
  }

  // Enabled by id, the item can be chosen; disabled again, it cannot.
  FindAction(bar, "&Gesperrt\tF2")->trigger();
  EXPECT_EQ(Choices(), (std::vector<std::string>{"command 102"}));
  EXPECT_TRUE(SetDisabled(IDM_T_LOCKED, true, true));
  FindAction(bar, "&Gesperrt\tF2")->trigger();
  EXPECT_TRUE(Choices().empty());
}

TEST_F(MenuTest, AcceleratorsSendTheirCommandsUnlessTheItemIsDisabled) {
  // Catches a key mapped to the wrong command, a modifier ignored, or the
  // key of a disabled item still working.
  ShowActive(frame);
  QWidget* frameWidget = PmWidget(frame);
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> expected;
  } cases[] = {
      {"F5", Qt::Key_F5, Qt::NoModifier, {"command 101"}},
      {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, {"command 110"}},
      {"F3 without an item", Qt::Key_F3, Qt::NoModifier, {"command 130"}},
      {"F2 of a disabled item", Qt::Key_F2, Qt::NoModifier, {}},
      {"Alt+F4 of a disabled bar item", Qt::Key_F4, Qt::AltModifier, {}},
      {"Shift+F1 of a disabled item deep down", Qt::Key_F1, Qt::ShiftModifier, {}},
      {"Q without Ctrl", Qt::Key_Q, Qt::NoModifier, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(frameWidget, c.key, c.modifiers);
    EXPECT_EQ(Choices(), c.expected);
  }
  for (USHORT source : sources) EXPECT_EQ(source, CMDSRC_ACCELERATOR);

  SetDisabled(IDM_T_LOCKED, true, false);
  QTest::keyClick(frameWidget, Qt::Key_F2);
  EXPECT_EQ(Choices(), (std::vector<std::string>{"command 102"}));
}

}  // namespace
