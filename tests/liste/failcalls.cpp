// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into zebrolin-liste by the command-line test to make renames
// fail as a disk or a file system would. FAILCALLS="renameat2 2 EIO":
// the second call of renameat2 and every later one fail with EIO; EINVAL
// as the error makes the call one the file system does not know.
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <cerrno>

namespace {

// True when this call of `name` is to fail; errno is then set.
bool Fails(const char* name) {
  static int calls = 0;
  const char* setting = ::getenv("FAILCALLS");
  char call[32] = "";
  char error[16] = "";
  int first = 0;
  if (!setting || ::sscanf(setting, "%31s %d %15s", call, &first, error) != 3 || ::strcmp(call, name) != 0)
    return false;
  if (++calls < first) return false;
  errno = ::strcmp(error, "EINVAL") == 0 ? EINVAL : EIO;
  return true;
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (Fails("renameat2")) return -1;
  using Function = int (*)(int, const char*, int, const char*, unsigned);
  static const Function real = Real<Function>("renameat2");
  return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int rename(const char* from, const char* to) {
  if (Fails("rename")) return -1;
  using Function = int (*)(const char*, const char*);
  static const Function real = Real<Function>("rename");
  return real(from, to);
}
