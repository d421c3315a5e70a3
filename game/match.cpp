// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the running match, its reset and the final score text.
#include "match.h"

#include "gamecontext.h"
#include "practice.h"

#include <cstdio>

MatchState match = INITIAL_MATCH;
GameContext gameContext;

void ResetMatch(HWND client) {
  HideRightAnswer(client);
  match.playPos = KICK_OFF;
  match.computerScore = 0;
  match.playerScore = 0;
  match.currentIndex = 0;
  WinInvalidateRect(client, nullptr, TRUE);
}

void EndMatch(HWND client, PCSZ title) {
  char text[FINAL_SCORE_SIZE];
  FormatFinalScore(text);
  WinMessageBox(HWND_DESKTOP, client, text, title, 0, MB_OK | MB_INFORMATION);
  ResetMatch(client);
  NoteMatchEnded(client);
}

void FormatFinalScore(char (&text)[FINAL_SCORE_SIZE]) {
  // Bounded: scores beyond eight digits together are cut, never overflow.
  std::snprintf(text, sizeof text, "\nDer Spielstand war: Spieler %01d - Computer %01d",
                int(match.playerScore), int(match.computerScore));
}
