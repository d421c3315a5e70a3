// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the game does not reach into the shell.
#include "app.h"
