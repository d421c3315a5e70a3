// Whole turns through the client window procedure and the real dialogs.
#include "appfixture.h"

namespace {

const std::string kThreeEntries = "p0|w0#a0\r\np1|w1#a1\r\np2|w2#a2\r\n";

class TurnTest : public AppFixture {};

TEST_F(TurnTest, RightAnswerMovesTheGroupLeftForOneTurn) {
  // Catches a turn that does not start, or moves the wrong way.
  Load(WriteTempFile("three.dta", kThreeEntries));
  ModalScript script;
  script.Answer("a0");
  Command(IDM_PLAY);
  EXPECT_EQ(match.lastAnswerRight, 1);
  EXPECT_TRUE(TimersRunning());
  PmFireTimer(client, TID_MOVE);
  EXPECT_EQ(match.playPos.x, 192);
  script.Answer("x");
  PmFireTimer(client, TID_TURN_END);
  EXPECT_FALSE(TimersRunning() && match.lastAnswerRight == 1);
  EXPECT_EQ(match.lastAnswerRight, 0);
  EXPECT_TRUE(script.done());
}

}  // namespace
