// The layer put back as the program finds it at start, so that no test
// depends on what an earlier one left behind.
#include "pmtest.h"
#include "remembered.h"
#include "shapecache.h"

void PmResetState() {
  PmSetModalHook(nullptr);
  PmSetManualTimers(false);
  ForgetLastFolder();
  ForgetKeptShapes();
}
