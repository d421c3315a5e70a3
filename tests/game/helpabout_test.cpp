// SPDX-License-Identifier: GPL-3.0-or-later
// The help and about boxes: their exact texts, and that they leave the
// match, the word table and the timers alone.
#include "appfixture.h"
#include "turnsteps.h"
#include "version.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr char HELP_TEXT[] =
    "\nLeider ist hier nur eine kurze Einführung zu lesen. Um spielen zu können, "
    "müssen Sie 'Laden' aus dem Menü 'Datei' wählen. Dort müssen Sie eine Datei "
    "auswählen. Dann kann es losgehen.\n\nMit Hilfe des Dialogs 'Optionen' können Sie "
    "noch wählen, ob Sie die Wörter per Zufall oder der Reihenfolge nach auswählen "
    "lassen wollen. Die Optionen werden nicht gespeichert.";

class HelpAboutTest : public AppFixture {
 protected:
  // Chooses an item of the menu bar as a user would, by its text.
  void ChooseMenuItem(const char* item) {
    QAction* a = FindAction(MenuBarOf(frame), item);
    ASSERT_NE(a, nullptr) << "no menu item " << item;
    a->trigger();
    PmProcessEvents();
  }
};

TEST_F(HelpAboutTest, HelpBoxShowsTheHelpTextWhateverSentIt) {
  // Catches a help text that differs by a byte, the wrong title or style,
  // or a WM_HELP that is ignored for some source.
  struct Source {
    const char* name;
    std::function<void()> send;
  };
  const Source sources[] = {
      {"menu item", [&] { ChooseMenuItem("&Allgemeines"); }},
      {"posted from the menu",
       [&] {
         WinPostMsg(client, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_MENU, FALSE));
         PmProcessEvents();
       }},
      {"posted from a key",
       [&] {
         WinPostMsg(client, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
         PmProcessEvents();
       }},
      {"sent from elsewhere",
       [&] { WinSendMsg(client, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_OTHER, FALSE)); }},
      {"F1 in the main window",
       [&] {
         ASSERT_TRUE(MakeActive(frame));
         QTest::keyClick(PmWidget(frame), Qt::Key_F1);
         PmProcessEvents();
       }},
  };
  for (const Source& source : sources) {
    ModalScript script;
    script.Box();
    source.send();
    ASSERT_EQ(script.seen().size(), 1u) << source.name;
    const SeenModal& box = script.seen()[0];
    EXPECT_EQ(box.kind, ModalKind::MessageBox) << source.name;
    EXPECT_EQ(box.text, HELP_TEXT) << source.name;
    EXPECT_EQ(box.title, "Hilfe") << source.name;
    EXPECT_EQ(box.style, MB_OK | MB_INFORMATION) << source.name;
  }
}

TEST_F(HelpAboutTest, F1InADialogShowsHelpOnTopAndTheDialogStaysAsItWas) {
  // Catches F1 ignored in a dialog, the help box opened behind it, or the
  // dialog ended or its typed text lost by it.
  Load(WriteTempFile("eins.dta", "Übersetze:|das Haus#house\r\n"));
  struct Case {
    const char* name;
    USHORT command;
    ULONG dialogId;
  };
  for (const Case& c :
       {Case{"question", IDM_PLAY, IDD_QUESTION}, Case{"options", IDM_OPTIONS, IDD_OPTIONS}}) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> dialog;
    bool boxOnTop = false;
    bool stayed = false;
    ModalScript script;
    script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
      EXPECT_EQ(info.dialogId, c.dialogId);
      dialog = info.widget;
      if (c.dialogId == IDD_QUESTION) TypeText(info, "hou");
      // Keys go to the dialog once it is the active window.
      QApplication::setActiveWindow(info.widget);
      EXPECT_TRUE(QTest::qWaitForWindowActive(info.widget));
      PressKey(info, Qt::Key_F1);
      PmProcessEvents();  // the help box comes and goes
      stayed =
          dialog->isVisible() && (c.dialogId != IDD_QUESTION || ControlText(info.hwnd, IDC_ANSWER) == "hou");
      return DID_OK;
    });
    script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
      boxOnTop = info.kind == ModalKind::MessageBox && info.text == HELP_TEXT &&
                 info.widget->parentWidget() == dialog;
      return MBID_OK;
    });
    Command(c.command);
    EXPECT_TRUE(boxOnTop);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(script.done());
  }
}

TEST_F(HelpAboutTest, AboutBoxNamesTheProgramAndItsVersion) {
  // Catches an about box with the wrong title or style, or one that does
  // not say which program and version is running.
  ModalScript script;
  script.Box();
  ChooseMenuItem("&Über...");
  ASSERT_EQ(script.seen().size(), 1u);
  const SeenModal& box = script.seen()[0];
  EXPECT_EQ(box.kind, ModalKind::MessageBox);
  EXPECT_EQ(box.title, "Über...");
  EXPECT_EQ(box.style, MB_OK | MB_INFORMATION);
  EXPECT_NE(box.text.find("Zebrolin"), std::string::npos) << box.text;
  EXPECT_NE(box.text.find(ZEBROLIN_VERSION), std::string::npos) << box.text;
}

TEST_F(HelpAboutTest, NeitherBoxTouchesTheMatchTheWordsOrTheTimers) {
  // Catches a help or about box that resets the match, empties the words,
  // draws a random number or stops the moving group.
  Load(WriteTempFile("ten.dta", NumberedEntries(10)));
  ModalScript script;
  script.Answer("a0");
  Command(IDM_PLAY);
  script.Then(AnswerShown(Reply::Wrong));
  Tick(5);
  match.playerScore = 2;
  match.computerScore = 5;
  PmFireTimer(client, TID_MOVE);
  ASSERT_TRUE(TimersRunning());

  const MatchState matchBefore = match;
  const ULONG randomBefore = randomState;
  const auto wordsBefore = std::make_unique<WordTable>(wordTable);
  script.Box().Box();
  WinSendMsg(client, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_MENU, FALSE));
  Command(IDM_ABOUT);
  ASSERT_EQ(script.seen().size(), 4u);
  EXPECT_EQ(script.seen()[2].title, "Hilfe");
  EXPECT_EQ(script.seen()[3].title, "Über...");

  EXPECT_EQ(std::memcmp(&match, &matchBefore, sizeof match), 0);
  EXPECT_EQ(randomState, randomBefore);
  EXPECT_EQ(std::memcmp(&wordTable, wordsBefore.get(), sizeof wordTable), 0);
  EXPECT_TRUE(PmTimerRunning(client, TID_MOVE));
  EXPECT_TRUE(PmTimerRunning(client, TID_TURN_END));
  EXPECT_TRUE(script.done());
}

}  // namespace
