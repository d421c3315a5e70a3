// Must not compile: the word code knows nothing of the window layer.
#include "pm.h"
