// SPDX-License-Identifier: GPL-3.0-or-later
// Whole turns through the client window procedure and the real dialogs:
// movement, goals, the choice of the next entry, and the real timers.
#include "appfixture.h"
#include "firstpicks.h"
#include "turnsteps.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// One entry: in random mode every turn asks it again, so the answer is known.
const std::string ONE_ENTRY = NumberedEntries(1);
constexpr char RIGHT[] = "a0";
constexpr PCSZ USER_GOAL_TEXT = "Du hast es geschafft ein Tor zu schießen!!";
constexpr PCSZ COMPUTER_GOAL_TEXT = "Der Computer hat ein Tor erzielt!";

class TurnTest : public AppFixture {
 protected:
  // Delivers one turn's move ticks and its end, which opens the next
  // question from inside (the script must answer it).
  void Turn(int moveTicks) {
    ASSERT_TRUE(PmTimerRunning(client, TID_MOVE) && PmTimerRunning(client, TID_TURN_END));
    Tick(moveTicks);
  }

  // A lower-left rectangle of the client in Qt's coordinates.
  QRect ClientRect(LONG left, LONG bottom, LONG right, LONG top) const {
    return QRect(left, PmWidget(client)->height() - top, right - left, top - bottom);
  }
};

// The goal box as the turn end shows it, checked against the state the goal
// leaves behind.
ModalScript::Step GoalBox(PCSZ text, LONG playerScore, LONG computerScore) {
  return [=](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::MessageBox);
    EXPECT_EQ(info.text, text);
    EXPECT_EQ(info.title, "");
    EXPECT_EQ(info.style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(match.playerScore, playerScore);
    EXPECT_EQ(match.computerScore, computerScore);
    EXPECT_EQ(match.playPos.x, KICK_OFF.x);
    EXPECT_EQ(match.playPos.y, KICK_OFF.y);
    return MBID_OK;
  };
}

TEST_F(TurnTest, EachMoveTickShiftsTheGroupTenPixels) {
  // Catches sub-steps other than 0..4, a wrong direction, or a y that moves.
  struct Case {
    Reply reply;
    LONG x[5];  // after each tick of one turn from the kick-off point
  };
  const Case cases[] = {
      {Reply::Right, {192, 182, 172, 162, 152}},
      {Reply::Wrong, {212, 222, 232, 242, 252}},
  };
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  for (const Case& c : cases) {
    match.playPos = KICK_OFF;
    ModalScript script;
    script.Then(AnswerShown(c.reply));
    Command(IDM_PLAY);
    ASSERT_TRUE(script.done());
    for (int tick = 0; tick < 5; ++tick) {
      ASSERT_TRUE(PmFireTimer(client, TID_MOVE));
      EXPECT_EQ(match.playPos.x, c.x[tick]) << "tick " << tick;
      EXPECT_EQ(match.playPos.y, KICK_OFF.y);
    }
  }
}

TEST_F(TurnTest, MoveTicksEvery200MsAndTheTurnEndsAfterOneSecond) {
  // Catches turn timers started with other periods: with ticks of 250 ms
  // only four fall in a turn, and the computer needs three wrong answers to
  // score instead of two.
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  ModalScript script;
  script.Answer(RIGHT);
  Command(IDM_PLAY);
  EXPECT_EQ(PmTimerPeriod(client, TID_MOVE), 200u);
  EXPECT_EQ(PmTimerPeriod(client, TID_TURN_END), 1000u);
  // The next turn starts both again, at the same periods.
  script.Answer(RIGHT);
  Turn(5);
  EXPECT_EQ(PmTimerPeriod(client, TID_MOVE), 200u);
  EXPECT_EQ(PmTimerPeriod(client, TID_TURN_END), 1000u);
  EXPECT_TRUE(script.done());
}

struct GoalCase {
  const char* name;
  Reply reply;
  int ticksPerTurn;
  int turns;
  int goalsFor;  // +1 user, -1 computer, 0 none
  LONG xAfter;   // where the group stands when no goal was scored
};

void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class GoalTest : public TurnTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTest, TurnsInARowFromKickOff) {
  // Catches goal lines at the wrong place or compared the wrong way, a goal
  // that touches the other side's score, or a group left where it scored.
  const GoalCase& c = GetParam();
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  match.playerScore = 3;
  match.computerScore = 4;
  ModalScript script;
  script.Then(AnswerShown(c.reply));
  Command(IDM_PLAY);
  for (int turn = 1; turn <= c.turns; ++turn) {
    if (turn == c.turns && c.goalsFor > 0) script.Then(GoalBox(USER_GOAL_TEXT, 4, 4));
    if (turn == c.turns && c.goalsFor < 0) script.Then(GoalBox(COMPUTER_GOAL_TEXT, 3, 5));
    script.Then(AnswerShown(c.reply));
    Turn(c.ticksPerTurn);
  }
  EXPECT_TRUE(script.done());
  EXPECT_EQ(match.playerScore, c.goalsFor > 0 ? 4 : 3);
  EXPECT_EQ(match.computerScore, c.goalsFor < 0 ? 5 : 4);
  EXPECT_EQ(match.playPos.x, c.goalsFor ? KICK_OFF.x : c.xAfter);
}

INSTANTIATE_TEST_SUITE_P(Turn, GoalTest,
                         testing::Values(GoalCase{"TwoRight", Reply::Right, 5, 2, 0, 102},
                                         GoalCase{"ThreeRight", Reply::Right, 5, 3, +1, 0},
                                         GoalCase{"ThreeRightOfFourTicks", Reply::Right, 4, 3, +1, 0},
                                         GoalCase{"TwoWrong", Reply::Wrong, 5, 2, -1, 0},
                                         GoalCase{"TwoWrongOfFourTicks", Reply::Wrong, 4, 2, 0, 282},
                                         GoalCase{"ThreeWrongOfFourTicks", Reply::Wrong, 4, 3, -1, 0}),
                         [](const testing::TestParamInfo<GoalCase>& p) { return std::string(p.param.name); });

TEST_F(TurnTest, GoalLinesLieBetweenTheirExactPixels) {
  // Catches a goal line off by one pixel or compared with <= instead of <.
  struct Case {
    LONG x;        // where the group stands at the turn end
    int goalsFor;  // +1 user, -1 computer, 0 none
  };
  const Case cases[] = {{87, +1}, {88, 0}, {288, 0}, {289, -1}};
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  ModalScript script;
  script.Answer(RIGHT);
  Command(IDM_PLAY);
  for (const Case& c : cases) {
    match.playerScore = 0;
    match.computerScore = 0;
    match.playPos.x = c.x;
    if (c.goalsFor > 0) script.Then(GoalBox(USER_GOAL_TEXT, 1, 0));
    if (c.goalsFor < 0) script.Then(GoalBox(COMPUTER_GOAL_TEXT, 0, 1));
    script.Answer(RIGHT);
    ASSERT_TRUE(PmFireTimer(client, TID_TURN_END));
    EXPECT_EQ(match.playerScore, c.goalsFor > 0 ? 1 : 0) << "x " << c.x;
    EXPECT_EQ(match.computerScore, c.goalsFor < 0 ? 1 : 0) << "x " << c.x;
    EXPECT_EQ(match.playPos.x, c.goalsFor ? KICK_OFF.x : c.x) << "x " << c.x;
  }
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, RightAnswerAfterAWrongOneMovesBack) {
  // Catches a direction taken from an older answer than the latest one.
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  ModalScript script;
  script.Answer("nein");
  Command(IDM_PLAY);
  script.Answer(RIGHT);
  Turn(5);
  EXPECT_EQ(match.playPos.x, 252);
  ASSERT_TRUE(PmFireTimer(client, TID_MOVE));
  EXPECT_EQ(match.playPos.x, 242);
  for (int i = 0; i < 4; ++i) PmFireTimer(client, TID_MOVE);
  EXPECT_EQ(match.playPos.x, 202);
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, MoveTickRepaintsAroundTheGroupsOldAndNewPlace) {
  // Catches a repaint box that leaves a trail of the group behind, or one
  // that misses where it now stands.
  struct Case {
    Reply reply;
    LONG xAfter;
    RECTL painted;  // lower left: the union of the five sub-step boxes
  };
  const Case cases[] = {
      {Reply::Right, 192, {186, 151, 287, 176}},
      {Reply::Wrong, 212, {197, 151, 293, 176}},
  };
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  PaintRecorder paints(PmWidget(client));
  for (const Case& c : cases) {
    match.playPos = KICK_OFF;
    ModalScript script;
    script.Then(AnswerShown(c.reply));
    Command(IDM_PLAY);
    PmProcessEvents();
    paints.Clear();
    ASSERT_TRUE(PmFireTimer(client, TID_MOVE));
    PmProcessEvents();
    ASSERT_EQ(match.playPos.x, c.xAfter);
    const RECTL& p = c.painted;
    EXPECT_EQ(paints.region().boundingRect(), ClientRect(p.xLeft, p.yBottom, p.xRight, p.yTop));
    // The figures are 7-pixel strokes with round ends, 70 pixels apart.
    for (LONG x : {KICK_OFF.x, c.xAfter}) {
      const QRegion group(ClientRect(x - 4, KICK_OFF.y - 4, x + 74, KICK_OFF.y + 19));
      EXPECT_TRUE(group.subtracted(paints.region()).isEmpty()) << "group at x " << x;
    }
  }
}

TEST_F(TurnTest, GoalRepaintsTheWholeWindowBeforeItsBox) {
  // Catches a goal box shown over a pitch that still has the group at the
  // goal line and the old score.
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  PaintRecorder paints(PmWidget(client));
  const QRegion whole(PmWidget(client)->rect());
  auto paintedWhole = [&] {
    PmProcessEvents();
    return whole.subtracted(paints.region()).isEmpty();
  };
  bool wholeAtPlainTurnEnd = true;
  bool wholeAtGoal = false;
  ModalScript script;
  script.Answer(RIGHT);
  Command(IDM_PLAY);
  for (int turn = 1; turn <= 3; ++turn) {
    for (int i = 0; i < 5; ++i) PmFireTimer(client, TID_MOVE);
    PmProcessEvents();
    paints.Clear();
    if (turn < 3) {
      script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
        wholeAtPlainTurnEnd = paintedWhole();
        TypeText(info, RIGHT);
        PressKey(info, Qt::Key_Return);
        return std::nullopt;
      });
    } else {
      script.Then([&](ModalInfo&) -> std::optional<ULONG> {
        wholeAtGoal = paintedWhole();
        return MBID_OK;
      });
      script.Answer(RIGHT);
    }
    ASSERT_TRUE(PmFireTimer(client, TID_TURN_END));
  }
  // Without a goal the turn end repaints nothing itself; else the check
  // below would prove nothing.
  EXPECT_FALSE(wholeAtPlainTurnEnd);
  EXPECT_TRUE(wholeAtGoal);
  EXPECT_EQ(match.playerScore, 1);
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, InOrderMatchAsksEachEntryThenEndsAndStartsOver) {
  // Catches an in-order match that skips or repeats an entry, does not end
  // after the last one, or does not start over from entry 0 and 0:0.
  Load(WriteTempFile("three.dta", NumberedEntries(3)));
  match.mode = MODE_IN_ORDER;
  std::vector<std::string> prompts;
  ModalScript script;
  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  script.Then(AnswerShown(Reply::Right, &prompts));
  Turn(5);
  script.Then(AnswerShown(Reply::Right, &prompts));
  Turn(5);
  // Three right answers: the user's goal comes before the end of the match.
  script.Then(GoalBox(USER_GOAL_TEXT, 1, 0));
  script.Box();
  Turn(5);
  EXPECT_EQ(prompts, (std::vector<std::string>{"p0", "p1", "p2"}));
  ASSERT_EQ(script.seen().size(), 5u);
  const SeenModal& end = script.seen().back();
  EXPECT_EQ(end.title, "Spiel ist vorbei!!!");
  EXPECT_EQ(end.text, "\nDer Spielstand war: Spieler 1 - Computer 0");
  EXPECT_EQ(end.style, MB_OK | MB_INFORMATION);
  EXPECT_FALSE(TimersRunning());
  EXPECT_EQ(match.playerScore, 0);
  EXPECT_EQ(match.currentIndex, 0);
  EXPECT_EQ(match.playPos.x, KICK_OFF.x);

  LONG scoresAtRestart = -1;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    scoresAtRestart = match.playerScore + match.computerScore;
    return AnswerShown(Reply::Right, &prompts)(info);
  });
  Command(IDM_PLAY);
  EXPECT_EQ(prompts.back(), "p0");
  EXPECT_EQ(scoresAtRestart, 0);
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, RandomMatchDrawsTheSameEntriesEveryRun) {
  // Catches a generator seeded from the clock, a different formula, or a
  // first question other than entry 0.
  Load(WriteTempFile("ten.dta", NumberedEntries(10)));
  std::vector<std::string> prompts;
  ModalScript script;
  script.Then(AnswerShown(Reply::Wrong, &prompts));
  Command(IDM_PLAY);
  for (int turn = 0; turn < 5; ++turn) {
    // Wrong and right in turn, so that no goal interrupts.
    script.Then(AnswerShown(turn % 2 ? Reply::Wrong : Reply::Right, &prompts));
    Turn(5);
  }
  std::vector<std::string> expected = {"p0"};
  for (LONG pick : FIRST_PICKS_OF_TEN) expected.push_back("p" + std::to_string(pick));
  EXPECT_EQ(prompts, expected);
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, RandomMatchWithOneEntryAsksItForever) {
  // Catches a random draw that leaves a one-entry table, or a random match
  // that ends by itself.
  Load(WriteTempFile("one.dta", NumberedEntries(1)));
  std::vector<std::string> prompts;
  ModalScript script;
  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  for (int turn = 0; turn < 8; ++turn) {
    script.Then(AnswerShown(turn % 2 ? Reply::Right : Reply::Wrong, &prompts));
    Turn(5);
  }
  EXPECT_EQ(prompts, std::vector<std::string>(9, "p0"));
  EXPECT_TRUE(TimersRunning());
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, PlayDuringTheMovingSecondOpensASecondQuestionOnTop) {
  // Catches a crash or an index out of the table when "Spielen" is chosen
  // while the group moves and the turn end then asks on top of it.
  Load(WriteTempFile("ten.dta", NumberedEntries(10)));
  std::vector<std::string> prompts;
  ModalScript script;
  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  ASSERT_TRUE(TimersRunning());

  QPointer<QWidget> first;
  bool timersBehindFirst = false;
  bool firstOpenUnderSecond = false;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    first = info.widget;
    timersBehindFirst = TimersRunning();
    prompts.push_back(ControlText(info.hwnd, IDC_PROMPT));
    // The movement and the turn end go on behind the open question.
    Tick(5);
    TypeText(info, "a0");
    PressKey(info, Qt::Key_Return);
    return std::nullopt;
  });
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    firstOpenUnderSecond = first && first->isVisible();
    EXPECT_GE(match.currentIndex, 0);
    EXPECT_LT(match.currentIndex, wordTable.count);
    return AnswerShown(Reply::Right, &prompts)(info);
  });
  Command(IDM_PLAY);

  EXPECT_TRUE(timersBehindFirst);
  EXPECT_TRUE(firstOpenUnderSecond);
  const std::string firstPick = "p" + std::to_string(FIRST_PICKS_OF_TEN[0]);
  EXPECT_EQ(prompts, (std::vector<std::string>{"p0", "p0", firstPick}));
  EXPECT_EQ(match.playPos.x, 152);
  EXPECT_GE(match.currentIndex, 0);
  EXPECT_LT(match.currentIndex, wordTable.count);
  EXPECT_TRUE(TimersRunning());
  EXPECT_TRUE(script.done());
}

TEST_F(TurnTest, RealTimersEndTheTurnAfterAboutOneSecond) {
  // Catches real timers that never fire, fire far too early, or a turn end
  // that does not stop the movement.
  PmSetManualTimers(false);
  Load(WriteTempFile("one.dta", ONE_ENTRY));
  QEventLoop loop;
  QElapsedTimer clock;
  bool asked = false;
  qint64 msToNextQuestion = 0;
  LONG xAtTurnEnd = 0;
  bool timersAtTurnEnd = true;
  ModalScript script;
  script.Answer(RIGHT);
  script.Then([&](ModalInfo&) -> std::optional<ULONG> {
    asked = true;
    msToNextQuestion = clock.elapsed();
    xAtTurnEnd = match.playPos.x;
    timersAtTurnEnd = TimersRunning();
    loop.quit();
    return DID_CANCEL;
  });
  script.Box(MBID_YES).Box();  // abort the match: no turn follows
  clock.start();
  Command(IDM_PLAY);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  if (!asked) loop.exec();

  ASSERT_TRUE(asked) << "no question within 5 s";
  EXPECT_GE(msToNextQuestion, 900);
  EXPECT_LT(msToNextQuestion, 5000);
  EXPECT_FALSE(timersAtTurnEnd);
  // Four or five ticks of 10 pixels, depending on which timer comes first
  // at the one-second mark; a slow machine may lose some.
  EXPECT_GE(xAtTurnEnd, 152);
  EXPECT_LT(xAtTurnEnd, KICK_OFF.x);
  PmProcessEvents();
  EXPECT_TRUE(script.done());
  EXPECT_FALSE(TimersRunning());
}

}  // namespace
