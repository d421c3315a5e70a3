// SPDX-License-Identifier: GPL-3.0-or-later
// Window timers: WM_TIMER with the timer's id every period until stopped, by
// hand in manual mode, and for real in the main loop and in modal loops.
#include "layerfixture.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

namespace {

class TimerTest : public LayerTest {};

TEST_F(TimerTest, ManualTimersFireOnlyWhileRunning) {
  // Catches a timer message with the wrong id, a restart that doubles a
  // timer or keeps its old period, or a stop that leaves it running.
  PmSetManualTimers(true);
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  EXPECT_FALSE(PmFireTimer(client, 5));
  EXPECT_EQ(PmTimerPeriod(client, 5), 0u);

  EXPECT_EQ(WinStartTimer(hab, client, 5, 300), 5u);
  EXPECT_EQ(WinStartTimer(hab, client, 0x1234, 1000), 0x1234u);
  EXPECT_EQ(WinStartTimer(hab, client, 5, 200), 5u);  // a restart, still one timer
  EXPECT_EQ(PmTimerPeriod(client, 5), 200u);
  EXPECT_EQ(PmTimerPeriod(client, 0x1234), 1000u);
  EXPECT_TRUE(PmFireTimer(client, 5));
  EXPECT_TRUE(PmFireTimer(client, 0x1234));
  EXPECT_EQ(FirstParams(ClientMessages(WM_TIMER)), (std::vector<ULONG>{5, 0x1234}));
  for (const Message& m : ClientMessages(WM_TIMER)) EXPECT_EQ(m.mp2, 0u);

  EXPECT_TRUE(WinStopTimer(hab, client, 5));
  EXPECT_FALSE(PmTimerRunning(client, 5));
  EXPECT_EQ(PmTimerPeriod(client, 5), 0u);
  EXPECT_FALSE(PmFireTimer(client, 5));
  EXPECT_FALSE(WinStopTimer(hab, client, 5));
  EXPECT_TRUE(PmTimerRunning(client, 0x1234));
  EXPECT_EQ(ClientMessages(WM_TIMER).size(), 2u);
}

TEST_F(TimerTest, QuitStopsEveryTimerAndRefusesNewOnes) {
  // Catches timers that keep firing into a program that is ending.
  PmSetManualTimers(true);
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  WinStartTimer(hab, client, 60, 200);
  WinStartTimer(hab, client, 61, 1000);
  WinPostMsg(client, WM_QUIT, MPVOID, MPVOID);
  ASSERT_TRUE(RunLoopUntilQuit());
  EXPECT_FALSE(PmTimerRunning(client, 60));
  EXPECT_FALSE(PmTimerRunning(client, 61));
  EXPECT_EQ(WinStartTimer(hab, client, 60, 200), 0u);
}

TEST_F(TimerTest, RealTimerTicksInTheLoopAndInsideModalLoops) {
  // Catches real timers that never fire, fire only in the main loop and not
  // behind a message box or dialog, or keep their old period on a restart.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  constexpr ULONG TID = 9;
  constexpr int WANTED = 3;
  int ticks = 0;
  bool modalPhase = false;
  bool allInsideModal = true;
  bool timedOut = false;
  QEventLoop loop;
  // Ends the box or dialog that is open, else the plain loop.
  const auto endLoop = [&loop](int code) {
    bool endedModal = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(w);
      if (dialog && dialog->isVisible()) {
        dialog->done(0);
        endedModal = true;
      }
    }
    if (!endedModal) loop.exit(code);
  };
  clientReact = [&](HWND, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
    if (msg != WM_TIMER) return std::nullopt;
    EXPECT_EQ(SHORT1FROMMP(mp1), TID);
    if (modalPhase && !QApplication::activeModalWidget()) allInsideModal = false;
    if (++ticks == WANTED) endLoop(0);
    return MRFROMLONG(0);
  };
  // Generous bound: ends whatever loop runs if the ticks never come.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    endLoop(1);
  });

  // Started with a period far beyond the guard, then restarted with a short
  // one: ticks come only if the restart took the new period.
  WinStartTimer(hab, client, TID, 600000);
  WinStartTimer(hab, client, TID, 10);

  guard.start(10000);
  EXPECT_EQ(loop.exec(), 0);
  EXPECT_GE(ticks, WANTED);

  const std::vector<std::pair<const char*, std::function<void()>>> modals = {
      {"message box", [&] { WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, MB_OK); }},
      {"dialog", [&] { DialogBox(IDD_T_FORM, client); }},
  };
  modalPhase = true;
  for (const auto& [name, open] : modals) {
    SCOPED_TRACE(name);
    ticks = 0;
    guard.start(10000);
    open();
    EXPECT_GE(ticks, WANTED);
    EXPECT_TRUE(allInsideModal);
  }
  guard.stop();
  EXPECT_FALSE(timedOut);
  WinStopTimer(hab, client, TID);
}

}  // namespace
