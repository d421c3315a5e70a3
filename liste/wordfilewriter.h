// Planned entries as the bytes of one or more word files, each small enough
// for the game to read whole.
#pragma once

#include "importplan.h"

#include <string>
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
