// The scan's record boundaries.
#include "recordtrace.h"

#include "wordtable.h"

#include <algorithm>
#include <string_view>

RecordTrace TraceRecords(const char* bytes, std::size_t n) {
  RecordTrace trace;
  n = std::min<std::size_t>(n, READ_LIMIT);
  trace.bytesRead = n;
  const auto at = [&](std::size_t i) { return i < n ? bytes[i] : '\0'; };
  std::size_t p = 0;
  std::size_t start = 0;
  while (p + 1 < n && trace.records.size() < static_cast<std::size_t>(WORD_TABLE_SIZE)) {
    p = std::min(std::string_view(bytes, n).find_first_of("|#\r", p + 1), n);
    if (p >= n) break;
    if (at(p) == '|') ++p;
    if (at(p) == '#') ++p;
    if (at(p) == '\r') {
      trace.records.push_back({start, p});
      p += 2;
      start = p;
    }
  }
  trace.rest = start;
  return trace;
}
