// What screen readers are told of the playfield, whose scores are painted.
#include "appfixture.h"

#include <QAccessible>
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
  EXPECT_EQ(Text(QAccessible::Description), "Computer: 1, Spieler: 0");
}

}  // namespace
