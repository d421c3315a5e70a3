// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state as the program starts with it, taken up again in one
// call, for tests and benchmarks that play many matches in one process.
#pragma once

// The match, the random numbers, the word table and its encoding, the name
// the load command remembers, the texts the playfield keeps formatted, and
// the entries missed with the practice match over them.
// The handles of the game's window are left to that window.
void ResetGame();
