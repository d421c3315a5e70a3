// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told of the main window, its menu items and the
// playfield, whose scores are painted.
#include "appfixture.h"
#include "widgets.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

class AccessTest : public AppFixture {
 protected:
  // The texts as assistive tools ask for them.
  std::string Text(QAccessible::Text kind) const {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PmWidget(client));
    return face ? face->text(kind).toStdString() : "(no interface)";
  }
};

TEST_F(AccessTest, ClientWindowIsNamedAndDescribesBothScores) {
  // Catches a playfield that tells a screen reader nothing of the match.
  EXPECT_EQ(Text(QAccessible::Name), "Spielfeld");
  EXPECT_EQ(Text(QAccessible::Description), "Computer: 0, Spieler: 0");
}

TEST_F(AccessTest, DescriptionFollowsEveryScoreChange) {
  // Catches a description that lags behind the scores, or is cut short as
  // the painted labels are.
  struct Case {
    LONG computer, player;
    const char* description;
  };
  const Case cases[] = {
      {1, 2, "Computer: 1, Spieler: 2"},
      {123456789, 0, "Computer: 123456789, Spieler: 0"},
      {0, 0, "Computer: 0, Spieler: 0"},
  };
  for (const Case& c : cases) {
    match.computerScore = c.computer;
    match.playerScore = c.player;
    RepaintAll();
    EXPECT_EQ(Text(QAccessible::Description), c.description);
  }
}

TEST_F(AccessTest, GoalUpdatesTheDescription) {
  // Catches a description updated by some paths of the game but not by a
  // goal scored during a turn.
  Load(WriteTempFile("one.dta", "p0|w0#a0\r\n"));
  ModalScript script;
  script.Answer("x").Answer("x").Box().Answer("x");
  Command(IDM_PLAY);
  // Two wrong answers of five ticks each pass the computer's goal line.
  Tick(5);
  Tick(5);
  ASSERT_TRUE(script.done());
  PmProcessEvents();
  // The last answer was wrong: the right one is told too.
  EXPECT_EQ(Text(QAccessible::Description), "Computer: 1, Spieler: 0. Richtig war: w0 → a0");
}

TEST_F(AccessTest, MainWindowIsAFrameNamedZebrolin) {
  // Catches the main window announced as a plain filler, or without its
  // title, so that a screen reader does not say which window has come up.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PmWidget(frame));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Window);
  EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Zebrolin");
}

// A menu item's key binding as Qt's AT-SPI bridge reports it: the key
// bindings of its action, else its accelerator text.
std::string KeyBinding(QAccessibleInterface* item) {
  QStringList keys;
  if (QAccessibleActionInterface* actions = item->actionInterface())
    keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
  if (keys.isEmpty()) keys.append(item->text(QAccessible::Accelerator));
  return keys.join(u';').toStdString();
}

TEST_F(AccessTest, MenuItemsAreNamedWithoutTheirKeyWhichIsTheirKeyBinding) {
  // Catches "Laden\tF2" read aloud as the item's name ("Laden Tab F2"),
  // or the key lost to the screen reader.
  struct Item {
    const char* menu;
    const char* name;
    const char* keys;
  };
  const Item items[] = {
      {"&Datei", "Laden", "F2"},
      {"&Datei", "Beenden", "Alt+F4"},
      {"&Hilfe", "Allgemeines", "Alt+A"},  // an item without a key: its mnemonic
  };
  QMenuBar* bar = MenuBarOf(frame);
  ASSERT_NE(bar, nullptr);
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    QAction* menuAction = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == QString::fromUtf8(item.menu)) menuAction = a;
    ASSERT_TRUE(menuAction && menuAction->menu());
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(menuAction->menu());
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* found = nullptr;
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* child = menu->child(i);
      if (child && child->text(QAccessible::Name) == QString::fromUtf8(item.name)) found = child;
    }
    ASSERT_NE(found, nullptr) << "no item named " << item.name;
    EXPECT_EQ(found->role(), QAccessible::MenuItem);
    EXPECT_EQ(KeyBinding(found), item.keys);
  }
}

}  // namespace
