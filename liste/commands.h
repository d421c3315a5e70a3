// SPDX-License-Identifier: GPL-3.0-or-later
// The three commands of zebrolin-liste, and the command line that picks
// one. Each returns the exit status.
#pragma once

#include "sourcelist.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

constexpr int EXIT_ALL_WELL = 0;
constexpr int EXIT_SOMETHING_LOST = 1;  // done, but something was lost, cut or not as written
constexpr int EXIT_NOT_DONE = 2;        // usage error, unreadable file, malformed input

constexpr char PROGRAM_NAME[] = "zebrolin-liste";

struct Streams {
  std::ostream& out;
  std::ostream& err;
};

// "datei.dta:12: text", or "datei.dta: text" for line 0, as compilers
// place their messages.
inline std::string Located(const std::string& file, int line, const std::string& text) {
  if (line <= 0) return file + ": " + text;
  return file + ":" + std::to_string(line) + ": " + text;
}

int TestCommand(const std::vector<std::string>& files, Streams io);

// For a spreadsheet's own file (.xlsx, .ods, …), which no reader reads: how
// to save the sheet as CSV. None for other names.
std::optional<std::string> SpreadsheetHint(const std::string& file);

// How many word files an import writes unless the user allows more: a list
// that needs more is likely not meant for the game at all.
constexpr std::size_t DEFAULT_MAX_PARTS = 20;

struct ImportRequest {
  std::vector<std::string> sources;
  std::string target;
  std::string prompt;  // --aufgabe
  LanguageChoice languages;
  HeaderRow headerRow = HeaderRow::Guess;  // --kopfzeile, --keine-kopfzeile
  bool cp850 = false;
  std::size_t maxParts = DEFAULT_MAX_PARTS;  // --teile
};

int ImportCommand(const ImportRequest& request, Streams io);

// `target` empty: to standard output, without a byte order mark.
int ExportCommand(const std::string& file, const std::string& target, Streams io);

// The whole program; `arguments` start with the program's own name.
int RunCommandLine(const QStringList& arguments, Streams io);
