// SPDX-License-Identifier: GPL-3.0-or-later
// The ways out: "Beenden", Alt+F4, the window manager's close and the end of
// the session (SIGTERM) each end the message loop at once, without a
// question, also during a turn.
#include "appfixture.h"
#include "mainloop.h"
#include "widgets.h"

#include <QAction>
#include <QTest>
#include <QWidget>

#include <csignal>

namespace {

enum class Way { Beenden, AltF4, WindowManager, SessionEnd };

struct ExitCase {
  const char* name;
  Way way;
  bool duringTurn;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitTest : public AppFixture, public testing::WithParamInterface<ExitCase> {
 protected:
  // Loads one entry and answers it, so that the turn's timers run.
  void StartTurn() {
    Load(WriteTempFile("exit.dta", "p|w#a\r\n"));
    ModalScript script;
    script.Answer("a");
    Command(IDM_PLAY);
    ASSERT_TRUE(script.done());
    ASSERT_TRUE(TimersRunning());
  }

  void TakeWayOut(Way way) {
    QWidget* frameWidget = PmWidget(frame);
    switch (way) {
      case Way::Beenden: {
        QAction* beenden = FindAction(MenuBarOf(frame), "B&eenden\tAlt+F4");
        ASSERT_NE(beenden, nullptr);
        beenden->trigger();
        break;
      }
      case Way::AltF4:
        ASSERT_TRUE(MakeActive(frame));
        QTest::keyClick(frameWidget, Qt::Key_F4, Qt::AltModifier);
        break;
      case Way::WindowManager: EXPECT_FALSE(frameWidget->close()); break;
      case Way::SessionEnd: std::raise(SIGTERM); break;
    }
  }
};

TEST_P(ExitTest, EndsTheLoopAtOnceWithoutAQuestion) {
  // Catches a way out that does not post WM_QUIT, asks first, closes the
  // window behind the program's back, or leaves the turn's timers running.
  if (GetParam().duringTurn) StartTurn();
  ModalScript noQuestion;
  TakeWayOut(GetParam().way);
  EXPECT_TRUE(RunLoopUntilQuit(hab));
  EXPECT_TRUE(noQuestion.seen().empty());
  EXPECT_FALSE(TimersRunning());
  EXPECT_TRUE(WinIsWindow(hab, frame));
  EXPECT_TRUE(PmWidget(frame)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitTest,
                         testing::Values(ExitCase{"Beenden", Way::Beenden, false},
                                         ExitCase{"AltF4", Way::AltF4, false},
                                         ExitCase{"WindowManagerClose", Way::WindowManager, false},
                                         ExitCase{"BeendenDuringATurn", Way::Beenden, true},
                                         ExitCase{"AltF4DuringATurn", Way::AltF4, true},
                                         ExitCase{"WindowManagerCloseDuringATurn", Way::WindowManager, true},
                                         ExitCase{"SessionEnd", Way::SessionEnd, false},
                                         ExitCase{"SessionEndDuringATurn", Way::SessionEnd, true}),
                         [](const testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.name); });

}  // namespace
