// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of other programs loaded straight into the table: KVTML, CSV,
// tab-separated text and flash-card exports, with what a load reports when
// something was left out, and what a list that cannot be read leaves.
#include "appfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Entry(int i) {
  const WordEntry& e = wordTable.entries[i];
  return std::string(e.prompt) + "|" + e.word + "#" + e.answer;
}

std::string Kvtml(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<identifiers>\n"
      "<identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>\n"
      "<identifier "
      "id=\"1\"><name>Englisch</name><locale>en</locale></identifier>\n</identifiers>\n<entries>\n";
  for (const auto& [word, answer] : pairs)
    xml += "<entry><translation id=\"0\"><text>" + word +
           "</text></translation><translation id=\"1\"><text>" + answer + "</text></translation></entry>\n";
  return xml + "</entries>\n</kvtml>\n";
}

struct ListCase {
  const char* name;
  std::string file;
  std::string bytes;
  int count;
  std::string first;  // prompt|word#answer of entry 0
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class OtherListTest : public AppFixture, public testing::WithParamInterface<ListCase> {};

TEST_P(OtherListTest, LoadsStraightIntoTheTable) {
  // Catches a list of another program read as a word file (no entry, or
  // nonsense), prompts, languages, headers or encodings chosen otherwise
  // than an import chooses them, a box where nothing was lost, or play
  // left disabled.
  const ListCase& c = GetParam();
  ModalScript script;
  script.File(WriteTempFile(c.file, c.bytes));
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.seen().size(), 1u) << "a box came: " << script.seen().back().text;
  EXPECT_EQ(wordTable.count, c.count);
  EXPECT_EQ(Entry(0), c.first);
  EXPECT_EQ(wordTableEncoding, TextEncoding::Utf8);
  EXPECT_TRUE(PlayEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OtherListTest,
    testing::Values(
        ListCase{"Kvtml", "tiere.kvtml", Kvtml({{"der Hund", "dog"}, {"die Katze", "cat"}}), 2,
                 "Übersetze ins Englische:|der Hund#dog"},
        ListCase{"CsvWithLanguages", "tiere.csv", "Deutsch;Englisch\nder Hund;dog\nK\xE4se;cheese\n", 2,
                 "Übersetze ins Englische:|der Hund#dog"},
        ListCase{"CsvWithOwnPrompts", "staedte.CSV", "Frage,Wort,Antwort\nHauptstadt von,Frankreich,Paris\n",
                 1, "Hauptstadt von|Frankreich#Paris"},
        ListCase{"TabSeparated", "tiere.tsv", "Hund\tdog\nKatze\tcat\n", 2, "Übersetze:|Hund#dog"},
        ListCase{"FlashCardExport", "karten.txt",
                 "#separator:tab\n#html:true\n#tags column:3\n<b>Stra&szlig;e</b>\tstreet\tverkehr\n", 1,
                 "Übersetze:|Straße#street"},
        ListCase{"SpreadsheetUnicodeText", "liste.txt",
                 std::string("\xFF\xFEH\0u\0n\0d\0\t\0d\0o\0g\0\n\0", 20), 1, "Übersetze:|Hund#dog"},
        ListCase{"TxtWordFileWithLf", "meine-woerter.txt",
                 "Übersetze:|der Hund#dog\nÜbersetze:|die Katze#cat\n", 2, "Übersetze:|der Hund#dog"},
        ListCase{"TxtLinedUpWithTabs", "haus.txt",
                 "Englisch:\t|das Haus\t#house\r\nEnglisch:\t|der Hund\t#dog\r\n", 2,
                 "Englisch:|das Haus#house"},
        ListCase{"TxtInCodePage850", "dos.txt",
                 "Tiere:|K\x84se#cheese\rTiere:|M\x81"
                 "cke#midge\r",
                 2, "Tiere:|Käse#cheese"},
        ListCase{"TxtInWindows1252", "win.txt",
                 "Tiere:|K\xE4"
                 "se#cheese\r\nTiere:|M\xFC"
                 "cke#midge\r\n",
                 2, "Tiere:|Käse#cheese"},
        ListCase{"TxtPastTheWordFilesReadLimit", "lang.txt",
                 [] {
                   std::string bytes;
                   for (int k = 0; k < 400; ++k)
                     bytes += "Zahl:|" + std::to_string(k) + "#n" + std::to_string(k) + "\n";
                   return bytes;
                 }(),
                 400, "Zahl:|0#n0"}),
    [](const testing::TestParamInfo<ListCase>& param) { return param.param.name; });

class OtherListLoadTest : public AppFixture {};

TEST_F(OtherListLoadTest, ALongListFillsTheTableAndOneBoxSaysWhatWasLeftOut) {
  // Catches the 4096 bytes of a word file applied to a list (it holds far
  // more), entries past the thousandth written over the table's end, an
  // answer cut instead of left out, a box for each entry or none at all,
  // and a box that does not name the command with the details.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int k = 0; k < 1003; ++k) pairs.push_back({"Wort " + std::to_string(k), "word " + std::to_string(k)});
  pairs[1].second = std::string(35, 'a');  // an answer too long: left out
  pairs[2].first = std::string(60, 'w');   // a word too long: cut
  const std::string path = WriteTempFile("lang.kvtml", Kvtml(pairs));
  ModalScript script;
  script.File(path).Box();
  Command(IDM_LOAD);
  ASSERT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 2u);
  const SeenModal& box = script.seen()[1];
  EXPECT_EQ(box.title, "Laden");
  EXPECT_EQ(box.style, MB_OK | MB_INFORMATION);
  EXPECT_EQ(box.text,
            "1000 Einträge sind bereit.\n3 Einträge wurden ausgelassen, 1 gekürzt:\nAntwort zu lang: „" +
                std::string(35, 'a') + "“\nWort gekürzt: „" + std::string(40, 'w') +
                "…“\nDas Spiel fasst 1000 Einträge; 2 weitere der Datei fehlen.\n\nEinzelheiten zeigt "
                "der Befehl\nzebrolin-liste test " +
                path);
  EXPECT_EQ(wordTable.count, 1000);
  EXPECT_EQ(Entry(0), "Übersetze ins Englische:|Wort 0#word 0");
  EXPECT_EQ(Entry(1), "Übersetze ins Englische:|" + std::string(49, 'w') + "#word 2");
  EXPECT_EQ(Entry(999), "Übersetze ins Englische:|Wort 1000#word 1000");
}

struct BoxCase {
  const char* name;
  std::string file;
  std::string bytes;
  std::string text;  // the box's text before the pointer to `zebrolin-liste test`
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class LossBoxTest : public AppFixture, public testing::WithParamInterface<BoxCase> {};

TEST_P(LossBoxTest, NamesWhatWasLeftOutAndWhy) {
  // Catches a box that only counts what it left out, names an entry by
  // another text than the one at fault, mixes the reasons up, lists every
  // entry of a long list, or does not say how many more there are.
  const BoxCase& c = GetParam();
  ModalScript script;
  script.File(WriteTempFile(c.file, c.bytes)).Box();
  Command(IDM_LOAD);
  ASSERT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 2u);
  const std::string& text = script.seen()[1].text;
  EXPECT_EQ(text.substr(0, text.find("\n\nEinzelheiten")), c.text);
}

std::string EmptyAnswers(int n) {
  std::string csv = "Wort;Antwort\n";
  for (int k = 1; k <= n; ++k) csv += "w" + std::to_string(k) + ";\n";
  return csv + "Hund;dog\n";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LossBoxTest,
    testing::Values(
        BoxCase{
            "ReasonsInTheirOwnWords", "verben.csv",
            "Wort;Antwort\nto understand;verstehen, verstand, verstanden\nHund;\n;dog\nKa|tze;cat\n"
            "to go;gehen\nto swim;schwimmen, schwamm, geschwommen\n",
            "1 Eintrag ist bereit.\n5 Einträge wurden ausgelassen:\nAntwort zu lang: „verstehen, verstand, "
            "verstanden“, „schwimmen, schwamm, geschwommen“\nohne Antwort: „Hund“\nohne Wort: „dog“\n"
            "Wort mit „|“: „Ka|tze“"},
        BoxCase{
            "TenNamedThenCounted", "leer.csv", EmptyAnswers(13),
            "1 Eintrag ist bereit.\n13 Einträge wurden ausgelassen:\nohne Antwort: „w1“, „w2“, „w3“, „w4“, "
            "„w5“, „w6“, „w7“, „w8“, „w9“, „w10“\nund 3 weitere"},
        BoxCase{"LinesInTheOrderOfTheFile", "woerter.txt",
                "Tiere:|Hund#dog\nTiere:|Wal#" + std::string(30, 'w') + "\nnur ein Satz\nTiere:|Katze#cat\n",
                "2 Einträge sind bereit.\n2 Einträge wurden ausgelassen:\nAntwort zu lang: „" +
                    std::string(30, 'w') + "“\nkein Eintrag Aufgabe|Wort#Antwort: Zeile 3"}),
    [](const testing::TestParamInfo<BoxCase>& param) { return param.param.name; });

TEST_F(OtherListLoadTest, UmlautsTypedCountRight) {
  // Catches a list's UTF-8 answers compared with typed text in another
  // encoding, which no player could ever answer right.
  Load(WriteTempFile("kaese.csv", "Wort;Antwort\ncheese;Käse\n"));
  ModalScript script;
  script.Answer("Käse");
  Command(IDM_PLAY);
  ASSERT_TRUE(script.done());
  EXPECT_EQ(match.lastAnswerRight, 1);
}

struct FailureCase {
  const char* name;
  std::string file;
  std::string bytes;  // empty: a folder of that name
  std::string text;   // the box's text, or its start when it ends in the XML reader's words
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ListFailureTest : public AppFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(ListFailureTest, SaysWhatIsWrongAndKeepsTheListBefore) {
  // Catches a list that cannot be read emptying the table, disabling
  // "Spielen" or passing silently, and a box that does not say what is
  // wrong, or where in the XML.
  const FailureCase& c = GetParam();
  Load(WriteTempFile("vorher.dta", "p0|w0#a0\r\n"));
  match.currentIndex = 0;
  ModalScript script;
  script.File(WriteTempFile(c.file, c.bytes)).Box();
  Command(IDM_LOAD);
  ASSERT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].title, "Fehler");
  EXPECT_EQ(script.seen()[1].style, MB_OK | MB_ERROR);
  const std::string& text = script.seen()[1].text;
  if (c.text.back() == ' ')
    EXPECT_EQ(text.substr(0, c.text.size()), c.text);
  else
    EXPECT_EQ(text, c.text);
  EXPECT_EQ(wordTable.count, 1);
  EXPECT_EQ(Entry(0), "p0|w0#a0");
  EXPECT_TRUE(PlayEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListFailureTest,
    testing::Values(
        FailureCase{"MalformedXml", "kaputt.kvtml",
                    "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n<entry>\n</entries>\n",
                    "Die Liste „kaputt.kvtml“ lässt sich nicht laden:\nZeile 5: kein gültiges XML: "},
        FailureCase{"NoUsableEntry", "leer.csv", "Hund,\nKatze,\n",
                    "Die Liste „leer.csv“ enthält keinen Eintrag, der sich spielen lässt."},
        FailureCase{"HeaderWithoutAnswer", "kopf.csv", "Aufgabe;Wort\nx;y\n",
                    "Die Liste „kopf.csv“ lässt sich nicht laden:\nZeile 1: die Kopfzeile nennt keine "
                    "Spalte „Antwort“."}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST_F(OtherListLoadTest, AFailedFirstListLeavesPlayDisabled) {
  // Catches "Spielen" enabled by a list that gave nothing.
  ModalScript script;
  script.File(WriteTempFile("leer.kvtml", Kvtml({}))).Box();
  Command(IDM_LOAD);
  ASSERT_TRUE(script.done());
  EXPECT_FALSE(PlayEnabled());
  EXPECT_EQ(wordTable.count, 0);
}

}  // namespace
