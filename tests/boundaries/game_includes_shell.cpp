// Must not compile: the game does not reach into the shell.
#include "app.h"
