// SPDX-License-Identifier: GPL-3.0-or-later
// The word table's emptying and the scan of word file bytes into entries.
#include "wordtable.h"

#include "repeat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Texts {
  std::string prompt, word, answer;
};

bool operator==(const Texts& a, const Texts& b) {
  return a.prompt == b.prompt && a.word == b.word && a.answer == b.answer;
}

std::ostream& operator<<(std::ostream& os, const Texts& t) {
  return os << testing::PrintToString(t.prompt) << " | " << testing::PrintToString(t.word) << " # "
            << testing::PrintToString(t.answer);
}

Texts TextsOf(const WordEntry& e) { return {e.prompt, e.word, e.answer}; }

constexpr std::size_t ALL = static_cast<std::size_t>(-1);

struct ScanCase {
  const char* name;
  std::string bytes;
  std::int32_t count;
  std::vector<Texts> entries;  // the first entries; all later ones stay empty
  std::size_t n = ALL;         // bytes handed to the scan
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

const std::string X39 = std::string(39, 'x');

std::vector<ScanCase> ScanCases() {
  return {
      {"SevenBytesMakeOneRecord", "p|w#a\r\n", 1, {{"p", "w", "a"}}},
      {"TwoRecords", "p|w#a\r\nq|v#b\r\n", 2, {{"p", "w", "a"}, {"q", "v", "b"}}},
      {"EmptyFile", "", 0, {}},
      {"LastLineWithoutCrLfIsLost", "p|w#a\r\nq|v#b", 1, {{"p", "w", "a"}, {"q", "v", ""}}},
      {"OnlyLineWithoutCrLf", "p|w#a", 0, {{"p", "w", ""}}},
      // With LF-only ends no record closes and later pieces pile onto entry 0.
      {"LfOnlyLineEnds", "p|w#a\nq|v#b\n", 0, {{"pa\nq", "wv", ""}}},
      {"SecondBarIsAnswerText", "a||\r\n", 1, {{"a", "", "|"}}},
      {"BarAfterHashJoinsWord", "a|b#|c#d\r\n", 1, {{"a", "b|c", "d"}}},
      {"SecondHashAppendsToWord", "a|b#c#d\r\n", 1, {{"a", "bc", "d"}}},
      {"ByteAfterHashTestedForCrOnly", "p|w#|x\r\n", 1, {{"p", "w", "|x"}}},
      {"EmptyWord", "p|#a\r\n", 1, {{"p", "", "a"}}},
      {"EmptyAnswer", "p|w#\r\n", 1, {{"p", "w", ""}}},
      {"LineWithoutDelimitersIsAnswer", "hallo\r\n", 1, {{"", "", "hallo"}}},
      {"CrLfAloneIsNoRecord", "\r\n", 0, {}},
      {"FirstByteBarNotTested", "|p|w#a\r\n", 1, {{"|p", "w", "a"}}},
      {"FirstByteHashNotTested", "#w#a\r\n", 1, {{"", "#w", "a"}}},
      // Each CR eats the next line's first byte; the one after it is untested.
      {"CrOnlyLineEnds", "p|w#a\rq|v#b\rr|x#c\r", 3, {{"p", "w", "a"}, {"", "|v", "b"}, {"", "|x", "c"}}},
      {"ByteAfterCrSkippedWhateverItIs", "p|w#a\rXq|v#b\r\n", 2, {{"p", "w", "a"}, {"q", "v", "b"}}},
      {"TextAfterLastCrClosedByBar", "p|w#a\r\nq|rest", 1, {{"p", "w", "a"}, {"q", "", ""}}},
      {"TextAfterLastCrClosedByHash", "p|w#a\r\nq#rest", 1, {{"p", "w", "a"}, {"", "q", ""}}},
      {"NulEndsPiece", "p\0x|w#a\r\n"s, 1, {{"p", "w", "a"}}},
      {"NulThenLaterPieceStillAdds", "p\0x|y|w#a\r\n"s, 1, {{"py", "w", "a"}}},
      {"NulAtStartOfAnswer", "p|w#\0a\r\n"s, 1, {{"p", "w", ""}}},
      // Delimiters lying in the buffer past n must not be seen.
      {"HashPastEndIsNotSeen", "p|w#a\r\nq|#\r\n", 1, {{"p", "w", "a"}, {"q", "", ""}}, 9},
      {"CrPastEndIsNotSeen", "p|w#\r\n", 0, {{"p", "w", ""}}, 4},
      {"LongPromptCutAndNoSpill",
       Repeat("x", 45) + "|w#a\r\nq|v#b\r\n",
       2,
       {{X39, "w", "a"}, {"q", "v", "b"}}},
      {"LongWordCut", "p|" + Repeat("y", 60) + "#a\r\n", 1, {{"p", Repeat("y", 49), "a"}}},
      {"LongAnswerCut", "p|w#" + Repeat("z", 40) + "\r\n", 1, {{"p", "w", Repeat("z", 29)}}},
      {"PiecesFillFieldThenCut",
       Repeat("x", 30) + "|" + Repeat("y", 30) + "|w#a\r\n",
       1,
       {{Repeat("x", 30) + Repeat("y", 9), "w", "a"}}},
      {"Utf8PromptCutBeforeCharacter", Repeat("ü", 20) + "|w#a\r\n", 1, {{Repeat("ü", 19), "w", "a"}}},
      {"Utf8WordCutBeforeCharacter", "p|" + Repeat("€", 17) + "#a\r\n", 1, {{"p", Repeat("€", 16), "a"}}},
      {"Utf8AnswerCutBeforeCharacter", "p|w#" + Repeat("ß", 15) + "\r\n", 1, {{"p", "w", Repeat("ß", 14)}}},
      {"Utf8CutFieldTakesNoMore", Repeat("ü", 20) + "|x|w#a\r\n", 1, {{Repeat("ü", 19), "w", "a"}}},
      // The byte skipped after a CR can be the start of a UTF-8 character.
      {"Utf8LineStartingInsideCharacter",
       "p|w#a\rÜbung|v#b\r\n",
       2,
       {{"p", "w", "a"},
        {"\x9C"
         "bung",
         "v", "b"}}},
      {"Utf8CutAfterStrayByteKeepsCharactersWhole",
       "a\rÜx" + Repeat("ü", 25) + "|w#z\r\n",
       2,
       {{"", "", "a"}, {"\x9Cx" + Repeat("ü", 18), "w", "z"}}},
      // 0x81 is ü in code page 850 and a stray continuation byte in UTF-8.
      {"Cp850PromptCutAtByteLimit", Repeat("\x81", 45) + "|w#a\r\n", 1, {{Repeat("\x81", 39), "w", "a"}}},
      // The CR is byte 4095, the last one read; the record after it is not read.
      {"RecordEndingAtLastByteReadCounts", Repeat("x", 4091) + "|w#a\r\nq|v#b\r\n", 1, {{X39, "w", "a"}}},
      {"RecordWhoseCrIsPastTheLimitIsLost", Repeat("x", 4092) + "|w#a\r\n", 0, {{X39, "w", ""}}},
      // Bytes 4096 and on are not read even when more are handed over.
      {"BytesPastTheLimitAreNotRead", Repeat("x", 4095) + "|#\r\n", 0, {{X39, "", ""}}},
  };
}

class ScanTest : public testing::TestWithParam<ScanCase> {
 protected:
  std::unique_ptr<WordTable> table = std::make_unique<WordTable>();
};

TEST_P(ScanTest, GivesEntriesAndCount) {
  // Catches a scan that tests a byte it should skip, misses a delimiter,
  // loses or invents a record, puts text in the wrong field, cuts wrongly,
  // reads past n or the read limit, or keeps an old count.
  const ScanCase& c = GetParam();
  std::memset(table.get(), 0x55, sizeof(WordTable));
  EmptyWordTable(*table);

  ScanWordFile(*table, c.bytes.data(), c.n == ALL ? c.bytes.size() : c.n);

  EXPECT_EQ(table->count, c.count);
  for (std::size_t i = 0; i < WORD_TABLE_SIZE; ++i) {
    const Texts want = i < c.entries.size() ? c.entries[i] : Texts{};
    EXPECT_EQ(TextsOf(table->entries[i]), want) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScanTest, testing::ValuesIn(ScanCases()),
                         [](const testing::TestParamInfo<ScanCase>& p) { return p.param.name; });

TEST(WordTableTest, EmptyingClearsEveryFieldButNotCount) {
  // Catches an emptying that misses an entry or a field, or that resets
  // count, which the load command keeps when the file cannot be read.
  auto table = std::make_unique<WordTable>();
  std::memset(table.get(), 'k', sizeof(WordTable));
  const std::int32_t junkCount = table->count;

  EmptyWordTable(*table);

  EXPECT_EQ(table->count, junkCount);
  for (const WordEntry& e : table->entries) {
    ASSERT_EQ(e.prompt[0], '\0');
    ASSERT_EQ(e.word[0], '\0');
    ASSERT_EQ(e.answer[0], '\0');
  }
}

TEST(WordTableTest, RecordsPastTheLastEntryAreDropped) {
  // Catches a scan that writes entry 1000 or beyond, over count and
  // whatever lies after the table, or lets count pass 1000.
  struct Guarded {
    WordTable table;
    unsigned char guard[256];
  };
  auto g = std::make_unique<Guarded>();
  std::memset(g.get(), 0, sizeof(Guarded));
  // 1100 three-byte records, then text closed by delimiters after them.
  const std::string bytes = Repeat("a\r\n", 1100) + "pppp|wwww#aaaa";
  ASSERT_LE(bytes.size(), static_cast<std::size_t>(READ_LIMIT));

  ScanWordFile(g->table, bytes.data(), bytes.size());

  EXPECT_EQ(g->table.count, WORD_TABLE_SIZE);
  EXPECT_EQ(TextsOf(g->table.entries[0]), (Texts{"", "", "a"}));
  EXPECT_EQ(TextsOf(g->table.entries[WORD_TABLE_SIZE - 1]), (Texts{"", "", "a"}));
  for (unsigned char b : g->guard) ASSERT_EQ(b, 0);
}

}  // namespace
