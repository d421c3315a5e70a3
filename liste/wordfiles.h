// SPDX-License-Identifier: GPL-3.0-or-later
// Planned entries as the bytes of one or more word files, each small enough
// for the game to read whole, and the check that they read back as meant.
#pragma once

#include "entryplan.h"

struct WordTable;
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WordFilePart {
  std::size_t first = 0;  // index of its first entry in the plan
  std::size_t count = 0;
  std::string bytes;
};

// "prompt|word#answer" CR LF.
std::string RecordBytes(const PlannedEntry& entry);

// The records in order, in as few parts as READ_LIMIT (and the table size)
// allow; a record is never split.
std::vector<WordFilePart> PackWordFiles(const std::vector<PlannedEntry>& entries);

// "liste.dta" as its k-th part "liste-k.dta"; the number goes before the
// last extension, or at the end when there is none.
std::string PartFileName(const std::string& target, int k);

// Code page 850 bytes can happen to form UTF-8 ("Ã¿" is C7 A8, the UTF-8 of
// "Ǩ"), and the game reads a file that is UTF-8 throughout as UTF-8. Skips
// the entries with such letters in every part that would be misread so,
// reporting each, until every part reads as written.
void SkipEntriesReadAsUtf8(ImportPlan& plan);

// Scans the bytes as the game does and compares count, bytes and shown text
// of every field with entries[first .. first+count); returns the first
// difference in words, or nothing when all agree.
std::optional<std::string> CheckReadBack(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                         std::size_t first, std::size_t count);

// The same for the parts of one import in turn, into one table: a part
// holds few of its thousand entries, and emptying all of them for each
// part would cost more than the scan.
class ReadBack {
 public:
  ReadBack();
  ~ReadBack();
  ReadBack(const ReadBack&) = delete;
  ReadBack& operator=(const ReadBack&) = delete;

  std::optional<std::string> Check(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                   std::size_t first, std::size_t count);

 private:
  std::unique_ptr<WordTable> table_;
  std::size_t dirty_ = 0;  // entries the last scan may have written to
};
