// SPDX-License-Identifier: GPL-3.0-or-later
// Zebrolin's command line: `zebrolin [DATEI.dta]`, `--help`, `--version`.
// Read by hand rather than with Qt's parser: the shell sees nothing of Qt,
// and three options need no more.
#include "commandline.h"

#include "version.h"

#include <cstdio>

namespace {

constexpr const char* USAGE = "Aufruf: zebrolin [DATEI.dta]\n";

constexpr const char* HELP =
    "Aufruf: zebrolin [DATEI.dta]\n"
    "Zebrolin, ein Wortquiz als Fußballspiel gegen den Computer.\n"
    "Mit einer Wortdatei startet das Spiel mit ihr geladen, wie nach „Laden“;\n"
    "ebenso mit einer Liste eines anderen Programms (.kvtml, .csv, .tsv, .txt).\n"
    "\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "      --version  die Version zeigen\n";

CommandLine UsageError(const std::string& error) {
  CommandLine line;
  line.action = CommandLine::Action::UsageError;
  line.error = error;
  return line;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    // A file name's bytes stay as given: they need not be text in the
    // locale's encoding.
    const std::string argument = argv[i];
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      if (++files > 1) return UsageError("nur eine Wortdatei auf einmal");
      line.file = argument;
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      return UsageError("unbekannte Option „" + argument + "“");
    }
  }
  if (files == 1 && line.file.empty()) return UsageError("leerer Dateiname");
  if (help)
    line.action = CommandLine::Action::Help;
  else if (version)
    line.action = CommandLine::Action::Version;
  return line;
}

int AnswerCommandLine(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(HELP, stdout); return 0;
    case CommandLine::Action::Version: std::printf("zebrolin %s\n", ZEBROLIN_VERSION); return 0;
    case CommandLine::Action::UsageError:
      std::fprintf(stderr, "zebrolin: %s\n%s„zebrolin --help“ zeigt mehr.\n", line.error.c_str(), USAGE);
      return 2;
    case CommandLine::Action::Play: return 0;
  }
  return 0;
}
