// SPDX-License-Identifier: GPL-3.0-or-later
// Accessibility: what a screen reader says for a window whose content is
// painted rather than made of controls.
#pragma once

#include "pmtypes.h"

// Sets the name and the description assistive tools read for the window;
// a null text is left as it was. Texts are UTF-8.
BOOL WinSetAccessibleText(HWND hwnd, PCSZ name, PCSZ description);
