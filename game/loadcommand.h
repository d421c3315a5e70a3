// SPDX-License-Identifier: GPL-3.0-or-later
// The load command: a word file chosen in the open dialog, or named at
// start, fills the table.
#pragma once

#include "pm.h"

// Command 11: asks for a file, reads at most READ_LIMIT bytes of it into the
// word table and enables the play command. A file that cannot be opened
// leaves the words loaded before as they were.
void LoadWordFile(HWND client);

// The same for a file named when the program starts, as if it had been
// chosen in the dialog.
void LoadNamedWordFile(HWND client, PCSZ name);

// Runs the open dialog; copies the chosen full name into name (CCHMAXPATH
// bytes) only when the user confirmed one.
void AskFileName(HWND owner, PCSZ title, PCSZ pattern, char* name);

// Forgets the name chosen last, as a program that never loaded knows none.
void ForgetChosenFileName();
