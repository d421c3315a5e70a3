// SPDX-License-Identifier: GPL-3.0-or-later
// File names as a shell reads them, for the commands that messages suggest.
#pragma once

#include <string>

// A file's name as one word for a shell, for a command that names it: as
// it is when it holds only letters, digits and a few signs, else quoted.
std::string ShellWord(const std::string& name);
