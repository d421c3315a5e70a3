// SPDX-License-Identifier: GPL-3.0-or-later
// The handles the game plays with, which belong to the window it plays in:
// given when that window is made, taken back when it goes.
#pragma once

#include "pm.h"

struct GameContext {
  HAB hab = NULLHANDLE;        // the anchor block, for the turn's timers
  HWND menu = NULLHANDLE;      // the menu whose play command a load enables
  HBITMAP pitch = NULLHANDLE;  // the picture the playfield is drawn on
};

extern GameContext gameContext;
