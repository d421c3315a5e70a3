// Fields checked and cut for the word file, the import plan, the packing
// into files of at most READ_LIMIT bytes, and the read-back check.
#include "importplan.h"
#include "readback.h"
#include "wordfilewriter.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FieldCase {
  const char* name;
  std::string text;
  Field field;
  TextEncoding encoding;
  std::string bytes;    // written, when not refused
  std::string refusal;  // a piece of the reason, or empty
  bool cut = false;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

std::string Rep(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

std::vector<FieldCase> FieldCases() {
  const auto utf8 = TextEncoding::Utf8;
  const auto cp850 = TextEncoding::Cp850;
  return {
      {"Plain", "Hund", Field::Word, utf8, "Hund", ""},
      {"Trimmed", " \tHund \xC2\xA0", Field::Word, utf8, "Hund", ""},
      {"Cp850Umlaut", "Über", Field::Prompt, cp850,
       "\x9A"
       "ber",
       ""},
      {"Empty", "  ", Field::Answer, utf8, "", "Antwort ist leer"},
      {"Bar", "a|b", Field::Word, utf8, "", "Wort enthält „|“"},
      {"Hash", "a#b", Field::Answer, utf8, "", "Antwort enthält „#“"},
      {"LineBreak", "a\nb", Field::Prompt, utf8, "", "Zeilenumbruch"},
      {"Nul", std::string("a\0b", 3), Field::Word, utf8, "", "NUL"},
      {"MissingInCp850", "5 €", Field::Answer, cp850, "", "enthält „€“, das es in Codepage 850 nicht gibt"},
      {"EuroIsFineInUtf8", "5 €", Field::Answer, utf8, "5 €", ""},
      {"LongUtf8CutBeforeACharacter", Rep("ä", 20), Field::Answer, utf8, Rep("ä", 14), "", true},
      {"LongCp850CutAtTheWidth", Rep("ä", 40), Field::Prompt, cp850, Rep("\x84", 39), "", true},
      {"BlankLeftByTheCutIsDropped", std::string(28, 'x') + " yz", Field::Answer, utf8, std::string(28, 'x'),
       "", true},
      {"ExactlyTheWidth", std::string(49, 'w'), Field::Word, utf8, std::string(49, 'w'), ""},
  };
}

class FieldTextTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTextTest, WritesCutsOrRefuses) {
  // Catches a text that would break its record, a character the encoding
  // lacks written as something else, a cut inside a character or past the
  // width, and a cut that goes unreported.
  const FieldCase& c = GetParam();
  const FieldText f = PrepareFieldText(c.text, c.field, c.encoding);
  if (!c.refusal.empty()) {
    ASSERT_TRUE(f.refusal);
    EXPECT_NE(f.refusal->find(c.refusal), std::string::npos) << *f.refusal;
    return;
  }
  ASSERT_FALSE(f.refusal) << *f.refusal;
  EXPECT_EQ(f.bytes, c.bytes);
  EXPECT_EQ(f.cut.has_value(), c.cut);
  EXPECT_EQ(f.shown, DecodeText(f.bytes.c_str(), c.encoding));
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldTextTest, testing::ValuesIn(FieldCases()),
                         [](const testing::TestParamInfo<FieldCase>& param) { return param.param.name; });

NamedSource Source(std::vector<SourceEntry> entries, std::string defaultPrompt = "") {
  NamedSource s{"q.csv", {}};
  s.list.entries = std::move(entries);
  s.list.defaultPrompt = std::move(defaultPrompt);
  return s;
}

TEST(ImportPlanTest, PromptIsTheEntrysElseTheOptionElseTheSourcesElsePlain) {
  // Catches an empty prompt written (the scan never tests a record's first
  // byte, so "|word#answer" is misread), or the wrong prompt taking
  // precedence.
  const std::vector<NamedSource> sources = {Source({{1, "eigene", "a", "b"}, {2, "", "c", "d"}}, "Titel"),
                                            Source({{1, "", "e", "f"}})};
  const ImportPlan plain = PlanImport(sources, {});
  ASSERT_EQ(plain.entries.size(), 3u);
  EXPECT_EQ(plain.entries[0].prompt.bytes, "eigene");
  EXPECT_EQ(plain.entries[1].prompt.bytes, "Titel");
  EXPECT_EQ(plain.entries[2].prompt.bytes, "Übersetze:");
  const ImportPlan option = PlanImport(sources, {"Sag:", TextEncoding::Utf8});
  EXPECT_EQ(option.entries[0].prompt.bytes, "eigene");
  EXPECT_EQ(option.entries[1].prompt.bytes, "Sag:");
  EXPECT_EQ(option.entries[2].prompt.bytes, "Sag:");
}

TEST(ImportPlanTest, RefusedEntriesAreSkippedWithTheirLine) {
  // Catches an entry written although a field cannot be, or reported
  // without its source line, or a source of nothing usable let through.
  const ImportPlan plan =
      PlanImport({Source({{4, "", "a|b", "c"}, {5, "", "d", "e"}}), Source({{9, "", "x", ""}})}, {});
  ASSERT_EQ(plan.entries.size(), 1u);
  EXPECT_EQ(plan.entries[0].line, 5);
  ASSERT_EQ(plan.losses.size(), 2u);
  EXPECT_EQ(plan.losses[0].note.line, 4);
  EXPECT_EQ(plan.losses[1].note.line, 9);
  ASSERT_EQ(plan.failures.size(), 1u);
}

TEST(ImportPlanTest, UnfitDefaultPromptFallsBackOnce) {
  // Catches every entry skipped because a title holds '#', or the fallback
  // made without a word.
  const ImportPlan plan = PlanImport({Source({{1, "", "a", "b"}, {2, "", "c", "d"}}, "Lektion #3")}, {});
  ASSERT_EQ(plan.entries.size(), 2u);
  EXPECT_EQ(plan.entries[1].prompt.bytes, "Übersetze:");
  EXPECT_EQ(plan.losses.size(), 1u);
}

TEST(ImportPlanTest, Cp850EntriesTheGameWouldReadAsUtf8AreSkipped) {
  // "Ã¿" is C7 A8 in code page 850, which is also the UTF-8 of "Ǩ". Catches
  // a file written that the game shows otherwise: alone among plain
  // entries such an entry makes the file read as UTF-8; beside an umlaut
  // that is no UTF-8 ("ä" is 84) it is read right and kept. The prompt is
  // plain, as "Übersetze:" would be no UTF-8 either.
  const ImportOptions cp850{"Sag:", TextEncoding::Cp850};
  const ImportPlan alone = PlanImport({Source({{1, "", "a", "b"}, {2, "", "Ã¿", "c"}})}, cp850);
  ASSERT_EQ(alone.entries.size(), 1u);
  EXPECT_EQ(alone.entries[0].word.bytes, "a");
  ASSERT_EQ(alone.losses.size(), 1u);
  EXPECT_EQ(alone.losses[0].note.line, 2);
  EXPECT_TRUE(alone.failures.empty());

  const ImportPlan beside = PlanImport({Source({{1, "", "Ã¿", "c"}, {2, "", "ä", "d"}})}, cp850);
  EXPECT_EQ(beside.entries.size(), 2u);
  EXPECT_TRUE(beside.losses.empty());

  const ImportPlan nothing = PlanImport({Source({{1, "", "Ã¿", "c"}})}, cp850);
  EXPECT_TRUE(nothing.entries.empty());
  EXPECT_EQ(nothing.failures.size(), 1u);
  EXPECT_EQ(PlanImport({Source({{1, "", "Ã¿", "c"}})}, {}).entries.size(), 1u);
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

}  // namespace
