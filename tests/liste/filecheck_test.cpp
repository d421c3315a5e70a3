// SPDX-License-Identifier: GPL-3.0-or-later
// The `test` command's reading of word files: one small file for every kind
// of finding, and clean files that must give none.
#include "filecheck.h"
#include "editorlines.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Expected {
  int line;
  std::string part;  // a piece of the finding's text
};

struct CheckCase {
  const char* name;
  std::string bytes;
  int count;
  std::vector<Expected> findings;  // all of them, in order
  TextEncoding encoding = TextEncoding::Utf8;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

std::string Rep(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// 4096 bytes of 64-byte records: the most the game reads, all of it whole.
std::string FullFile() {
  return Rep("Aufgabe|" + std::string(45, 'w') + "#" + std::string(8, 'a') + "\r\n", 64);
}

std::vector<CheckCase> CheckCases() {
  return {
      {"Clean", "p|w#a\r\nq|v#b\r\n", 2, {}},
      {"CleanWithEmptyLinesAtTheEnd", "p|w#a\r\n\r\n\n", 1, {}},
      {"CleanUtf8", "Übersetze:|der Hund#dog\r\n", 1, {}},
      {"CleanCp850",
       "\x9A"
       "bersetze:|der Hund#dog\r\n",
       1,
       {},
       TextEncoding::Cp850},
      {"CleanFieldsAtTheirWidths",
       std::string(39, 'p') + "|" + std::string(49, 'w') + "#" + std::string(29, 'a') + "\r\n",
       1,
       {}},
      {"CleanFileOfExactlyTheReadLimit", FullFile(), 64, {}},
      {"EmptyFile", "", 0, {{0, "keinen Eintrag"}}},
      {"LfOnlyJoinsLines",
       "p|w#a\nq|v#b\r\n",
       1,
       {{1, "endet nur mit LF"},
        {1, "liest die Zeilen 1 bis 2 als einen Eintrag: Aufgabe „pa\\nq“, Wort „wv“"}}},
      {"CrOnlyLosesTheNextLinesFirstByte",
       "p|w#a\rq|v#b\r\n",
       2,
       {{1, "endet nur mit CR"},
        {2, "überspringt „q“ am Anfang der Zeile und liest sie als Aufgabe „“, Wort „|v“"}}},
      {"LastLineWithoutLineEnd", "p|w#a\r\nq|v#b", 1, {{2, "kein Zeilenende"}, {2, "liest sie nicht"}}},
      {"LfOnlyAtTheEndIsNeverClosed",
       "p|w#a\r\nq|v#b\nr|x#c\n",
       1,
       {{2, "nur mit LF"}, {2, "liest die Zeilen 2 bis 3 nicht"}, {3, "nur mit LF"}}},
      {"NoBar", "pw#a\r\n", 1, {{1, "kein „|“"}, {1, "liest sie als Aufgabe „“, Wort „pw“, Antwort „a“"}}},
      {"NoHash", "p|wa\r\n", 1, {{1, "kein „#“"}, {1, "Wort „“, Antwort „wa“"}}},
      {"NeitherDelimiter", "hallo\r\n", 1, {{1, "weder „|“ noch „#“"}, {1, "Antwort „hallo“"}}},
      {"HashBeforeBar",
       "ab#c|d\r\n",
       1,
       {{1, "„#“ steht vor „|“"}, {1, "Aufgabe „c“, Wort „ab“, Antwort „d“"}}},
      {"TwoHashes", "a|b#c#d\r\n", 1, {{1, "mehr als ein „#“"}, {1, "Wort „bc“, Antwort „d“"}}},
      {"TwoBars", "a|b|c#d\r\n", 1, {{1, "mehr als ein „|“"}, {1, "Aufgabe „ab“, Wort „c“"}}},
      {"EmptyPrompt", "|w#a\r\n", 1, {{1, "leere Aufgabe"}, {1, "Aufgabe „“, Wort „|w“"}}},
      {"EmptyLineJoinsTheNext",
       "p|w#a\r\n\r\nq|v#b\r\n",
       2,
       {{2, "leere Zeile"}, {2, "liest die Zeilen 2 bis 3 als einen Eintrag: Aufgabe „\\r\\nq“"}}},
      {"LongPromptIsCut",
       std::string(45, 'x') + "|w#a\r\n",
       1,
       {{1, "Aufgabe ist 45 Bytes lang, das Feld fasst 39: das Spiel zeigt „" + std::string(39, 'x') + "“"}}},
      {"LongUtf8WordIsCutBeforeACharacter",
       "p|" + Rep("ü", 25) + "#a\r\n",
       1,
       {{1, "Wort ist 50 Bytes lang, das Feld fasst 49: das Spiel zeigt „" + Rep("ü", 24) + "“"}}},
      {"LongAnswerIsCut", "p|w#" + std::string(30, 'z') + "\r\n", 1, {{1, "Antwort ist 30 Bytes lang"}}},
      {"NulEndsTheField",
       "p|w\0x#a\r\n"s,
       1,
       {{1, "NUL-Byte (Spalte 4); das Spiel liest das Feld nur bis dorthin"}}},
      {"ByteOrderMarkJoinsThePrompt", "\xEF\xBB\xBFp|w#a\r\n", 1, {{1, "Byte-Order-Markierung"}}},
      {"StrayByteTurnsAUtf8FileIntoCp850",
       "Ü|w#a\r\nx\x81|v#b\r\n",
       2,
       {{2, "das Byte 81 ist kein UTF-8"}},
       TextEncoding::Cp850},
      {"Utf8CharacterBrokenOff",
       "Ü|w#a\r\n\xC3x|v#b\r\n",
       2,
       {{2, "die Bytes C3 78 sind kein UTF-8"}},
       TextEncoding::Cp850},
      {"Windows1252IsNamed",
       "K\xE4se|cheese#x\r\n",
       1,
       {{1,
         "sieht nach Windows-1252 aus, das Spiel zeigt die Datei aber in Codepage 850: „Käse“ erscheint als "
         "„Kõse“"}},
       TextEncoding::Cp850},
      {"Windows1252WithoutUmlautsBefore",
       "Caf\xE9|coffee#x\r\nM\xFCller|miller#y\r\n",
       2,
       {{1, "sieht nach Windows-1252 aus"}},
       TextEncoding::Cp850},
      {"BytesPastTheReadLimit",
       FullFile() + "p|w#a\r\nq|v#b\r\n",
       64,
       {{65, "nur die ersten 4096 Bytes der Datei: diese Zeile fehlt, ebenso 1 weitere"}}},
      {"LineAcrossTheReadLimit",
       FullFile().substr(0, 4090) + "xx|w#a\r\n",
       63,
       {{64, "diese Zeile reicht darüber hinaus und fehlt"}}},
  };
}

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, FindsWhatTheGameReadsOtherwise) {
  // Catches a finding that is missing, on the wrong line, said twice or
  // invented for a clean line, a wrong count or encoding, and a text that is
  // not what the game shows.
  const CheckCase& c = GetParam();
  const WordFileCheck check = CheckWordFile(c.bytes);
  EXPECT_EQ(check.count, c.count);
  EXPECT_EQ(check.encoding, c.encoding);
  ASSERT_EQ(check.findings.size(), c.findings.size()) << [&] {
    std::string all;
    for (const Note& f : check.findings) all += std::to_string(f.line) + ": " + f.text + "\n";
    return all;
  }();
  for (std::size_t k = 0; k < c.findings.size(); ++k) {
    EXPECT_EQ(check.findings[k].line, c.findings[k].line) << check.findings[k].text;
    EXPECT_NE(check.findings[k].text.find(c.findings[k].part), std::string::npos)
        << check.findings[k].text << "\nshould hold: " << c.findings[k].part;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CheckTest, testing::ValuesIn(CheckCases()),
                         [](const testing::TestParamInfo<CheckCase>& param) { return param.param.name; });

TEST(CheckTest, RepairableExactlyWhenAnImportWritesWhatTheFileSays) {
  // Catches a repair command offered for a file an import would not mend
  // (a missing delimiter only moves the fault), or none for line ends,
  // blank lines, a byte order mark or Windows-1252.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"p|w#a\r\n", false},
      {"p|w#a\n", true},
      {"p|w#a\rq|v#b\r\n", true},
      {"p|w#a", true},
      {"p|w#a\r\n\r\nq|v#b\r\n", true},
      {"\xEF\xBB\xBFp|w#a\r\n", true},
      {"K\xE4se|w#a\r\n", true},
      {"\x9A"
       "ber|w#a\r\n",
       false},
      {"pw#a\r\n", false},
  };
  for (const auto& [bytes, repairable] : cases)
    EXPECT_EQ(CheckWordFile(bytes).repairable, repairable) << testing::PrintToString(bytes);
}

// Whether the file is plain records the game reads as written, judged
// without the checker's machinery: CR LF lines of prompt|word#answer, one
// delimiter each, a prompt, fields within their widths, no NUL, all within
// the read limit. After the last record only line ends may follow, and no CR
// but their first, which no record starts from.
bool PlainRecords(const std::string& bytes, std::vector<std::string>& lines) {
  if (bytes.size() > static_cast<std::size_t>(READ_LIMIT)) return false;
  const std::size_t last = bytes.find_last_not_of("\r\n");
  if (last == std::string::npos || bytes.compare(last + 1, 2, "\r\n") != 0) return false;
  if (bytes.find('\r', last + 4) != std::string::npos) return false;
  const std::string body = bytes.substr(0, last + 3);
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t end = body.find("\r\n", at);
    lines.push_back(body.substr(at, end - at));
    at = end + 2;
  }
  for (const std::string& line : lines) {
    const std::size_t bar = line.find('|');
    const std::size_t hash = line.find('#');
    if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos || bar == 0 ||
        bar == std::string::npos || hash == std::string::npos || hash < bar ||
        line.find('|', bar + 1) != std::string::npos || line.find('#', hash + 1) != std::string::npos ||
        bar > 39 || hash - bar - 1 > 49 || line.size() - hash - 1 > 29)
      return false;
  }
  return true;
}

TEST(CheckRandomTest, NoFindingExactlyWhenEveryLineIsReadAsWritten) {
  // Catches a finding on a file the game reads as written, and a file read
  // otherwise that passes without one: the promise behind exit status 0.
  std::mt19937 random(4096);
  const std::vector<std::string> letters = {"a", "b", "x", " ", "\xC3\xBC"};
  const std::vector<std::string> faults = {
      "\n", "\r", "|", "#", std::string(1, '\0'), "\r\n", std::string(30, 'y')};
  auto table = std::make_unique<WordTable>();
  int clean = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int count = 1 + random() % (round % 50 == 0 ? 90 : 6);
    for (int k = 0; k < count; ++k) {
      std::string fields[3];
      for (std::string& f : fields) {
        for (int n = random() % 6; n > 0; --n) f += letters[random() % letters.size()];
      }
      if (random() % 4 != 0 && fields[0].empty()) fields[0] = "p";
      bytes += fields[0] + "|" + fields[1] + "#" + fields[2] + "\r\n";
    }
    // A fault goes between characters: a UTF-8 file cut inside one is shown
    // in code page 850, which is a finding of its own.
    std::size_t at = random() % (bytes.size() + 1);
    while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) ++at;
    if (random() % 3 == 0) bytes.insert(at, faults[random() % faults.size()]);
    if (random() % 8 == 0)
      bytes += std::vector<std::string>{"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"}[random() % 5];
    std::vector<std::string> lines;
    const bool plain = PlainRecords(bytes, lines);
    const WordFileCheck check = CheckWordFile(bytes);
    ASSERT_EQ(check.findings.empty(), plain)
        << testing::PrintToString(bytes)
        << "\nfirst finding: " << (check.findings.empty() ? "" : check.findings[0].text);
    if (!plain) continue;
    ++clean;
    EmptyWordTable(*table);
    ScanWordFile(*table, bytes.data(), bytes.size());
    ASSERT_EQ(static_cast<std::size_t>(table->count), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const WordEntry& e = table->entries[k];
      ASSERT_EQ(std::string(e.prompt) + "|" + e.word + "#" + e.answer, lines[k]);
    }
  }
  EXPECT_GT(clean, 500);
}

TEST(CheckFullTableTest, LinesPastTheThousandthRecordAreNamedOnce) {
  // Catches a check that misses the table's end, reports each later line on
  // its own, or counts the lines it names wrongly.
  std::string bytes;
  for (int k = 0; k < 1003; ++k) bytes += "a\r\n";
  const WordFileCheck check = CheckWordFile(bytes);
  EXPECT_EQ(check.count, WORD_TABLE_SIZE);
  int atTheEnd = 0;
  for (const Note& f : check.findings) {
    EXPECT_LE(f.line, 1001) << f.text;
    if (f.line == 1001) {
      EXPECT_NE(f.text.find("nur 1000 Einträge: diese Zeile fehlt, ebenso 2 weitere"), std::string::npos)
          << f.text;
      ++atTheEnd;
    }
  }
  EXPECT_EQ(atTheEnd, 1);
}

TEST(EditorLinesTest, CrLfLfAndLoneCrEachEndOneLine) {
  // Catches line numbers that differ from an editor's: CR LF counted twice,
  // a lone CR not counted, or a last line without an end lost.
  const auto lines = SplitEditorLines("a\r\nb\nc\rd\r\re");
  ASSERT_EQ(lines.size(), 6u);
  const EditorLine::Ending endings[] = {EditorLine::Ending::CrLf, EditorLine::Ending::Lf,
                                        EditorLine::Ending::Cr,   EditorLine::Ending::Cr,
                                        EditorLine::Ending::Cr,   EditorLine::Ending::None};
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k].ending, endings[k]) << k;
  EXPECT_TRUE(lines[4].Empty());
  EXPECT_EQ(LineAt(lines, 1), 0u);  // the CR of CR LF belongs to its line
  EXPECT_EQ(LineAt(lines, 2), 0u);
  EXPECT_EQ(LineAt(lines, 3), 1u);
  EXPECT_EQ(LineAt(lines, 10), 5u);
}

TEST(ShownTextTest, ControlCharactersBecomeEscapes) {
  // Catches a message broken over lines by a field's line break, or an
  // invisible byte order mark or control character.
  EXPECT_EQ(ShownText("a\r\nb\tc\x01", TextEncoding::Utf8), "a\\r\\nb\\tc\\x01");
  EXPECT_EQ(ShownText("\xEF\xBB\xBFp", TextEncoding::Utf8), "\\uFEFFp");
  EXPECT_EQ(ShownText("\x81", TextEncoding::Cp850), "ü");
}

}  // namespace
