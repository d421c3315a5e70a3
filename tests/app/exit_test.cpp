// The three ways out: "Beenden", Alt+F4 and the window manager's close each
// end the message loop at once, without a question, also during a turn.
#include "appfixture.h"
#include "mainloop.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

enum class Way { Beenden, AltF4, WindowManager };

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
      case Way::Beenden:
        for (QAction* a : qobject_cast<QMenuBar*>(PmWidget(hwndMenu))->actions()[0]->menu()->actions())
          if (a->text() == QStringLiteral("B&eenden\tAlt+F4")) a->trigger();
        break;
      case Way::AltF4:
        QApplication::setActiveWindow(frameWidget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frameWidget));
        QTest::keyClick(frameWidget, Qt::Key_F4, Qt::AltModifier);
        break;
      case Way::WindowManager:
        EXPECT_FALSE(frameWidget->close());
        break;
    }
  }

  bool LoopEnds() { return RunLoopUntilQuit(hab); }

};

TEST_P(ExitTest, EndsTheLoopAtOnceWithoutAQuestion) {
  // Catches a way out that does not post WM_QUIT, asks first, closes the
  // window behind the program's back, or leaves the turn's timers running.
  if (GetParam().duringTurn) StartTurn();
  ModalScript noQuestion;
  TakeWayOut(GetParam().way);
  EXPECT_TRUE(LoopEnds());
  EXPECT_TRUE(noQuestion.seen().empty());
  EXPECT_FALSE(TimersRunning());
  EXPECT_TRUE(WinIsWindow(hab, frame));
  EXPECT_TRUE(PmWidget(frame)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExitTest,
    testing::Values(ExitCase{"Beenden", Way::Beenden, false}, ExitCase{"AltF4", Way::AltF4, false},
                    ExitCase{"WindowManagerClose", Way::WindowManager, false},
                    ExitCase{"BeendenDuringATurn", Way::Beenden, true},
                    ExitCase{"AltF4DuringATurn", Way::AltF4, true},
                    ExitCase{"WindowManagerCloseDuringATurn", Way::WindowManager, true}),
    [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

}  // namespace
