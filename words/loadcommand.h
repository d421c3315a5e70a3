// The load command: a word file chosen in the open dialog fills the table.
#pragma once

#include "pm.h"
#include "textcodec.h"

// How the texts of the loaded word file are written (UTF-8 or code page 850).
extern TextEncoding wordTableEncoding;

// Command 11: asks for a file, reads at most READ_LIMIT bytes of it into the
// word table and enables the play command. A file that cannot be opened
// leaves the words loaded before as they were.
void LoadWordFile(HWND client);

// Runs the open dialog; copies the chosen full name into name (CCHMAXPATH
// bytes) only when the user confirmed one.
void AskFileName(HWND owner, PCSZ title, PCSZ pattern, char* name);
