// SPDX-License-Identifier: GPL-3.0-or-later
// The group of two figures and the ball: where it stands at the start and
// after a goal, drawn over the pitch picture.
#include "appfixture.h"
#include "view.h"

namespace {

// The pitch picture's centre line: picture column 217, at window x 237.
constexpr LONG CENTRE_LINE = PITCH_X + 217;

using GroupTest = AppFixture;

TEST_F(GroupTest, StartsAtKickOffWithTheBallOnTheCentreLine) {
  // Catches figures or ball drawn at a wrong offset, size or colour, square
  // ends, a solid or missing ball filling, or rows counted from the top.
  ASSERT_EQ(KICK_OFF.x + 35, CENTRE_LINE);
  ExpectGroupAt(Shown(client), KICK_OFF.x, KICK_OFF.y);
}

TEST_F(GroupTest, GoalShowsTheGroupBackAtKickOffWithTheNewScore) {
  // Catches a goal that does not repaint the whole window before its box
  // shows: the group left where it scored, or the old score still shown.
  Load(WriteTempFile("one.dta", "p0|w0#a0\r\n"));
  View duringGoalBox;
  ModalScript script;
  script.Answer("a0").Answer("a0").Answer("a0");
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::MessageBox);
    PmProcessEvents();
    duringGoalBox = Shown(client);
    return MBID_OK;
  });
  script.Answer("a0");  // the question after the goal

  Command(IDM_PLAY);
  // Three right answers from the kick-off point reach the left goal.
  for (int turn = 0; turn < 3; ++turn) Tick(5);
  ASSERT_TRUE(script.done());
  ASSERT_EQ(match.playerScore, 1);

  ExpectGroupAt(duringGoalBox, KICK_OFF.x, KICK_OFF.y);
  ExpectLabel(duringGoalBox, client, PLAYER_LABEL, "Spieler: 1");
  ExpectLabel(duringGoalBox, client, COMPUTER_LABEL, "Computer: 0");
}

}  // namespace
