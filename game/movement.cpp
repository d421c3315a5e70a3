// The second half of a turn: movement, goals and the next entry.
#include "match.h"

void MoveTick(HWND) {}
void EndTurn(HWND) {}
