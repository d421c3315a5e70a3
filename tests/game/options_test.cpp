// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: template 200, the check it starts with, and what "Ok"
// and "Abbruch" do to the mode and the match.
#include "appfixture.h"
#include "turnsteps.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace {

class OptionsTest : public AppFixture {
 protected:
  // A match under way: scores, a moved group and a later entry next.
  void StartAMatch() {
    Load(WriteTempFile("ten.dta", NumberedEntries(10)));
    match.playerScore = 2;
    match.computerScore = 1;
    match.playPos = POINTL{142, KICK_OFF.y};
    match.currentIndex = 5;
  }
};

bool Checked(const ModalInfo& info, ULONG id) {
  return LONGFROMMR(WinSendMsg(WinWindowFromID(info.hwnd, id), BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
}

// One use of the options dialog: the controls to click in turn, and which
// radio button was checked when it opened.
struct OptionsRun {
  std::vector<ULONG> clicks;
  bool randomCheckedAtStart = false;
  bool fileCheckedAtStart = false;
};

ModalScript::Step UseOptions(OptionsRun& run) {
  return [&run](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.dialogId, IDD_OPTIONS);
    run.randomCheckedAtStart = Checked(info, IDC_ORDER_RANDOM);
    run.fileCheckedAtStart = Checked(info, IDC_ORDER_FILE);
    for (ULONG id : run.clicks) Click(info, id);
    return std::nullopt;
  };
}

TEST_F(OptionsTest, DialogShowsTemplate200WithRandomCheckedAndFocusOnOk) {
  // Catches a dialog from the wrong template, the wrong button checked at
  // the first opening, or the focus left on a radio button.
  bool checked = false;
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::Dialog);
    EXPECT_EQ(info.dialogId, IDD_OPTIONS);
    EXPECT_EQ(info.title, "Optionen");
    EXPECT_EQ(ControlText(info.hwnd, IDC_OPTIONS_LABEL), "Auswahl der Wörter:");
    EXPECT_EQ(ControlText(info.hwnd, IDC_ORDER_RANDOM), "per Zufall");
    EXPECT_EQ(ControlText(info.hwnd, IDC_ORDER_FILE), "der Reihenfolge der Datei nach");
    EXPECT_EQ(ControlText(info.hwnd, DID_OK), "~Ok");
    EXPECT_EQ(ControlText(info.hwnd, DID_CANCEL), "~Abbruch");
    EXPECT_NE(qobject_cast<QRadioButton*>(Control(info, IDC_ORDER_RANDOM)), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(Control(info, IDC_ORDER_FILE)), nullptr);
    auto* ok = qobject_cast<QPushButton*>(Control(info, DID_OK));
    EXPECT_NE(ok, nullptr);
    EXPECT_TRUE(ok && ok->isDefault());

    EXPECT_TRUE(Checked(info, IDC_ORDER_RANDOM));
    EXPECT_FALSE(Checked(info, IDC_ORDER_FILE));
    EXPECT_EQ(info.widget->focusWidget(), ok);
    PmProcessEvents();  // once the dialog is the active window, keys go there
    EXPECT_EQ(QApplication::focusWidget(), ok);
    EXPECT_FALSE(info.widget->windowFlags() & Qt::WindowCloseButtonHint);
    checked = true;
    Click(info, DID_CANCEL);
    return std::nullopt;
  });
  Command(IDM_OPTIONS);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(script.done());
}

TEST_F(OptionsTest, OkWithoutAChangeRestartsTheMatch) {
  // Catches an "Ok" that restarts only when the mode changed, or a restart
  // that keeps part of the match.
  StartAMatch();
  OptionsRun run{{DID_OK}};
  std::vector<std::string> prompts;
  ModalScript script;
  script.Then(UseOptions(run));
  Command(IDM_OPTIONS);
  EXPECT_EQ(match.mode, MODE_RANDOM);
  EXPECT_EQ(match.playerScore, 0);
  EXPECT_EQ(match.computerScore, 0);
  EXPECT_EQ(match.playPos.x, KICK_OFF.x);
  EXPECT_EQ(match.playPos.y, KICK_OFF.y);

  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  EXPECT_EQ(prompts, std::vector<std::string>{"p0"});
  EXPECT_TRUE(script.done());
}

TEST_F(OptionsTest, AbbruchLeavesModeAndMatchAloneWhateverWasClicked) {
  // Catches a cancelled dialog that still takes the clicked mode or
  // restarts the match.
  struct Case {
    LONG mode;
    ULONG clicked;
  };
  const Case cases[] = {{MODE_RANDOM, IDC_ORDER_FILE}, {MODE_IN_ORDER, IDC_ORDER_RANDOM}};
  StartAMatch();
  for (const Case& c : cases) {
    match.mode = c.mode;
    const MatchState before = match;
    bool clickedWasChecked = false;
    ModalScript script;
    script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
      Click(info, c.clicked);
      clickedWasChecked = Checked(info, c.clicked);
      Click(info, DID_CANCEL);
      return std::nullopt;
    });
    Command(IDM_OPTIONS);
    EXPECT_TRUE(clickedWasChecked) << "the click did not reach the button";
    EXPECT_EQ(match.mode, c.mode);
    EXPECT_EQ(match.playerScore, before.playerScore);
    EXPECT_EQ(match.computerScore, before.computerScore);
    EXPECT_EQ(match.playPos.x, before.playPos.x);
    EXPECT_EQ(match.currentIndex, before.currentIndex);
    EXPECT_TRUE(script.done());
  }
}

TEST_F(OptionsTest, OkAfterChoosingFileOrderAsksTheEntriesInOrder) {
  // Catches the radio buttons' places in the group swapped, or a mode that
  // the next opening does not show.
  StartAMatch();
  OptionsRun toFileOrder{{IDC_ORDER_FILE, DID_OK}};
  ModalScript script;
  script.Then(UseOptions(toFileOrder));
  Command(IDM_OPTIONS);
  EXPECT_EQ(match.mode, MODE_IN_ORDER);

  std::vector<std::string> prompts;
  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  script.Then(AnswerShown(Reply::Wrong, &prompts));
  Tick(5);
  script.Then(AnswerShown(Reply::Right, &prompts));
  Tick(5);
  EXPECT_EQ(prompts, (std::vector<std::string>{"p0", "p1", "p2"}));

  OptionsRun backToRandom{{IDC_ORDER_RANDOM, DID_OK}};
  script.Then(UseOptions(backToRandom));
  Command(IDM_OPTIONS);
  EXPECT_TRUE(backToRandom.fileCheckedAtStart);
  EXPECT_FALSE(backToRandom.randomCheckedAtStart);
  EXPECT_EQ(match.mode, MODE_RANDOM);
  EXPECT_TRUE(script.done());
}

TEST_F(OptionsTest, ArrowKeysMoveTheCheckWithinTheRadioGroup) {
  // Catches radio buttons that are not one group, so that arrows leave the
  // check where it was or check both.
  bool downChecksFile = false;
  bool upChecksRandom = false;
  bool onlyOneChecked = true;
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    // Keys go to the active window: let the dialog become it first.
    PmProcessEvents();
    Click(info, IDC_ORDER_RANDOM);
    QTest::keyClick(info.widget->focusWidget(), Qt::Key_Down);
    downChecksFile =
        Checked(info, IDC_ORDER_FILE) && info.widget->focusWidget() == Control(info, IDC_ORDER_FILE);
    onlyOneChecked = onlyOneChecked && !Checked(info, IDC_ORDER_RANDOM);
    QTest::keyClick(info.widget->focusWidget(), Qt::Key_Up);
    upChecksRandom = Checked(info, IDC_ORDER_RANDOM);
    onlyOneChecked = onlyOneChecked && !Checked(info, IDC_ORDER_FILE);
    QTest::keyClick(info.widget->focusWidget(), Qt::Key_Down);
    Click(info, DID_OK);
    return std::nullopt;
  });
  Command(IDM_OPTIONS);
  EXPECT_TRUE(downChecksFile);
  EXPECT_TRUE(upChecksRandom);
  EXPECT_TRUE(onlyOneChecked);
  EXPECT_EQ(match.mode, MODE_IN_ORDER);
  EXPECT_TRUE(script.done());
}

// The radio buttons carry no WS_TABSTOP in the template, yet Tab stops once
// at their group, on the checked one; from there the arrows go round the
// two buttons and check each, as on every desktop.
TEST_F(OptionsTest, KeyboardChoosesTheOrderWithTabAndArrows) {
  // Catches a mode that only the mouse can choose (Tab and Shift+Tab that
  // skip the radio buttons or land on the unchecked one, arrows that leave
  // them for "Ok" or leave the check behind), first focus taken from "Ok",
  // or Enter and Escape that no longer end the dialog from a radio button.
  struct Case {
    const char* name;
    LONG mode;
    Qt::Key ending;
    LONG modeAfter;
  };
  const Case cases[] = {
      {"random, then Enter", MODE_RANDOM, Qt::Key_Return, MODE_IN_ORDER},
      {"in order, then Enter", MODE_IN_ORDER, Qt::Key_Return, MODE_RANDOM},
      {"random, then Escape", MODE_RANDOM, Qt::Key_Escape, MODE_RANDOM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAMatch();
    match.mode = c.mode;
    ModalScript script;
    script.Then([&c](ModalInfo& info) -> std::optional<ULONG> {
      PmProcessEvents();  // keys go to the active window
      QWidget* ok = Control(info, DID_OK);
      QWidget* cancel = Control(info, DID_CANCEL);
      QWidget* random = Control(info, IDC_ORDER_RANDOM);
      QWidget* file = Control(info, IDC_ORDER_FILE);
      QWidget* first = c.mode == MODE_RANDOM ? random : file;
      QWidget* other = c.mode == MODE_RANDOM ? file : random;
      EXPECT_EQ(QApplication::focusWidget(), ok);
      const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus;  // and, for a radio button, the checked one
        const char* why;
      } steps[] = {
          {Qt::Key_Tab, Qt::NoModifier, cancel, "the next tab stop"},
          {Qt::Key_Tab, Qt::NoModifier, first, "the group, at its checked button"},
          {Qt::Key_Down, Qt::NoModifier, other, "the other button, checked"},
          {Qt::Key_Down, Qt::NoModifier, first, "round the two, not on to \"Ok\""},
          {Qt::Key_Up, Qt::NoModifier, other, "back round"},
          {Qt::Key_Tab, Qt::NoModifier, ok, "out of the group"},
          {Qt::Key_Backtab, Qt::ShiftModifier, other, "Shift+Tab: back at the checked button"},
      };
      for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        if (step.focus == random || step.focus == file) {
          EXPECT_TRUE(Checked(info, step.focus == random ? IDC_ORDER_RANDOM : IDC_ORDER_FILE));
          EXPECT_FALSE(Checked(info, step.focus == random ? IDC_ORDER_FILE : IDC_ORDER_RANDOM));
        }
      }
      QTest::keyClick(QApplication::focusWidget(), c.ending);
      PmProcessEvents();
      if (!info.widget->isVisible()) return std::nullopt;
      ADD_FAILURE() << "the key did not end the dialog";
      return DID_CANCEL;
    });
    Command(IDM_OPTIONS);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(match.mode, c.modeAfter);
    // "Ok" restarts the match; "Abbruch" leaves it as it was.
    EXPECT_EQ(match.playerScore, c.ending == Qt::Key_Return ? 0 : 2);
  }
}

}  // namespace
