// SPDX-License-Identifier: GPL-3.0-or-later
// The match: its state, the turn (asking an entry, movement, goals, next
// entry), the two dialogs and the drawing of the playfield.
#pragma once

#include "pm.h"

struct WordEntry;

constexpr LONG MODE_RANDOM = 0;
constexpr LONG MODE_IN_ORDER = 1;

constexpr POINTL KICK_OFF{202, 156};

struct MatchState {
  POINTL playPos;        // lower left of the group: the first figure's foot
  LONG lastAnswerRight;  // 1 when the latest confirmed answer was right
  LONG mode;             // MODE_RANDOM or MODE_IN_ORDER
  LONG computerScore;
  LONG playerScore;
  LONG currentIndex;  // the entry the next question shows
};

extern MatchState match;
// The state at program start.
constexpr MatchState INITIAL_MATCH{KICK_OFF, 0, MODE_RANDOM, 0, 0, 0};

// Scores to 0, the group to the kick-off point, the first entry next; then
// the whole window is painted again. Mode, last answer and words stay.
void ResetMatch(HWND client);

// "\nDer Spielstand war: Spieler %d - Computer %d" in a 50-byte buffer.
constexpr int FINAL_SCORE_SIZE = 50;
void FormatFinalScore(char (&text)[FINAL_SCORE_SIZE]);
// Tells the final score in a box with the given title, then resets the match.
void EndMatch(HWND client, PCSZ title);

// Timers of the turn.
constexpr ULONG TID_MOVE = 60;
constexpr ULONG TID_TURN_END = 61;
constexpr ULONG MOVE_PERIOD_MS = 200;
constexpr ULONG TURN_PERIOD_MS = 1000;

// The turn's random numbers: one generator, started once per program run.
constexpr ULONG RANDOM_START = 1;
extern ULONG randomState;
ULONG NextRandom();  // 0 to 32767
// The entry drawn for a random number: from 0 to count - 1 (0 when empty).
LONG RandomIndex(LONG count, ULONG r);

// The box a move tick invalidates at each sub-step, around the group at
// `at` before the step: it reaches further left after a right answer.
RECTL MoveBox(POINTL at, bool right);

void AskEntry(HWND client);     // command 20
void StartMove(HWND client);    // command 40
void MoveTick(HWND client);     // timer 60
void EndTurn(HWND client);      // timer 61
void ShowOptions(HWND client);  // command 21
void PaintPlayfield(HWND client);
// After a wrong answer the playfield shows the entry's word and its right
// answer between the scores, until the next answer is given or the match
// ends; a screen reader reads it with the scores.
void ShowRightAnswer(HWND client, const WordEntry& entry);
void HideRightAnswer(HWND client);
// The scores are painted, so screen readers get them from the client
// window's accessible name and description; during a practice match it
// also tells how many entries that has.
void DescribePlayfield(HWND client);
// Forgets the score labels, the scores last described and the right answer
// shown, so that the next paint formats and describes them afresh.
void ForgetPlayfieldTexts();

MRESULT QuestionDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT OptionsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

void DrawScores(HPS hps);
void DrawPlayers(HPS hps);
