// SPDX-License-Identifier: GPL-3.0-or-later
// Must compile: the game uses the layer, the word table, the readers and the
// shared ids.
#include "ids.h"
#include "pm.h"
#include "sources.h"
#include "wordtable.h"
