// SPDX-License-Identifier: GPL-3.0-or-later
// The second half of a turn: the group moves for a second, a goal is scored
// past a goal line, and the next entry is chosen and asked.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"
#include "practice.h"
#include "wordtable.h"

ULONG randomState = RANDOM_START;

namespace {

constexpr int SUB_STEPS = 5;  // of 0, 1, 2, 3 and 4 pixels
constexpr LONG USER_GOAL_LINE = 88;
constexpr LONG COMPUTER_GOAL_LINE = 288;
constexpr LONG RANDOM_DIVISOR = 32767;

void ScoreGoal(HWND client, LONG& score, PCSZ text) {
  ++score;
  match.playPos = KICK_OFF;
  WinInvalidateRect(client, nullptr, TRUE);
  WinMessageBox(HWND_DESKTOP, client, text, "", 0, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

ULONG NextRandom() {
  randomState = randomState * 1103515245u + 12345u;
  return (randomState >> 16) & 0x7FFF;
}

LONG RandomIndex(LONG count, ULONG r) {
  if (count <= 0) return 0;
  return (count - 1) - ((count - 1) * LONG(r)) / RANDOM_DIVISOR;
}

RECTL MoveBox(POINTL at, bool right) {
  return RECTL{right ? at.x - 10 : at.x - 5, at.y - 5, at.x + 85, at.y + 20};
}

void MoveTick(HWND client) {
  const bool right = match.lastAnswerRight != 0;
  for (LONG j = 0; j < SUB_STEPS; ++j) {
    // The box is taken before the step, so it covers where the group was.
    const RECTL box = MoveBox(match.playPos, right);
    match.playPos.x += right ? -j : j;
    WinInvalidateRect(client, &box, TRUE);
  }
}

void EndTurn(HWND client) {
  WinStopTimer(gameContext.hab, client, TID_MOVE);
  WinStopTimer(gameContext.hab, client, TID_TURN_END);

  if (match.playPos.x < USER_GOAL_LINE)
    ScoreGoal(client, match.playerScore, "Du hast es geschafft ein Tor zu schießen!!");
  if (match.playPos.x > COMPUTER_GOAL_LINE)
    ScoreGoal(client, match.computerScore, "Der Computer hat ein Tor erzielt!");

  if (PracticeRunning()) {
    // A practice match runs as an in-order one, over its own entries.
    if (!NextPracticeEntry()) {
      EndMatch(client, "Spiel ist vorbei!!!");
      return;
    }
  } else if (match.mode == MODE_IN_ORDER) {
    ++match.currentIndex;
    // At or past the end (a smaller file may have come in meanwhile).
    if (match.currentIndex >= wordTable.count) {
      EndMatch(client, "Spiel ist vorbei!!!");
      return;
    }
  } else {
    match.currentIndex = RandomIndex(wordTable.count, NextRandom());
  }
  WinSendMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PLAY), MPVOID);
}
