// Everything the program uses of our window-system layer.
#pragma once

#include "pmtypes.h"
#include "pmwin.h"
#include "pmgpi.h"
#include "pmres.h"
#include "pmaccess.h"
