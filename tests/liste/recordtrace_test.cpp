// The places of the records, against the game's own scan.
#include "recordtrace.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

TEST(RecordTraceTest, AgreesWithTheScanOnRandomBytes) {
  // Catches a trace that closes a record the scan does not (or the other way
  // round): after '|' the next byte is tested for '#' and CR only, the byte
  // after each CR is skipped, a record's first byte is never tested.
  std::mt19937 random(20240611);
  const std::string alphabet("|#\r\nab\0\xC3\xBC", 9);
  auto table = std::make_unique<WordTable>();
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 64, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    if (round % 100 == 0) bytes = std::string(4090, 'x') + bytes;
    EmptyWordTable(*table);
    ScanWordFile(*table, bytes.data(), bytes.size());
    const RecordTrace trace = TraceRecords(bytes.data(), bytes.size());
    ASSERT_EQ(static_cast<int>(trace.records.size()), table->count) << testing::PrintToString(bytes);
    std::size_t start = 0;
    for (const TracedRecord& r : trace.records) {
      ASSERT_EQ(r.start, start);
      ASSERT_EQ(bytes[r.cr], '\r');
      start = r.cr + 2;
    }
    ASSERT_EQ(trace.rest, start);
  }
}

TEST(RecordTraceTest, StopsAtTheTableSize) {
  // Catches a trace that goes on past the 1000th record the scan keeps.
  std::string bytes;
  for (int k = 0; k < 1100; ++k) bytes += "a\r\n";
  const RecordTrace trace = TraceRecords(bytes.data(), bytes.size());
  EXPECT_EQ(trace.records.size(), static_cast<std::size_t>(WORD_TABLE_SIZE));
  EXPECT_EQ(trace.rest, 3u * WORD_TABLE_SIZE);
}

}  // namespace
