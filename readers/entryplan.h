// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of all sources of an import, each field checked and encoded,
// with everything that was skipped or cut on the way.
#pragma once

#include "fieldtext.h"
#include "sourcelist.h"
#include "wordtable.h"

#include <optional>
#include <string>
#include <vector>

struct NamedSource {
  std::string file;  // as the user named it, for messages
  SourceList list;
};

struct ImportOptions {
  std::string prompt;  // --aufgabe; empty when not given
  TextEncoding encoding = TextEncoding::Utf8;
};

struct PlannedEntry {
  std::size_t source = 0;  // index of its source in the import
  std::string file;
  int line = 0;
  FieldText prompt, word, answer;
  bool cut = false;  // a text of its own was cut to fit
};

// A message tied to a place in a source file.
struct Finding {
  std::string file;
  Note note;
};

// An entry left out or cut, as a short list names it: why, in a few
// words, and the text it concerns, or else the entry's word or answer.
struct EntryLoss {
  std::string file;
  int line = 0;
  std::string why;   // "Antwort zu lang"
  std::string name;  // UTF-8, on one line; empty when the entry has no text to show
  // The entry's index in the plan when it was cut and is kept; left out,
  // it has none.
  std::optional<std::size_t> kept;
};

struct ImportPlan {
  std::vector<PlannedEntry> entries;
  // How many entries of the sources were left out, by their readers or
  // because a field could not be taken.
  std::size_t skipped = 0;
  // Entries of the sources past the plan's limit, or past their reader's:
  // counted, not looked at.
  std::size_t unplanned = 0;
  std::vector<Finding> losses;    // skipped or cut: the import ends with 1
  std::vector<Finding> remarks;   // changed without loss, as a line break made a blank
  std::vector<Finding> failures;  // the import cannot be done: it ends with 2
  // Every entry left out or cut that the losses speak of, in the order of
  // the sources.
  std::vector<EntryLoss> entryLosses;
};

// The prompt used when nothing better is known.
constexpr char PLAIN_PROMPT[] = "Übersetze:";

// Each entry's prompt is its own, else options.prompt, else the source's
// default, else PLAIN_PROMPT: no entry goes without one. A line break in a
// text becomes a blank, with a remark. A source without a single entry
// that can be written is a failure. Once the plan holds `limit` entries,
// the rest are only counted.
ImportPlan PlanImport(const std::vector<NamedSource>& sources, const ImportOptions& options,
                      std::size_t limit = ALL_ENTRIES);

// Whether a plan in UTF-8 without a prompt of the user's takes the entry,
// as the game's load plans it.
bool EntryFitsTable(const SourceEntry& entry);

// How many entries the game and `zebrolin-liste test` read a list for: one
// more than the table holds, so that both see alike where the table ends
// and why every entry before it was left out.
constexpr std::size_t ENTRIES_FOR_THE_TABLE = WORD_TABLE_SIZE + 1;

// What the game's table takes of a plan: its first WORD_TABLE_SIZE entries.
struct TableSummary {
  std::size_t ready = 0;    // entries in the table
  std::size_t leftOut = 0;  // skipped by the plan, past its limit, and past the table's end
  std::size_t cut = 0;      // among the ready, those with a text cut to fit
  bool lost = false;        // anything left out or cut, an entry or more
};
TableSummary SummariseForTable(const ImportPlan& plan);

// A failure for each source none of whose entries is among `entries`.
std::vector<Finding> EmptySourceFailures(const std::vector<NamedSource>& sources,
                                         const std::vector<PlannedEntry>& entries);
