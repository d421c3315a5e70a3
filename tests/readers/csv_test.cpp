// SPDX-License-Identifier: GPL-3.0-or-later
// CSV sources: the parser's quoting, the separator, the header, trimming
// and the encodings spreadsheets write.
#include "csv.h"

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
  // A quote inside an unquoted cell is text, to the detection as to the
  // parser, and opens nothing that hides the separators after it.
  EXPECT_EQ(DetectCsvSeparator("5\" Diskette,floppy disk\n3\" Diskette,x\n"), ',');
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

TEST(CsvSeparatorTest, PrefersTheOneThatGivesEveryRowTwoOrThreeCells) {
  // Catches German vocabulary with commas inside its words ("Hund, der,
  // -e;dog") split at the commas, and a tab-separated list read as CSV of
  // one column or at the commas in its texts.
  EXPECT_EQ(DetectCsvSeparator("Hund, der, -e;dog\ngehen, ging, gegangen;to go\n"), ';');
  EXPECT_EQ(DetectCsvSeparator("Hund, der\tdog\nKatze, die\tcat\n"), '\t');
  EXPECT_EQ(DetectCsvSeparator("Hund\tdog, hound\n"), '\t');
  EXPECT_EQ(DetectCsvSeparator("Hund,dog\n\nKatze,cat\n"), ',');
  // Where none does, the one that splits more rows.
  EXPECT_EQ(DetectCsvSeparator("a,b,c,d\ne,f,g,h\nx;y\n"), ',');
  ExpectEntries(ReadCsvSource("Hund, der, -e;dog\ngehen, ging, gegangen;to go\n"),
                {{1, "", "Hund, der, -e", "dog"}, {2, "", "gehen, ging, gegangen", "to go"}});
}

TEST(CsvSourceTest, WithoutHeaderColumnsAreWordAnswerPrompt) {
  // Catches columns taken in the wrong order or a first row lost as if it
  // were a header.
  ExpectEntries(ReadCsvSource("Hund,dog,Englisch:\nKatze,cat\n"),
                {{1, "Englisch:", "Hund", "dog"}, {2, "", "Katze", "cat"}});
}

struct HeaderCase {
  const char* name;
  std::string text;
  std::vector<Entry> entries;
  std::string defaultPrompt = {};
  std::string remark = {};   // a piece of a remark, or empty for none at all
  std::string failure = {};  // a piece of the failure, or empty for none
  LanguageChoice languages = {};
  HeaderRow headerRow = HeaderRow::Guess;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

std::vector<HeaderCase> HeaderCases() {
  const std::string toEnglish = "Übersetze ins Englische:";
  return {
      {"FieldNamesInAnyOrderAndCase",
       "ANTWORT;aufgabe;Wort\ndog;Englisch:;Hund\n",
       {{2, "Englisch:", "Hund", "dog"}}},
      {"QuestionWordAnswer",
       "Frage;Wort;Antwort\nHauptstadt von;Frankreich;Paris\n",
       {{2, "Hauptstadt von", "Frankreich", "Paris"}}},
      {"FrontBack", "Front,Back\nHund,dog\n", {{2, "", "Hund", "dog"}}},
      {"EnglishNames", "Question,Term,Definition\nSay:,Hund,dog\n", {{2, "Say:", "Hund", "dog"}}},
      {"UmlautNamesInCapitals", "RÜCKSEITE;Begriff\ndog;Hund\n", {{2, "", "Hund", "dog"}}},
      {"ByteOrderMarkAndBlanks", "\xEF\xBB\xBF Wort , Antwort \nHund,dog\n", {{2, "", "Hund", "dog"}}},
      {"TwoLanguages",
       "Deutsch;Englisch\nHund;dog\n",
       {{2, "", "Hund", "dog"}},
       toEnglish,
       "Wort auf Deutsch, Antwort auf Englisch"},
      {"LanguageCodes", "de,en_GB\nHund,dog\n", {{2, "", "Hund", "dog"}}, toEnglish, "Antwort auf Englisch"},
      {"WordNamedAnswerByLanguage",
       "Wort;English\nHund;dog\n",
       {{2, "", "Hund", "dog"}},
       toEnglish,
       "Antwort auf Englisch"},
      {"LanguagesChosen",
       "Deutsch;Englisch;Französisch\nHund;dog;chien\n",
       {{2, "", "chien", "Hund"}},
       "Übersetze ins Deutsche:",
       "Wort auf Französisch, Antwort auf Deutsch",
       "",
       {"fr", "Deutsch"}},
      {"UnknownLanguageChosen", "Deutsch;Englisch\nHund;dog\n", {}, "", "", "keine Sprache „es“", {"es", ""}},
      {"UnknownColumnsLeftOut",
       "Wort,Antwort,Notiz,Lektion\nHund,dog,Haustier,3\n",
       {{2, "", "Hund", "dog"}},
       "",
       "die Spalten „Notiz“ und „Lektion“ gehören zu keinem Feld"},
      {"NamesWithoutAnAnswerFail", "Aufgabe,Wort\nx,y\n", {}, "", "", "keine Spalte „Antwort“"},
      // Rows that only look like names are entries.
      {"OneNameTwice",
       "Wort,word\nAntwort,answer\n",
       {{1, "", "Wort", "word"}, {2, "", "Antwort", "answer"}}},
      {"OneLanguageTwice",
       "Englisch;English\nDeutsch;German\n",
       {{1, "", "Englisch", "English"}, {2, "", "Deutsch", "German"}}},
      {"NameBesideOtherText", "Lösung;solution\n", {{1, "", "Lösung", "solution"}}},
      // The names German and English lists give their columns.
      {"WortUebersetzung", "Wort;Übersetzung\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      {"VokabelBedeutung", "Vokabel;Bedeutung\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      {"BegriffErklaerungInCapitals", "BEGRIFF;ERKLÄRUNG\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      {"MutterspracheFirst",
       "Muttersprache;Fremdsprache;Aufgabe\ndog;Hund;Sag:\n",
       {{2, "Sag:", "Hund", "dog"}}},
      {"AusdruckLoesung", "Ausdruck,Lösung\nHund,dog\n", {{2, "", "Hund", "dog"}}},
      {"FremdwortErklaerung", "Fremdwort;Erklärung\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      {"EnglishVocabularyTranslation", "vocabulary,translation\nHund,dog\n", {{2, "", "Hund", "dog"}}},
      {"LanguageBesideTranslation", "Deutsch;Übersetzung\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      // Case and composition of any script, not only Latin-1.
      {"LanguagesInCapitalsOfAnyScript",
       "DEUTSCH;ČEŠTINA\nHund;pes\n",
       {{2, "", "Hund", "pes"}},
       "Übersetze ins Tschechische:",
       "Antwort auf Tschechisch"},
      {"DecomposedUmlautInAName", "Wort;Lo\xCC\x88sung\nHund;dog\n", {{2, "", "Hund", "dog"}}},
      // A first row of unknown one-word names: an entry, but never silently,
      // unless the user chose.
      {"UnknownNamesAreAnEntryWithARemark",
       "Nomen;Plural\nHund;Hunde\n",
       {{1, "", "Nomen", "Plural"}, {2, "", "Hund", "Hunde"}},
       "",
       "1: „Nomen“, „Plural“ könnte eine Kopfzeile"},
      {"UnknownNamesChosenAsHeader",
       "Nomen;Plural\nHund;Hunde\n",
       {{2, "", "Hund", "Hunde"}},
       "",
       "1: Kopfzeile „Nomen“, „Plural“ übersprungen",
       "",
       {},
       HeaderRow::Header},
      {"UnknownNamesChosenAsEntry",
       "Nomen;Plural\nHund;Hunde\n",
       {{1, "", "Nomen", "Plural"}, {2, "", "Hund", "Hunde"}},
       "",
       "",
       "",
       {},
       HeaderRow::Entry},
      {"KnownNamesChosenAsEntry",
       "Wort;Antwort\nHund;dog\n",
       {{1, "", "Wort", "Antwort"}, {2, "", "Hund", "dog"}},
       "",
       "",
       "",
       {},
       HeaderRow::Entry},
      {"KnownNamesChosenAsHeader",
       "Wort;Antwort\nHund;dog\n",
       {{2, "", "Hund", "dog"}},
       "",
       "",
       "",
       {},
       HeaderRow::Header},
      // Rows that cannot be names: a name that comes again below, an entry's
      // blanks or commas, a list of one row.
      {"NameRepeatedBelow",
       "Nomen;Plural\nPlural;Plurale\n",
       {{1, "", "Nomen", "Plural"}, {2, "", "Plural", "Plurale"}}},
      {"BlankInACell", "der Hund;dog\nKatze;cat\n", {{1, "", "der Hund", "dog"}, {2, "", "Katze", "cat"}}},
      {"CommaInACell", "Hund, der;dog\nKatze;cat\n", {{1, "", "Hund, der", "dog"}, {2, "", "Katze", "cat"}}},
      {"OneRowOnly", "Nomen;Plural\n", {{1, "", "Nomen", "Plural"}}},
  };
}

class CsvHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(CsvHeaderTest, NamesTheColumnsOrIsAnEntry) {
  // Catches a header imported as an entry (the two languages as a word and
  // its answer), columns shifted when the prompt comes first, notes taken
  // as prompts, a header's unknown columns reported as losses, and a first
  // entry taken for a header because a cell happens to be a name.
  const HeaderCase& c = GetParam();
  const SourceList list = ReadCsvSource(c.text, c.languages, ALL_ENTRIES, c.headerRow);
  if (!c.failure.empty()) {
    ASSERT_TRUE(list.failure);
    EXPECT_EQ(list.failure->line, 1);
    EXPECT_NE(list.failure->text.find(c.failure), std::string::npos) << list.failure->text;
    return;
  }
  ExpectEntries(list, c.entries);
  EXPECT_EQ(list.defaultPrompt, c.defaultPrompt);
  EXPECT_TRUE(list.losses.empty()) << list.losses[0].text;
  std::string remarks;
  for (const Note& n : list.remarks) remarks += std::to_string(n.line) + ": " + n.text + "\n";
  if (c.remark.empty())
    EXPECT_EQ(remarks, "");
  else
    EXPECT_NE(remarks.find(c.remark), std::string::npos) << remarks;
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvHeaderTest, testing::ValuesIn(HeaderCases()),
                         [](const testing::TestParamInfo<HeaderCase>& param) { return param.param.name; });

TEST(CsvSourceTest, BlanksAroundFieldsAreDroppedAndBlankRowsSkipped) {
  // Catches an answer kept with a blank no player would type, or a blank
  // row turned into an empty entry.
  ExpectEntries(ReadCsvSource(" Hund ,\t\"dog \"\n , \n\xC2\xA0Katze\xC2\xA0,cat\n"),
                {{1, "", "Hund", "dog"}, {3, "", "Katze", "cat"}});
}

TEST(CsvSourceTest, QuoteInsideACellIsText) {
  // Catches a detection that counts a quote the parser takes as text and
  // then fails the file on a quote it thinks is never closed.
  const SourceList list = ReadCsvSource("5\" Diskette,floppy disk\n");
  ExpectEntries(list, {{1, "", "5\" Diskette", "floppy disk"}});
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
  // Catches umlauts of a Windows spreadsheet, of a DOS program's CSV or of
  // a UTF-16 export read as garbage ("M„dchen", "Straáe"), and a guess
  // made without saying so.
  struct Case {
    const char* bytes;
    std::vector<Entry> entries;
    const char* remark;
  };
  const Case cases[] = {
      {"K\xE4se;cheese\nStra\xDF"
       "e;street\n",
       {{1, "", "Käse", "cheese"}, {2, "", "Straße", "street"}},
       "Windows-1252"},
      {"M\x84"
       "dchen;girl\nStra\xE1"
       "e;street\n",
       {{1, "", "Mädchen", "girl"}, {2, "", "Straße", "street"}},
       "Codepage 850"},
      // Neither reads better: spreadsheets on German systems write Windows-1252.
      {"5\xB0;five degrees\n", {{1, "", "5°", "five degrees"}}, "Windows-1252"},
  };
  for (const Case& c : cases) {
    const SourceList list = ReadCsvSource(c.bytes);
    ExpectEntries(list, c.entries);
    ASSERT_FALSE(list.remarks.empty()) << c.bytes;
    EXPECT_EQ(list.remarks[0].line, 0);
    EXPECT_NE(list.remarks[0].text.find(c.remark), std::string::npos) << list.remarks[0].text;
  }

  const std::string utf16(
      "\xFF\xFE"
      "K\0\xE4\0s\0e\0,\0x\0\n\0",
      16);
  ExpectEntries(ReadCsvSource(utf16), {{1, "", "Käse", "x"}});
}

}  // namespace
