// SPDX-License-Identifier: GPL-3.0-or-later
// The readers know nothing of windows.
#include "pm.h"
