// SPDX-License-Identifier: GPL-3.0-or-later
// The match state's reset and the final score text.
#include "appfixture.h"
#include "widgets.h"

#include <cstring>

namespace {

class MatchTest : public AppFixture {};

TEST_F(MatchTest, ResetRestartsScoresAndPlaceButKeepsModeLastAnswerAndWords) {
  // Catches a reset that forgets a field, touches what it must leave alone,
  // or repaints less than the whole window.
  QWidget* clientWidget = PmWidget(client);
  PaintRecorder spy(clientWidget);
  match = MatchState{{100, 50}, 1, MODE_IN_ORDER, 4, 3, 7};
  wordTable.count = 9;

  ResetMatch(client);
  EXPECT_EQ(match.playPos.x, 202);
  EXPECT_EQ(match.playPos.y, 156);
  EXPECT_EQ(match.playerScore, 0);
  EXPECT_EQ(match.computerScore, 0);
  EXPECT_EQ(match.currentIndex, 0);
  EXPECT_EQ(match.mode, MODE_IN_ORDER);
  EXPECT_EQ(match.lastAnswerRight, 1);
  EXPECT_EQ(wordTable.count, 9);

  PmProcessEvents();
  ASSERT_EQ(spy.paints().size(), 1u);
  EXPECT_EQ(spy.paints()[0], QRegion(clientWidget->rect()));
}

TEST_F(MatchTest, FinalScoreTextPutsTheUserFirstAndStaysInItsBuffer) {
  // Catches the scores swapped, or large scores written past the 50 bytes.
  const struct {
    LONG player;
    LONG computer;
    const char* expected;
  } cases[] = {
      {0, 0, "\nDer Spielstand war: Spieler 0 - Computer 0"},
      {3, 1, "\nDer Spielstand war: Spieler 3 - Computer 1"},
      {1, 12, "\nDer Spielstand war: Spieler 1 - Computer 12"},
      {1234, 5678, "\nDer Spielstand war: Spieler 1234 - Computer 5678"},  // just fits
      {12345, 5678, "\nDer Spielstand war: Spieler 12345 - Computer 567"},
      {2147483647, 0, "\nDer Spielstand war: Spieler 2147483647 - Compute"},
      {0, 2147483647, "\nDer Spielstand war: Spieler 0 - Computer 2147483"},
      {2147483647, 2147483647, "\nDer Spielstand war: Spieler 2147483647 - Compute"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " : " << c.computer);
    match.playerScore = c.player;
    match.computerScore = c.computer;
    struct {
      char text[FINAL_SCORE_SIZE];
      char guard[16];
    } buffer;
    std::memset(&buffer, 'x', sizeof buffer);
    FormatFinalScore(buffer.text);
    EXPECT_STREQ(buffer.text, c.expected);
    for (char g : buffer.guard) EXPECT_EQ(g, 'x');
  }
}

}  // namespace
