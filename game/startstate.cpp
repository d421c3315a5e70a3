// SPDX-License-Identifier: GPL-3.0-or-later
// One reset of everything the game keeps between commands.
#include "startstate.h"

#include "loadcommand.h"
#include "match.h"
#include "practice.h"
#include "wordtable.h"

void ResetGame() {
  match = INITIAL_MATCH;
  randomState = RANDOM_START;
  EmptyWordTable(wordTable);
  wordTable.count = 0;
  wordTableEncoding = TextEncoding::Utf8;
  ForgetChosenFileName();
  ForgetPlayfieldTexts();
  ResetPractice();
}
