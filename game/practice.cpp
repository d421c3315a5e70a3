// SPDX-License-Identifier: GPL-3.0-or-later
// The entries answered wrong, and the practice match that asks them again.
#include "practice.h"

#include "gamecontext.h"
#include "ids.h"
#include "match.h"
#include "wordtable.h"

#include <algorithm>
#include <iterator>

namespace {

// Which entries of the table were answered wrong and not yet right in a
// practice match. A new list empties it, so it never speaks of an older one.
struct Missed {
  bool entry[WORD_TABLE_SIZE];
};
Missed missed{};

bool AnyMissed() {
  return std::any_of(std::begin(missed.entry), std::end(missed.entry), [](bool m) { return m; });
}

// The practice match that runs: the missed entries as it started, in the
// order of the list, and the place of the one asked.
struct Practice {
  bool running;
  LONG entries[WORD_TABLE_SIZE];
  LONG size;
  LONG at;
};
Practice practice{};

// Whether "Fehler üben" can be chosen, as the menu shows it.
bool offered = false;

void Offer(bool offer) {
  offered = offer;
  WinSendMsg(gameContext.menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_PRACTICE, TRUE),
             MPFROM2SHORT(MIA_DISABLED, offer ? 0 : MIA_DISABLED));
}

// Ends the practice match, if one runs; the playfield's description then
// no longer speaks of it.
void StopPractice(HWND client) {
  if (!practice.running) return;
  practice.running = false;
  practice.size = 0;
  DescribePlayfield(client);
}

}  // namespace

void NoteAnswer(LONG index, bool right) {
  if (index < 0 || index >= wordTable.count || index >= WORD_TABLE_SIZE) return;
  if (!right)
    missed.entry[index] = true;
  else if (practice.running)
    missed.entry[index] = false;
}

void NoteMatchRunning() {
  if (offered) Offer(false);
}

void NoteMatchEnded(HWND client) {
  StopPractice(client);
  Offer(AnyMissed());
}

void ForgetMissedEntries(HWND client) {
  missed = Missed{};
  StopPractice(client);
  Offer(false);
}

void PractiseMissedEntries(HWND client) {
  // A second choice already on its way while the first opened the question
  // finds the command taken back.
  if (!offered) return;
  practice.size = 0;
  for (LONG i = 0; i < wordTable.count && i < WORD_TABLE_SIZE; ++i)
    if (missed.entry[i]) practice.entries[practice.size++] = i;
  if (practice.size == 0) {
    Offer(false);
    return;
  }
  practice.running = true;
  practice.at = 0;
  match.currentIndex = practice.entries[0];
  DescribePlayfield(client);
  WinSendMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PLAY), MPVOID);
}

void LeavePractice(HWND client) {
  if (!practice.running) return;
  StopPractice(client);
  match.currentIndex = 0;
}

bool PracticeRunning() { return practice.running; }

LONG PracticeSize() { return practice.running ? practice.size : 0; }

bool NextPracticeEntry() {
  if (!practice.running || ++practice.at >= practice.size) return false;
  match.currentIndex = practice.entries[practice.at];
  return true;
}

void ResetPractice() {
  missed = Missed{};
  practice = Practice{};
  offered = false;
}
