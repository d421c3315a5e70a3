// SPDX-License-Identifier: GPL-3.0-or-later
// Fields checked and cut for the word table, and the plan of an import:
// prompts, refusals, line breaks.
#include "entryplan.h"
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
      {"LineBreakBecomesABlank", "a \r\n b\nc", Field::Prompt, utf8, "a b c", ""},
      {"Nul", std::string("a\0b", 3), Field::Word, utf8, "", "NUL"},
      {"MissingInCp850", "5 €", Field::Answer, cp850, "", "enthält „€“, das es in Codepage 850 nicht gibt"},
      // Named is the first character missing, past others that are there.
      {"MissingAfterUmlauts", "Grüße 😀 €", Field::Word, cp850, "", "enthält „😀“, das es in Codepage 850"},
      {"EuroIsFineInUtf8", "5 €", Field::Answer, utf8, "5 €", ""},
      {"LongUtf8CutBeforeACharacter", Rep("ä", 25), Field::Word, utf8, Rep("ä", 24), "", true},
      {"LongAnswerIsRefusedNotCut", Rep("ä", 20), Field::Answer, utf8, "", "Antwort ist 40 Bytes lang",
       false},
      {"LongCp850CutAtTheWidth", Rep("ä", 40), Field::Prompt, cp850, Rep("\x84", 39), "", true},
      {"BlankLeftByTheCutIsDropped", std::string(38, 'x') + " yz", Field::Prompt, utf8, std::string(38, 'x'),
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

TEST(ImportPlanTest, LineBreaksInATextBecomeBlanksWithARemark) {
  // Catches an entry dropped for a line break inside a spreadsheet cell or
  // a KVTML text, a break kept (it would split the record), or the change
  // made without a word.
  const ImportPlan plan =
      PlanImport({Source({{3, "", "zwei\r\n Zeilen", "two\nlines"}, {4, "", " a\n", "b"}})}, {});
  ASSERT_EQ(plan.entries.size(), 2u);
  EXPECT_EQ(plan.entries[0].word.bytes, "zwei Zeilen");
  EXPECT_EQ(plan.entries[0].answer.bytes, "two lines");
  EXPECT_EQ(plan.entries[1].word.bytes, "a");
  EXPECT_TRUE(plan.losses.empty());
  ASSERT_EQ(plan.remarks.size(), 2u);
  EXPECT_EQ(plan.remarks[0].note.line, 3);
  EXPECT_NE(plan.remarks[0].note.text.find("Wort: Zeilenumbruch durch ein Leerzeichen ersetzt"),
            std::string::npos);
  EXPECT_NE(plan.remarks[1].note.text.find("Antwort"), std::string::npos);
}

}  // namespace
