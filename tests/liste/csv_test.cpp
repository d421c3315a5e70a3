// CSV sources: the parser's quoting, the separator, the header, trimming
// and the encodings spreadsheets write.
#include "csvparser.h"
#include "csvreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

struct ParseCase {
  const char* name;
  std::string text;
  char separator;
  std::vector<std::pair<int, Cells>> rows;  // line and cells
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

std::vector<ParseCase> ParseCases() {
  return {
      {"Plain", "a,b\r\nc,d\r\n", ',', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"NoLineEndAtTheEnd", "a,b\nc,d", ',', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"QuotedSeparator", "\"a,b\",c\n", ',', {{1, {"a,b", "c"}}}},
      {"DoubledQuotes", "\"sagt \"\"hallo\"\"\",x\n", ',', {{1, {"sagt \"hallo\"", "x"}}}},
      {"LineBreakInQuotesCountsALine", "\"a\r\nb\",c\nd,e\n", ',', {{1, {"a\r\nb", "c"}}, {3, {"d", "e"}}}},
      {"EmptyCells", ",,\n", ',', {{1, {"", "", ""}}}},
      {"EmptyLineIsARowOfOneEmptyCell", "a\n\nb\n", ',', {{1, {"a"}}, {2, {""}}, {3, {"b"}}}},
      {"LoneCrEndsARow", "a;b\rc;d", ';', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
      {"QuoteInsideAnUnquotedCellIsText", "5\" Diskette,x\n", ',', {{1, {"5\" Diskette", "x"}}}},
      {"TextAfterTheClosingQuoteIsKept", "\"a\"b,c\n", ',', {{1, {"ab", "c"}}}},
      {"SemicolonLeavesCommasAlone", "der Hund, bellt;dog\n", ';', {{1, {"der Hund, bellt", "dog"}}}},
  };
}

class CsvParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, GivesRowsAndLines) {
  // Catches quoting read wrongly, a separator or line break inside quotes
  // taken as one, rows lost or invented, and wrong line numbers after a
  // line break inside quotes.
  const ParseCase& c = GetParam();
  const CsvTable table = ParseCsv(c.text, c.separator);
  ASSERT_FALSE(table.failure);
  ASSERT_EQ(table.rows.size(), c.rows.size());
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    EXPECT_EQ(table.rows[k].line, c.rows[k].first) << "row " << k;
    EXPECT_EQ(table.rows[k].cells, c.rows[k].second) << "row " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvParseTest, testing::ValuesIn(ParseCases()),
                         [](const testing::TestParamInfo<ParseCase>& param) { return param.param.name; });

TEST(CsvParseTest, UnclosedQuoteFailsAtItsLine) {
  // Catches a parser that swallows the rest of the file into one cell
  // instead of saying where the quote was opened.
  const CsvTable table = ParseCsv("a,b\nc,\"d\ne,f\n", ',');
  ASSERT_TRUE(table.failure);
  EXPECT_EQ(table.failure->line, 2);
}

TEST(CsvSeparatorTest, TakesTheOneInMoreRows) {
  // Catches a detection fooled by commas in texts, by separators inside
  // quotes, or one that does not prefer the semicolon on a tie.
  EXPECT_EQ(DetectCsvSeparator("a,b\nc,d\n"), ',');
  EXPECT_EQ(DetectCsvSeparator("a;b\nc;d\n"), ';');
  EXPECT_EQ(DetectCsvSeparator("der Hund, bellt;dog\nKatze;cat\n"), ';');
  EXPECT_EQ(DetectCsvSeparator("\"a;b\",c\n\"d;e\",f\n"), ',');
  EXPECT_EQ(DetectCsvSeparator("a,b;c\n"), ';');
  EXPECT_EQ(DetectCsvSeparator("Wort,Antwort\n\"x; y\",z\n"), ',');
}

TEST(CsvLineTest, QuotedCellsReadBackTheSame) {
  // Catches an export whose quoting the parser reads otherwise: separators
  // of either kind, quotes and line breaks inside a cell.
  const Cells cells = {"plain", "a,b", "a;b", "sagt \"x\"", "zwei\r\nZeilen", ""};
  const std::string line = CsvLine(cells, ',');
  const CsvTable table = ParseCsv(line, DetectCsvSeparator(line));
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0].cells, cells);
}

struct Entry {
  int line;
  std::string prompt, word, answer;
};

bool operator==(const Entry& a, const SourceEntry& b) {
  return a.line == b.line && a.prompt == b.prompt && a.word == b.word && a.answer == b.answer;
}

void ExpectEntries(const SourceList& list, const std::vector<Entry>& want) {
  ASSERT_FALSE(list.failure) << list.failure->text;
  ASSERT_EQ(list.entries.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const SourceEntry& e = list.entries[k];
    EXPECT_TRUE(want[k] == e) << k << ": " << e.line << " " << e.prompt << "|" << e.word << "#" << e.answer;
  }
}

TEST(CsvSourceTest, WithoutHeaderColumnsAreWordAnswerPrompt) {
  // Catches columns taken in the wrong order or a first row lost as if it
  // were a header.
  ExpectEntries(ReadCsvSource("Hund,dog,Englisch:\nKatze,cat\n"),
                {{1, "Englisch:", "Hund", "dog"}, {2, "", "Katze", "cat"}});
}

TEST(CsvSourceTest, HeaderNamesTheColumnsInAnyOrderAndCase) {
  // Catches a header read as an entry, or its columns ignored.
  ExpectEntries(ReadCsvSource("ANTWORT;aufgabe;Wort\ndog;Englisch:;Hund\n"),
                {{2, "Englisch:", "Hund", "dog"}});
}

TEST(CsvSourceTest, FirstRowOfOtherWordsIsAnEntry) {
  // Catches a first row taken as a header because one of its cells happens
  // to be a column name.
  ExpectEntries(ReadCsvSource("Wort,word\nAntwort,answer\n"),
                {{1, "", "Wort", "word"}, {2, "", "Antwort", "answer"}});
}

TEST(CsvSourceTest, HeaderWithoutAnswerColumnFails) {
  // Catches an import that runs on without any answers.
  const SourceList list = ReadCsvSource("Aufgabe,Wort\nx,y\n");
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->line, 1);
  EXPECT_NE(list.failure->text.find("Antwort"), std::string::npos);
}

TEST(CsvSourceTest, BlanksAroundFieldsAreDroppedAndBlankRowsSkipped) {
  // Catches an answer kept with a blank no player would type, or a blank
  // row turned into an empty entry.
  ExpectEntries(ReadCsvSource(" Hund ,\t\"dog \"\n , \n\xC2\xA0Katze\xC2\xA0,cat\n"),
                {{1, "", "Hund", "dog"}, {3, "", "Katze", "cat"}});
}

TEST(CsvSourceTest, ByteOrderMarkIsNotPartOfTheFirstCell) {
  // Catches a header missed, or a first word starting with U+FEFF.
  ExpectEntries(ReadCsvSource("\xEF\xBB\xBFWort,Antwort\nHund,dog\n"), {{2, "", "Hund", "dog"}});
}

TEST(CsvSourceTest, ExtraColumnsAreReportedOnce) {
  // Catches cells silently dropped, or one report for every row.
  const SourceList list = ReadCsvSource("a,b,c,d\ne,f,g,h\n");
  ASSERT_EQ(list.entries.size(), 2u);
  ASSERT_EQ(list.losses.size(), 1u);
  EXPECT_EQ(list.losses[0].line, 1);
  EXPECT_NE(list.losses[0].text.find("Spalte 4"), std::string::npos);
}

TEST(CsvSourceTest, OtherEncodingsBecomeUtf8) {
  // Catches umlauts of a Windows spreadsheet or of a UTF-16 export read as
  // garbage, and a guess made without saying so.
  const SourceList windows = ReadCsvSource("K\xE4se;cheese\n\x80;euro\n");
  ExpectEntries(windows, {{1, "", "Käse", "cheese"}, {2, "", "€", "euro"}});
  ASSERT_EQ(windows.remarks.size(), 1u);
  EXPECT_NE(windows.remarks[0].text.find("Windows-1252"), std::string::npos);

  const std::string utf16(
      "\xFF\xFE"
      "K\0\xE4\0s\0e\0,\0x\0\n\0",
      16);
  ExpectEntries(ReadCsvSource(utf16), {{1, "", "Käse", "x"}});
}

}  // namespace
