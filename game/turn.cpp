// The first half of a turn: asking the current entry.
#include "match.h"

void AskEntry(HWND) {}
void StartMove(HWND) {}
