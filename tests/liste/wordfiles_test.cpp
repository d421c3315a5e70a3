// SPDX-License-Identifier: GPL-3.0-or-later
// Planned entries packed into word files of at most READ_LIMIT bytes, the
// entries code page 850 cannot write so that the game reads them right, and
// the read-back check.
#include "wordfiles.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

NamedSource Source(std::vector<SourceEntry> entries) {
  NamedSource s{"q.csv", {}};
  s.list.entries = std::move(entries);
  return s;
}

ImportPlan PlanInCp850(const std::vector<NamedSource>& sources) {
  ImportPlan plan = PlanImport(sources, {"Sag:", TextEncoding::Cp850});
  SkipEntriesReadAsUtf8(plan);
  plan.failures = EmptySourceFailures(sources, plan.entries);
  return plan;
}

TEST(SkipReadAsUtf8Test, EntriesTheGameWouldReadAsUtf8AreSkipped) {
  // "Ã¿" is C7 A8 in code page 850, which is also the UTF-8 of "Ǩ". Catches
  // a file written that the game shows otherwise: alone among plain
  // entries such an entry makes the file read as UTF-8; beside an umlaut
  // that is no UTF-8 ("ä" is 84) it is read right and kept. The prompt is
  // plain, as "Übersetze:" would be no UTF-8 either.
  const ImportPlan alone = PlanInCp850({Source({{1, "", "a", "b"}, {2, "", "Ã¿", "c"}})});
  ASSERT_EQ(alone.entries.size(), 1u);
  EXPECT_EQ(alone.entries[0].word.bytes, "a");
  ASSERT_EQ(alone.losses.size(), 1u);
  EXPECT_EQ(alone.losses[0].note.line, 2);
  EXPECT_TRUE(alone.failures.empty());

  const ImportPlan beside = PlanInCp850({Source({{1, "", "Ã¿", "c"}, {2, "", "ä", "d"}})});
  EXPECT_EQ(beside.entries.size(), 2u);
  EXPECT_TRUE(beside.losses.empty());

  const ImportPlan nothing = PlanInCp850({Source({{1, "", "Ã¿", "c"}})});
  EXPECT_TRUE(nothing.entries.empty());
  EXPECT_EQ(nothing.failures.size(), 1u);
}

TEST(SkipReadAsUtf8Test, AnEntryPulledIntoAnEarlierPartIsCheckedAgain) {
  // Catches a skip that stops after one round. The first part is plain
  // ASCII but for "Ã¿x", so it reads as UTF-8 and that entry goes. The room
  // it leaves pulls in the second part's first entry, "Ã¿y", kept so far
  // beside an umlaut that is no UTF-8, and the first part reads as UTF-8
  // again. Records are "Sag:|word#answer" CR LF.
  std::vector<SourceEntry> entries;
  const auto add = [&](const std::string& word, const std::string& answer) {
    entries.push_back({static_cast<int>(entries.size()) + 1, "", word, answer});
  };
  for (int k = 0; k < 78; ++k) add(std::string(40, 'w') + std::to_string(100 + k), "a");  // 52 bytes each
  add("kurzes Wort", "a");  // 20 bytes: 4076 in all
  add("Ã¿x", "c");          // 12 bytes: 4088, the first part
  add("Ã¿y", "d");          // 12 bytes, past the read limit: the second part
  add("ä", "e");            // 10 bytes
  const ImportPlan plan = PlanInCp850({Source(entries)});
  const std::vector<WordFilePart> parts = PackWordFiles(plan.entries);
  for (const WordFilePart& part : parts)
    EXPECT_FALSE(CheckReadBack(part.bytes, plan.entries, part.first, part.count));
  ASSERT_EQ(plan.losses.size(), 2u);
  EXPECT_NE(plan.losses[0].note.text.find("Ã¿x"), std::string::npos);
  EXPECT_NE(plan.losses[1].note.text.find("Ã¿y"), std::string::npos);
  EXPECT_EQ(plan.entries.back().word.shown, "ä");
}

std::vector<PlannedEntry> Planned(int count, const std::string& word) {
  std::vector<SourceEntry> entries;
  for (int k = 0; k < count; ++k) entries.push_back({k + 1, "", word + std::to_string(k), "a"});
  return PlanImport({Source(entries)}, {}).entries;
}

TEST(WordFileWriterTest, SplitsAtRecordsWithinTheReadLimit) {
  // Catches a part longer than the game reads, a record split between two
  // parts, or entries lost or doubled at the seams.
  const std::vector<PlannedEntry> entries = Planned(300, std::string(40, 'w'));
  const std::vector<WordFilePart> parts = PackWordFiles(entries);
  ASSERT_GT(parts.size(), 1u);
  std::size_t next = 0;
  for (const WordFilePart& part : parts) {
    EXPECT_LE(part.bytes.size(), static_cast<std::size_t>(READ_LIMIT));
    EXPECT_EQ(part.first, next);
    EXPECT_EQ(part.bytes.substr(part.bytes.size() - 2), "\r\n");
    EXPECT_FALSE(CheckReadBack(part.bytes, entries, part.first, part.count));
    next += part.count;
  }
  EXPECT_EQ(next, entries.size());
  EXPECT_EQ(PackWordFiles(Planned(3, "w")).size(), 1u);
}

TEST(WordFileWriterTest, PartNamesNumberBeforeTheExtension) {
  // Catches a number put after the extension or into a folder's name.
  EXPECT_EQ(PartFileName("wort.dta", 2), "wort-2.dta");
  EXPECT_EQ(PartFileName("a.b/wort", 1), "a.b/wort-1");
  EXPECT_EQ(PartFileName("./.liste", 3), "./.liste-3");
  EXPECT_EQ(PartFileName("x/liste.neu.dta", 10), "x/liste.neu-10.dta");
}

TEST(ReadBackTest, NamesTheFirstDifference) {
  // Catches a read-back that passes bytes the game reads otherwise: a lost
  // record, a changed field, a file past the read limit.
  const std::vector<PlannedEntry> entries = Planned(2, "w");
  const std::string good = RecordBytes(entries[0]) + RecordBytes(entries[1]);
  EXPECT_FALSE(CheckReadBack(good, entries, 0, 2));
  const auto lost = CheckReadBack(good.substr(0, good.size() - 2), entries, 0, 2);
  ASSERT_TRUE(lost);
  EXPECT_NE(lost->find("2 Einträge sollten es sein, das Spiel liest 1"), std::string::npos) << *lost;
  std::string changed = good;
  changed[changed.find("w1")] = 'v';
  const auto differs = CheckReadBack(changed, entries, 0, 2);
  ASSERT_TRUE(differs);
  EXPECT_NE(differs->find("Eintrag 2: Wort „w1“"), std::string::npos) << *differs;
  EXPECT_TRUE(CheckReadBack(std::string(READ_LIMIT + 1, 'x'), entries, 0, 0));
}

TEST(ReadBackTest, PartsInTurnEachReadFromAnEmptyTable) {
  // Catches a table reused from part to part without emptying what the
  // scan wrote before: the scan appends to its fields, so the second part's
  // entries would read as the first part's with the second's behind them.
  const std::vector<PlannedEntry> entries = Planned(200, std::string(40, 'w'));
  const std::vector<WordFilePart> parts = PackWordFiles(entries);
  ASSERT_GE(parts.size(), 3u);
  ReadBack readBack;
  for (const WordFilePart& part : parts)
    EXPECT_FALSE(readBack.Check(part.bytes, entries, part.first, part.count));
  // A part whose last record is left open writes one entry more.
  const std::string open = parts[0].bytes.substr(0, parts[0].bytes.size() - 2);
  EXPECT_TRUE(readBack.Check(open, entries, parts[0].first, parts[0].count));
  EXPECT_FALSE(readBack.Check(parts[1].bytes, entries, parts[1].first, parts[1].count));
}

}  // namespace
