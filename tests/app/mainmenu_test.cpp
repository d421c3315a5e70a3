// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar and keys: texts, ids, order and separators, the
// disabled play command, and what each choice and key starts.
#include "appfixture.h"
#include "menulines.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <string>

namespace {

class MainMenuTest : public AppFixture {
 protected:
  std::vector<QAction*> AllActions() const {
    std::vector<QAction*> all;
    for (QAction* a : MenuBarOf(frame)->actions()) {
      all.push_back(a);
      if (QMenu* sub = a->menu())
        for (QAction* item : sub->actions()) all.push_back(item);
    }
    return all;
  }

  QAction* Find(const char* text) const { return FindAction(MenuBarOf(frame), text); }

  bool SetDisabled(USHORT id, bool disabled) {
    return LONGFROMMR(WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                                 MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0))) != 0;
  }
};

// One line per modal that was shown: its kind, then its title.
std::vector<std::string> Shown(const ModalScript& script) {
  std::vector<std::string> lines;
  for (const SeenModal& m : script.seen()) {
    switch (m.kind) {
      case ModalKind::MessageBox: lines.push_back("box " + m.title); break;
      case ModalKind::Dialog: lines.push_back("dialog " + std::to_string(m.dialogId) + " " + m.title); break;
      case ModalKind::FileDialog: lines.push_back("file dialog " + m.title); break;
    }
  }
  return lines;
}

// Answers any modal: boxes with OK, dialogs with Cancel, the file dialog
// with a word file.
ModalScript::Step Dismiss(const std::string& wordFile) {
  return [wordFile](ModalInfo& info) -> std::optional<ULONG> {
    switch (info.kind) {
      case ModalKind::MessageBox: return MBID_OK;
      case ModalKind::FileDialog: info.fileName = wordFile; return DID_OK;
      default: return DID_CANCEL;
    }
  };
}

TEST_F(MainMenuTest, BarShowsTheMenuWithSpielenDisabled) {
  // Catches a changed text, order or mnemonic, a lost separator, or
  // "Spielen" or "Fehler üben" usable before a word file was read.
  const std::vector<std::string> shown = MenuLines(MenuBarOf(frame));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "0 &Datei [submenu]",
                       "1 &Laden\tF2",
                       "1 -",
                       "1 B&eenden\tAlt+F4",
                       "0 &Spielen [disabled]",
                       "0 &Fehler üben [disabled]",
                       "0 &Optionen",
                       "0 &Hilfe [submenu]",
                       "1 &Allgemeines",
                       "1 -",
                       "1 &Über...",
                   }));
}

TEST_F(MainMenuTest, EachIdNamesItsItem) {
  // Catches an item with the wrong id, which the load command could not
  // enable and whose choice would run another command.
  const struct {
    USHORT id;
    const char* text;
  } cases[] = {
      {IDM_FILE, "&Datei"},   {IDM_LOAD, "&Laden\tF2"},           {IDM_EXIT, "B&eenden\tAlt+F4"},
      {IDM_PLAY, "&Spielen"}, {IDM_PRACTICE, "&Fehler üben"},     {IDM_OPTIONS, "&Optionen"},
      {IDM_HELP, "&Hilfe"},   {IDM_HELP_GENERAL, "&Allgemeines"}, {IDM_ABOUT, "&Über..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Flip the item's attribute by id and see which item changed.
    const std::vector<QAction*> all = AllActions();
    std::vector<bool> before;
    for (QAction* a : all) before.push_back(a->isEnabled());
    QAction* item = Find(c.text);
    ASSERT_NE(item, nullptr);
    const bool wasEnabled = item->isEnabled();
    EXPECT_TRUE(SetDisabled(c.id, wasEnabled));
    std::vector<std::string> changed;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]->isEnabled() != before[i]) changed.push_back(MenuLineText(all[i]).toStdString());
    EXPECT_EQ(changed, std::vector<std::string>{c.text});
    SetDisabled(c.id, !wasEnabled);
  }
}

TEST_F(MainMenuTest, SetItemAttrEnablesSpielen) {
  // Catches the play command left disabled when the load command clears its
  // attribute by id.
  QAction* play = Find("&Spielen");
  ASSERT_NE(play, nullptr);
  EXPECT_FALSE(play->isEnabled());
  EXPECT_TRUE(SetDisabled(IDM_PLAY, false));
  EXPECT_TRUE(play->isEnabled());
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_PLAY, TRUE),
                                    MPFROMSHORT(MIA_DISABLED))),
            0);
}

TEST_F(MainMenuTest, ChoicesStartTheirCommands) {
  // Catches a menu item wired to the wrong command, WM_HELP lost, or the
  // disabled "Spielen" or "Fehler üben" still starting a question.
  const struct {
    const char* text;
    std::vector<std::string> shown;
  } cases[] = {
      {"&Spielen", {}},
      {"&Fehler üben", {}},
      {"&Laden\tF2", {"file dialog Lade Datei"}},
      {"&Optionen", {"dialog 200 Optionen"}},
      {"&Allgemeines", {"box Hilfe"}},
      {"&Über...", {"box Über..."}},
  };
  const std::string wordFile = WriteTempFile("choices.dta", "p|w#a\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ModalScript script;
    script.Then(Dismiss(wordFile)).Then(Dismiss(wordFile));
    QAction* action = Find(c.text);
    ASSERT_NE(action, nullptr);
    action->trigger();
    PmProcessEvents();
    EXPECT_EQ(Shown(script), c.shown);
  }
}

TEST_F(MainMenuTest, KeysStillActOnceAltHasGivenTheMenuBarTheFocus) {
  // Catches a key that two shortcuts share (the item's and the accelerator
  // table's), which Qt then takes as ambiguous and drops while the menu bar
  // has the focus.
  ASSERT_TRUE(MakeActive(frame));
  QWidget* frameWidget = PmWidget(frame);
  QTest::keyClick(frameWidget, Qt::Key_Alt);
  ASSERT_TRUE(MenuBarOf(frame)->hasFocus());
  ModalScript script;
  script.File(WriteTempFile("alt.dta", "p|w#a\r\n"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  PmProcessEvents();
  EXPECT_EQ(Shown(script), (std::vector<std::string>{"file dialog Lade Datei"}));
}

TEST_F(MainMenuTest, KeysLoadAndPlayOnlyOnceAFileWasRead) {
  // Catches F3 asking before a load, F2 not opening the file dialog, or F3
  // not asking once the load enabled "Spielen".
  ASSERT_TRUE(MakeActive(frame));
  QWidget* frameWidget = PmWidget(frame);
  {
    ModalScript script;
    QTest::keyClick(frameWidget, Qt::Key_F3);
    PmProcessEvents();
    EXPECT_TRUE(script.seen().empty());
  }
  {
    ModalScript script;
    script.File(WriteTempFile("keys.dta", "p|w#a\r\n"));
    QTest::keyClick(frameWidget, Qt::Key_F2);
    PmProcessEvents();
    EXPECT_EQ(Shown(script), (std::vector<std::string>{"file dialog Lade Datei"}));
    EXPECT_EQ(wordTable.count, 1);
    EXPECT_TRUE(Find("&Spielen")->isEnabled());
  }
  // Headless, no window manager hands the activation back once the file
  // dialog has gone.
  ASSERT_TRUE(MakeActive(frame));
  {
    ModalScript script;
    script.Then([](ModalInfo&) -> std::optional<ULONG> { return DID_OK; });
    QTest::keyClick(frameWidget, Qt::Key_F3);
    PmProcessEvents();
    EXPECT_EQ(Shown(script), (std::vector<std::string>{"dialog 100 Deine Aufgabe:"}));
  }
}

}  // namespace
