// SPDX-License-Identifier: GPL-3.0-or-later
// File names quoted for a shell.
#include "shellword.h"

std::string ShellWord(const std::string& name) {
  const bool plain = !name.empty() && name.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyz"
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./+-") == std::string::npos;
  // A name that starts like an option is given as a path.
  if (plain) return name[0] == '-' ? "./" + name : name;
  std::string quoted = "'";
  for (const char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
