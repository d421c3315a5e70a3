// SPDX-License-Identifier: GPL-3.0-or-later
// The entries a source file gives, in UTF-8, before they are checked and
// written as a word file or put into the word table.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// What a reader has to say about one place in a file: the line, counted as
// editors count them, or 0 when it concerns the file as a whole.
struct Note {
  int line = 0;
  std::string text;
  // For an entry left out: why, in a few words, as a list of entries
  // names it ("ohne Antwort"); empty for any other note.
  std::string brief = {};
};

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
  // How many entries of the source the reader left out (among the losses).
  std::size_t skipped = 0;
  // Entries past the limit the reader was given: counted, not kept.
  std::size_t beyond = 0;
  // What the user should know but that loses nothing (how a file was read).
  std::vector<Note> remarks;
  // Set when the source could not be read at all.
  std::optional<Note> failure;
};

// The languages to ask from and to, each by locale or name; empty for the
// source's first two.
struct LanguageChoice {
  std::string from;
  std::string to;
};

// Whether the first row of a table is a header: as its names tell, or as
// the user chose.
enum class HeaderRow { Guess, Header, Entry };

// No limit on the entries a reader keeps.
constexpr std::size_t ALL_ENTRIES = std::numeric_limits<std::size_t>::max();

// "1 Eintrag", "12 Einträge".
std::string EntriesText(std::size_t count);
