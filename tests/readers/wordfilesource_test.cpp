// SPDX-License-Identifier: GPL-3.0-or-later
// Word files as people write them by hand, which reader a source needs,
// and the composed text every reader gives.
#include "wordfilesource.h"
#include "sources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HandCase {
  const char* name;
  std::string bytes;
  std::vector<SourceEntry> entries;
  std::string remark;          // a piece of the remark on how the file was read, or empty for none
  std::vector<int> lost = {};  // lines reported as no record
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

std::vector<HandCase> HandCases() {
  return {
      {"CrLf", "p|w#a\r\nq|v#b\r\n", {{1, "p", "w", "a"}, {2, "q", "v", "b"}}, ""},
      {"LfOfALinuxEditor", "p|w#a\nq|v#b\n", {{1, "p", "w", "a"}, {2, "q", "v", "b"}}, ""},
      {"LoneCr", "p|w#a\rq|v#b", {{1, "p", "w", "a"}, {2, "q", "v", "b"}}, ""},
      {"ByteOrderMark",
       "\xEF\xBB\xBF\xC3\x9C"
       "ber:|Hund#dog\n",
       {{1, "Über:", "Hund", "dog"}},
       ""},
      {"Cp850",
       "\x9A"
       "ber:|K\x84se#cheese\r\n",
       {{1, "Über:", "Käse", "cheese"}},
       "Codepage 850"},
      {"Cp850SharpSOnly",
       "Stra\xE1"
       "e|x#street\r\n",
       {{1, "Straße", "x", "street"}},
       "Codepage 850"},
      {"Windows1252",
       "\xDC"
       "ber:|K\xE4se#cheese\r\nM\xFCller|w#miller\r\n",
       {{1, "Über:", "Käse", "cheese"}, {2, "Müller", "w", "miller"}},
       "Windows-1252"},
      {"Windows1252Accents", "caf\xE9|x#coffee\n", {{1, "café", "x", "coffee"}}, "Windows-1252"},
      {"BlankLinesAndBlanksAround",
       "p|w#a\r\n\r\n  \r\n q | v # b \r\n",
       {{1, "p", "w", "a"}, {4, "q", "v", "b"}},
       ""},
      {"EmptyPromptIsNoneOfItsOwn", "|w#a\n", {{1, "", "w", "a"}}, ""},
      {"LineThatIsNoRecord", "hallo\r\np|w#a\r\nx#y|z\r\n", {{2, "p", "w", "a"}}, "", {1, 3}},
  };
}

class HandWrittenTest : public testing::TestWithParam<HandCase> {};

TEST_P(HandWrittenTest, GivesTheEntriesTheLinesSay) {
  // Catches line ends other than CR LF joining or splitting entries, an
  // encoding guessed wrong (a Windows-1252 "ä" read as code page 850's
  // "õ", or the other way round), a guess made without saying so, and a
  // line that is no record taken as one.
  const HandCase& c = GetParam();
  const SourceList list = ReadWordFileSource(c.bytes);
  ASSERT_FALSE(list.failure);
  ASSERT_EQ(list.entries.size(), c.entries.size());
  for (std::size_t k = 0; k < c.entries.size(); ++k) {
    const SourceEntry& got = list.entries[k];
    const SourceEntry& want = c.entries[k];
    EXPECT_EQ(got.line, want.line) << k;
    EXPECT_EQ(got.prompt + "|" + got.word + "#" + got.answer,
              want.prompt + "|" + want.word + "#" + want.answer)
        << k;
  }
  if (c.remark.empty()) {
    EXPECT_TRUE(list.remarks.empty()) << list.remarks[0].text;
  } else {
    ASSERT_EQ(list.remarks.size(), 1u);
    EXPECT_NE(list.remarks[0].text.find(c.remark), std::string::npos) << list.remarks[0].text;
  }
  std::vector<int> lost;
  for (const Note& n : list.losses) lost.push_back(n.line);
  EXPECT_EQ(lost, c.lost);
}

INSTANTIATE_TEST_SUITE_P(Files, HandWrittenTest, testing::ValuesIn(HandCases()),
                         [](const testing::TestParamInfo<HandCase>& param) { return param.param.name; });

TEST(SourceFormatTest, ByExtensionAndForTextByContent) {
  // Catches a word file written as .txt read as tab-separated text (every
  // line one cell, so no entry at all), records lined up with tabs taken
  // for tab-separated text, a flash-card export read as a word file, a
  // name claimed that no reader can read, and a .dta not left to the
  // game's own scan.
  struct Case {
    const char* name;
    std::string head;
    std::optional<SourceFormat> format;  // and the reader the game loads it with
    std::optional<SourceFormat> game;
  };
  const std::vector<Case> cases = {
      {"liste.DTA", "", SourceFormat::WordFile, std::nullopt},
      {"liste.csv", "", SourceFormat::Csv, SourceFormat::Csv},
      {"liste.tsv", "", SourceFormat::Tab, SourceFormat::Tab},
      {"tiere.kvtml", "", SourceFormat::Kvtml, SourceFormat::Kvtml},
      {"woerter.txt", "p|w#a\r\nq|v#b\r\n", SourceFormat::WordFile, SourceFormat::WordFile},
      {"ausgerichtet.txt", "Englisch:\t|das Haus\t#house\nEnglisch:\t|der Hund\t#dog\n",
       SourceFormat::WordFile, SourceFormat::WordFile},
      {"karten.txt", "#separator:tab\n#html:true\nHund\tdog\n", SourceFormat::Tab, SourceFormat::Tab},
      {"karten.txt", "Hund\tdog\nKatze\tcat\n", SourceFormat::Tab, SourceFormat::Tab},
      {"unicode.txt", "\xFF\xFEH\0", SourceFormat::Tab, SourceFormat::Tab},
      {"leer.txt", "", SourceFormat::WordFile, SourceFormat::WordFile},
      {"liste.ods", "", std::nullopt, std::nullopt},
      {"ordner.csv/liste", "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SourceFormatOf(c.name, c.head), c.format) << c.name << " " << c.head;
    EXPECT_EQ(GameReaderOf(c.name, c.head), c.game) << c.name << " " << c.head;
  }
}

TEST(SourceFormatTest, ATxtIsJudgedByItsFirstBytesHoweverMuchWasRead) {
  // Catches the companion, which reads a file whole, deciding otherwise
  // than the game, which decides from the bytes it reads first: here the
  // '#' that would make line 2 a record lies past them.
  const std::string bytes = "Hund\tdog\np|" + std::string(FORMAT_HEAD_SIZE, 'w') + "#a\n";
  EXPECT_EQ(SourceFormatOf("liste.txt", bytes.substr(0, FORMAT_HEAD_SIZE)), SourceFormat::Tab);
  EXPECT_EQ(SourceFormatOf("liste.txt", bytes), SourceFormat::Tab);
}

TEST(SourceTextTest, EveryReaderComposesAccents) {
  // Catches a reader that keeps an accent as a separate combining mark
  // ("cafe" and U+0301), as some programs and systems write it: a typed
  // answer is composed and could never match.
  const std::string decomposed = "cafe\xCC\x81";
  struct Case {
    SourceFormat format;
    std::string bytes;
  };
  const Case cases[] = {
      {SourceFormat::WordFile, "Sag:|" + decomposed + "#coffee\n"},
      {SourceFormat::Csv, "Wort;Antwort\n" + decomposed + ";coffee\n"},
      // A character reference may give the bare mark.
      {SourceFormat::Tab, "#html:true\ncafe&#769;\tcoffee\n"},
      {SourceFormat::Kvtml,
       "<?xml version=\"1.0\"?><kvtml version=\"2.0\"><identifiers>"
       "<identifier id=\"0\"><locale>fr</locale></identifier>"
       "<identifier id=\"1\"><locale>en</locale></identifier></identifiers><entries><entry id=\"0\">"
       "<translation id=\"0\"><text>" +
           decomposed +
           "</text></translation><translation id=\"1\"><text>coffee</text></translation>"
           "</entry></entries></kvtml>"},
  };
  for (const Case& c : cases) {
    const SourceList list = ReadSource(c.format, c.bytes, {});
    ASSERT_FALSE(list.failure) << list.failure->text;
    ASSERT_EQ(list.entries.size(), 1u) << c.bytes;
    EXPECT_EQ(list.entries[0].word, "caf\xC3\xA9") << c.bytes;
  }
}

}  // namespace
