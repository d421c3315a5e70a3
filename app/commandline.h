// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks of the program: to play, with a word file to
// open at start or none, or to answer with its help, its version or a
// usage error.
#pragma once

#include <string>

struct CommandLine {
  enum class Action { Play, Help, Version, UsageError };
  Action action = Action::Play;
  std::string file;   // Play: the word file to open at start, or empty
  std::string error;  // UsageError: what was wrong, in German
};

CommandLine ReadCommandLine(int argc, char** argv);

// Prints help, version or the usage error (on stderr) and gives the exit
// status: 0, or 2 for a usage error.
int AnswerCommandLine(const CommandLine& line);
