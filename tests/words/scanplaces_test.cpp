// SPDX-License-Identifier: GPL-3.0-or-later
// Where the scan says each record lies: the places tools use to name lines.
#include "wordtable.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct PlacesCase {
  const char* name;
  std::string bytes;
  std::vector<std::pair<std::size_t, std::size_t>> records;  // start, CR
  std::size_t rest;
};

void PrintTo(const PlacesCase& c, std::ostream* os) { *os << c.name; }

class ScanPlacesTest : public testing::TestWithParam<PlacesCase> {};

TEST_P(ScanPlacesTest, NameEachRecordsFirstByteAndItsCr) {
  // Catches places that drift from the scan: the byte after a CR is
  // skipped whatever it is, a record's first byte is never tested, and a
  // record left open is where reading stopped.
  const PlacesCase& c = GetParam();
  auto table = std::make_unique<WordTable>();
  EmptyWordTable(*table);
  ScanPlaces places;
  ScanWordFile(*table, c.bytes.data(), c.bytes.size(), &places);
  ASSERT_EQ(places.records.size(), c.records.size());
  EXPECT_EQ(static_cast<int>(places.records.size()), table->count);
  for (std::size_t k = 0; k < c.records.size(); ++k) {
    EXPECT_EQ(places.records[k].start, c.records[k].first) << "record " << k;
    EXPECT_EQ(places.records[k].cr, c.records[k].second) << "record " << k;
  }
  EXPECT_EQ(places.rest, c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScanPlacesTest,
    testing::Values(PlacesCase{"TwoRecords", "p|w#a\r\nq|x#b\r\n", {{0, 5}, {7, 12}}, 14},
                    PlacesCase{"OpenRecordAtTheEnd", "p|w#a\r\nq|x#b", {{0, 5}}, 7},
                    PlacesCase{"FirstByteNeverTested", "\r|w#a\r\n", {{0, 5}}, 7},
                    PlacesCase{"LoneLfJoinsLines", "p|w#a\nq|x#b\r\n", {{0, 11}}, 13},
                    PlacesCase{"ByteAfterCrSkipped", "p|w#a\rXq|x#b\r\n", {{0, 5}, {7, 12}}, 14}),
    [](const testing::TestParamInfo<PlacesCase>& param) { return param.param.name; });

TEST(ScanPlacesTest, ChainOverRandomBytes) {
  // Catches a place that is not where the scan closed a record: each
  // record starts two bytes past the CR before it, and there are as many
  // as the table counts.
  std::mt19937 random(20240611);
  const std::string alphabet("|#\r\nab\0\xC3\xBC", 9);
  auto table = std::make_unique<WordTable>();
  ScanPlaces places;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes(random() % 64, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    if (round % 100 == 0) bytes = std::string(4090, 'x') + bytes;
    EmptyWordTable(*table);
    ScanWordFile(*table, bytes.data(), bytes.size(), &places);
    ASSERT_EQ(static_cast<int>(places.records.size()), table->count) << testing::PrintToString(bytes);
    std::size_t start = 0;
    for (const ScanPlaces::Record& r : places.records) {
      ASSERT_EQ(r.start, start);
      ASSERT_EQ(bytes[r.cr], '\r');
      start = r.cr + 2;
    }
    ASSERT_EQ(places.rest, start);
  }
}

TEST(ScanPlacesTest, StopAtTheTableSize) {
  // Catches places that go on past the 1000th record the table keeps.
  std::string bytes;
  for (int k = 0; k < 1100; ++k) bytes += "a\r\n";
  auto table = std::make_unique<WordTable>();
  EmptyWordTable(*table);
  ScanPlaces places;
  ScanWordFile(*table, bytes.data(), bytes.size(), &places);
  EXPECT_EQ(places.records.size(), static_cast<std::size_t>(WORD_TABLE_SIZE));
  EXPECT_EQ(places.rest, 3u * WORD_TABLE_SIZE);
}

}  // namespace
