// The help and about boxes: their exact texts, and that they leave the
// match, the word table and the timers alone.
#include "appfixture.h"
#include "turnsteps.h"
#include "version.h"
#include "widgets.h"

#include <QAction>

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
