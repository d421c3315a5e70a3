// The entries a source file gives, in UTF-8, before they are checked and
// written as a word file.
#pragma once

#include "note.h"

#include <optional>
#include <string>
#include <vector>

struct SourceEntry {
  int line = 0;
  std::string prompt;  // empty when the source gives none
  std::string word;
  std::string answer;
};

struct SourceList {
  std::vector<SourceEntry> entries;
  // The prompt that fits the source as a whole (a title, the languages);
  // empty when the source suggests none.
  std::string defaultPrompt;
  // What the reader left out or could not take as written.
  std::vector<Note> losses;
  // What the user should know but that loses nothing (how a file was read).
  std::vector<Note> remarks;
  // Set when the source could not be read at all.
  std::optional<Note> failure;
};
