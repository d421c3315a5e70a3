// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the word code knows nothing of the window layer.
#include "pm.h"
