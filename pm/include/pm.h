// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program uses of our window-system layer.
#pragma once

#include "pmaccess.h"
#include "pmgpi.h"
#include "pmres.h"
#include "pmtypes.h"
#include "pmwin.h"
