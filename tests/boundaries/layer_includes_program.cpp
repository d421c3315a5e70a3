// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the layer knows nothing of the program's code.
#include "wordtable.h"
