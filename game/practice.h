// SPDX-License-Identifier: GPL-3.0-or-later
// Practising the entries answered wrong: every match notes the entries
// missed in it, and "Fehler üben" plays those again, in the order of the
// list, until each has been answered right.
#pragma once

#include "pm.h"

// How the entry at `index` was answered. A wrong answer, in any match,
// notes it as missed; a right one in a practice match takes it out again.
void NoteAnswer(LONG index, bool right);

// A question is asked: a match runs, and "Fehler üben" waits for its end.
void NoteMatchRunning();
// The match has ended (after its last entry, or aborted): a practice match
// is over, and "Fehler üben" is offered while any entry is still missed.
void NoteMatchEnded(HWND client);
// A new list, or the options accepted: no entry is missed any more, and a
// practice match running goes on as an ordinary one.
void ForgetMissedEntries(HWND client);

// IDM_PRACTICE: a match over the missed entries, in the order of the list,
// whatever the options say. Does nothing unless the command is offered.
void PractiseMissedEntries(HWND client);
// "Spielen" chosen by the user plays the whole list from its first entry,
// also when chosen during the moving second of a practice match.
void LeavePractice(HWND client);

// Whether the match that runs is a practice match, and how many entries it
// has (0 when none runs).
bool PracticeRunning();
LONG PracticeSize();
// At the end of a practice turn: makes the next entry current, or says
// that none is left.
bool NextPracticeEntry();

// Nothing missed and no practice match, as the program starts; leaves the
// menu alone.
void ResetPractice();
