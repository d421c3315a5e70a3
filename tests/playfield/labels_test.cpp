// SPDX-License-Identifier: GPL-3.0-or-later
// The score labels: what they read, where they stand, and how many
// characters of them are drawn whatever the score.
#include "appfixture.h"
#include "view.h"

namespace {

class LabelsTest : public AppFixture {
 protected:
  // Sets the scores as a goal would and lets the window repaint.
  void Score(LONG computer, LONG player) {
    match.computerScore = computer;
    match.playerScore = player;
    RepaintAll();
  }
};

TEST_F(LabelsTest, StartShowsBothScoresAtZero) {
  // Catches missing labels, labels at a wrong place or baseline, a wrong
  // prefix, or scores that do not start at 0.
  const View view = Shown(client);
  ExpectLabel(view, client, COMPUTER_LABEL, "Computer: 0");
  ExpectLabel(view, client, PLAYER_LABEL, "Spieler: 0");
}

TEST_F(LabelsTest, LabelsReadTheFirstThirteenCharactersOfTheirFormat) {
  // Catches a label that drops or cuts short a score that fits, draws more
  // than 13 characters, or overflows its buffer with a long score.
  struct Case {
    LONG computer, player;
    const char* computerText;  // the visible part of the first 13 characters
    const char* playerText;
  };
  const Case cases[] = {
      {0, 0, "Computer: 0", "Spieler: 0"},
      {7, 3, "Computer: 7", "Spieler: 3"},
      {999, 99, "Computer: 999", "Spieler: 99"},     // the widest that fit whole
      {1000, 100, "Computer: 100", "Spieler: 100"},  // cut at 13 characters
      {123456789, 123456789, "Computer: 123", "Spieler: 1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scores " << c.computer << " : " << c.player);
    Score(c.computer, c.player);
    const View view = Shown(client);
    ExpectLabel(view, client, COMPUTER_LABEL, c.computerText);
    ExpectLabel(view, client, PLAYER_LABEL, c.playerText);
  }
}

}  // namespace
