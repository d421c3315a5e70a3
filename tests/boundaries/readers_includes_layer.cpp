// The readers know nothing of windows.
#include "pm.h"
