// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the layer's insides do not see the seams that tests
// use; the seams are built on the insides, not the other way round.
#include "pmtest.h"
