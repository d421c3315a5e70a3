// Must compile: the game uses the layer, the word table and the shared ids.
#include "ids.h"
#include "pm.h"
#include "wordtable.h"
