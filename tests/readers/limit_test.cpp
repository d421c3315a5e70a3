// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a list only up to the entries a table holds: what is kept and
// what is counted must come out as a whole read and plan give them.
#include "entryplan.h"
#include "sources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LimitCase {
  SourceFormat format;
  std::string bytes;
  std::size_t limit;
};

std::vector<int> Lines(const ImportPlan& plan) {
  std::vector<int> lines;
  for (const PlannedEntry& e : plan.entries) lines.push_back(e.line);
  return lines;
}

TEST(ReadLimitTest, KeepsTheFirstEntriesAndCountsTheRestAsAWholeReadDoes) {
  // Catches a limit that stops at refused entries short of the table, keeps
  // too many, loses the count of later rows (blank rows, a header, HTML
  // that is blank, rows past a first try) or differs from the whole read.
  const LimitCase cases[] = {
      {SourceFormat::Csv, "a;1\nb;2\nc;3\nd;4\n", 2},
      {SourceFormat::Csv, "Wort;Antwort\n\na;1\nb|x;2\n;\nc;3\nd;4\n\ne;5\n", 2},
      {SourceFormat::Csv, "a|;1\nb|;2\nc|;3\nd;4\ne;5\nf;6\ng;7\n", 1},
      {SourceFormat::Csv, "a;1\nb;2\n", 5},
      {SourceFormat::Csv, "a;\"1\nx\"\nb;2\r\nc;3\rd;4\n", 1},
      {SourceFormat::Tab, "#html:true\na\t1\n<br>\t<p></p>\nb\t2\nc\t3\n", 1},
      {SourceFormat::WordFile, "A:|a#1\r\nA:|b#\r\n\r\nkein Eintrag\nA:|c#3\nA:|d#4\rx\n", 2},
  };
  for (const LimitCase& c : cases) {
    const ImportPlan whole = PlanImport({{"l", ReadSource(c.format, c.bytes, {})}}, {});
    const SourceList list = ReadSource(c.format, c.bytes, {}, c.limit);
    const ImportPlan part = PlanImport({{"l", list}}, {}, c.limit);
    std::vector<int> want = Lines(whole);
    if (want.size() > c.limit) want.resize(c.limit);
    EXPECT_EQ(Lines(part), want) << c.bytes;
    EXPECT_EQ(part.skipped + part.unplanned, whole.skipped + whole.entries.size() - want.size()) << c.bytes;
    EXPECT_TRUE(part.failures.empty()) << c.bytes;
  }
}

TEST(ReadLimitTest, QuoteNeverClosedPastTheLimitStillFails) {
  // Catches a list the game would load while `test` calls it unreadable.
  const std::string bytes = "a;1\nb;2\nc;3\n" + std::string(5000, 'x') + ";\"offen\n";
  const SourceList list = ReadSource(SourceFormat::Csv, bytes, {}, 1);
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->line, 4);
}

}  // namespace
