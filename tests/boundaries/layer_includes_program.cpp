// Must not compile: the layer knows nothing of the program's code.
#include "wordtable.h"
