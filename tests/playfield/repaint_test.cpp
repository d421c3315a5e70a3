// SPDX-License-Identifier: GPL-3.0-or-later
// Repainting the playfield: the boxes a move tick invalidates, and paints
// that change nothing outside the area they were asked for.
#include "appfixture.h"
#include "view.h"
#include "widgets.h"

namespace {

class RepaintTest : public AppFixture {};

TEST_F(RepaintTest, MoveTicksLeaveNoTraceWhereTheGroupStood) {
  // Catches a move box that misses part of the group's old place, so a
  // figure or the ball stays behind, or a group not drawn at its new place.
  struct Case {
    LONG lastAnswerRight;
    LONG step;  // per tick: 10 pixels to the left after a right answer
  };
  for (const Case c : {Case{1, -10}, Case{0, 10}}) {
    SCOPED_TRACE(testing::Message() << "lastAnswerRight " << c.lastAnswerRight);
    match.playPos = KICK_OFF;
    match.lastAnswerRight = c.lastAnswerRight;
    RepaintAll();
    WinSendMsg(client, WM_COMMAND, MPFROMSHORT(CMD_START_MOVE), MPVOID);
    for (LONG tick = 1; tick <= 4; ++tick) {
      SCOPED_TRACE(testing::Message() << "tick " << tick);
      ASSERT_TRUE(PmFireTimer(client, TID_MOVE));
      PmProcessEvents();
      const View shown = Shown(client);
      ExpectGroupAt(shown, KICK_OFF.x + tick * c.step, KICK_OFF.y);
      const RECTL all{0, 0, shown.width(), shown.height()};
      EXPECT_EQ(Differences(shown, Repainted(client), all), 0) << "the screen should equal a full repaint";
    }
  }
}

TEST_F(RepaintTest, PaintChangesOnlyTheInvalidArea) {
  // Catches a paint that spills outside the invalid area, or leaves out
  // part of it: in particular text, strokes or arcs skipped as unseen
  // although they reach into the area.
  // Each box holds something drawn over the pitch, which a paint that left
  // it out would lose.
  const RECTL boxes[] = {
      {140, 140, 260, 190},  // over both places of the group
      {146, 150, 149, 180},  // the left edge of the red figure's new place
      {178, 150, 182, 170},  // the left rim of the ball's new place
      {100, 50, 130, 70},    // the computer's score digits
      {352, 50, 450, 56},    // the rows at and below the user's baseline
      {30, 62, 60, 64},      // two rows through the computer label's capitals
  };
  for (const RECTL& box : boxes) {
    SCOPED_TRACE(testing::Message() << "box " << box.xLeft << "," << box.yBottom << " - " << box.xRight << ","
                                    << box.yTop);
    match = INITIAL_MATCH;
    RepaintAll();
    const View before = Shown(client);

    // The state changes behind the window's back; only the box is repainted.
    match.playPos.x = 150;
    match.computerScore = 8;
    match.playerScore = 7;
    WinInvalidateRect(client, &box, TRUE);
    PmProcessEvents();
    const View shown = Shown(client);
    const View fresh = Repainted(client);

    int wrong = 0;
    for (LONG y = 0; y < shown.height(); ++y)
      for (LONG x = 0; x < shown.width(); ++x)
        wrong += shown.At(x, y) != (Inside(box, x, y) ? fresh : before).At(x, y);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
