// Where in a word file each record the game's scan reads begins and ends.
// ScanWordFile gives the entries but not their places; `test` needs those to
// name the lines, so this walks the bytes by the same rules, and its count
// is checked against the scan's.
#pragma once

#include <cstddef>
#include <vector>

struct TracedRecord {
  std::size_t start = 0;  // the record's first byte, which the scan never tests
  std::size_t cr = 0;     // the CR that closes it
};

struct RecordTrace {
  std::vector<TracedRecord> records;
  // Where reading stopped: the start of the record left open, or where the
  // byte after the last CR would be when the table was full.
  std::size_t rest = 0;
  std::size_t bytesRead = 0;  // min(n, READ_LIMIT)
};

// The records of the first n bytes, by the scan's rules: a delimiter search
// that starts one past the record's first byte; after '|', the next byte
// tested for '#' and CR only; after '#', for CR only; a record counted at
// its CR, whose next byte is skipped; at most WORD_TABLE_SIZE records.
RecordTrace TraceRecords(const char* bytes, std::size_t n);
