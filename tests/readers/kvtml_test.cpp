// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML sources: both versions, one language and several, the choice of
// languages, malformed files, and files that try to reach outside.
#include "kvtml.h"
#include "languages.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  int line;
  std::string word, answer;
};

void ExpectEntries(const SourceList& list, const std::vector<Entry>& want) {
  ASSERT_FALSE(list.failure) << list.failure->line << ": " << list.failure->text;
  ASSERT_EQ(list.entries.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const SourceEntry& e = list.entries[k];
    EXPECT_EQ(e.line, want[k].line) << k;
    EXPECT_EQ(e.prompt, "") << k;
    EXPECT_EQ(e.word, want[k].word) << k;
    EXPECT_EQ(e.answer, want[k].answer) << k;
  }
}

const std::string TWO_LANGUAGES = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><title>Tiere</title></information>
  <identifiers>
    <identifier id="0"><name>Deutsch</name><locale>de</locale></identifier>
    <identifier id="1"><name>Englisch</name><locale>en</locale></identifier>
    <identifier id="2"><name>Français</name><locale>fr</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>der Hund</text></translation>
      <translation id="1"><text>dog</text></translation>
      <translation id="2"><text>le chien</text></translation>
    </entry>
    <entry id="1">
      <translation id="0"><text>die Katze</text></translation>
      <translation id="7"><text>cat</text></translation>
    </entry>
    <entry id="2">
      <translation id="1"><text>cow</text></translation>
      <translation id="0"><text>die Kuh</text></translation>
    </entry>
  </entries>
  <lessons>
    <container><name>Lektion 1</name><entry id="0"/><entry id="2"/></container>
  </lessons>
</kvtml>
)";

TEST(KvtmlTest, TwoLanguagesGiveTheFirstTwoByDefault) {
  // Catches word and answer swapped, a translation with an undeclared id
  // taken, lesson references read as entries, and a prompt that does not
  // name the answer's language.
  const SourceList list = ReadKvtmlSource(TWO_LANGUAGES, {});
  ExpectEntries(list, {{11, "der Hund", "dog"}, {20, "die Kuh", "cow"}});
  ASSERT_EQ(list.losses.size(), 1u);
  EXPECT_EQ(list.losses[0].line, 16);
  EXPECT_NE(list.losses[0].text.find("en („Englisch“)"), std::string::npos) << list.losses[0].text;
  EXPECT_EQ(list.defaultPrompt, "Übersetze ins Englische:");
}

TEST(KvtmlTest, LanguageDeclaredTwiceUnderOneIdCountsOnce) {
  // Catches the second declaration of an id taken as a language of its
  // own, or taking the place of the first.
  const std::string xml =
      "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>de</locale></identifier>"
      "<identifier id=\"0\"><locale>fr</locale></identifier><identifier id=\"1\"><locale>en</locale>"
      "</identifier></identifiers><entries><entry><translation id=\"0\"><text>Hund</text></translation>"
      "<translation id=\"1\"><text>dog</text></translation></entry></entries></kvtml>";
  ExpectEntries(ReadKvtmlSource(xml, {}), {{1, "Hund", "dog"}});
  const SourceList french = ReadKvtmlSource(xml, {"fr", ""});
  ASSERT_TRUE(french.failure);
  EXPECT_EQ(french.failure->text, "die Datei kennt keine Sprache „fr“; sie hat de, en");
}

TEST(KvtmlTest, LanguagesChosenByLocaleOrName) {
  // Catches --von/--nach ignored, matched only by one of locale and name,
  // or by case.
  const SourceList list = ReadKvtmlSource(TWO_LANGUAGES, {"FR", "deutsch"});
  ExpectEntries(list, {{11, "le chien", "der Hund"}});
  EXPECT_EQ(list.defaultPrompt, "Übersetze ins Deutsche:");
  ExpectEntries(ReadKvtmlSource(TWO_LANGUAGES, {"", "de"}),
                {{11, "dog", "der Hund"}, {20, "cow", "die Kuh"}});
}

TEST(KvtmlTest, UnknownOrSameLanguageFails) {
  // Catches an import that quietly falls back to other languages than the
  // ones asked for.
  const SourceList unknown = ReadKvtmlSource(TWO_LANGUAGES, {"es", ""});
  ASSERT_TRUE(unknown.failure);
  EXPECT_NE(unknown.failure->text.find("„es“"), std::string::npos);
  EXPECT_NE(unknown.failure->text.find("fr („Français“)"), std::string::npos);
  EXPECT_TRUE(ReadKvtmlSource(TWO_LANGUAGES, {"en", "Englisch"}).failure);
}

TEST(KvtmlTest, OneLanguageAsksTheWordByItsHint) {
  // Catches hint and word swapped, an entry without a hint written with an
  // empty word, and the title not used as the prompt.
  const std::string file = R"(<?xml version="1.0"?>
<kvtml version="2.0">
<information><title>Tiere raten</title></information>
<identifiers><identifier id="0"><name>Deutsch</name><locale>de</locale></identifier></identifiers>
<entries>
<entry id="0"><translation id="0"><text>Hund</text><comment>bellt</comment></translation></entry>
<entry id="1"><translation id="0"><text>Fisch</text></translation></entry>
</entries>
</kvtml>
)";
  const SourceList list = ReadKvtmlSource(file, {});
  ExpectEntries(list, {{6, "bellt", "Hund"}});
  ASSERT_EQ(list.losses.size(), 1u);
  EXPECT_EQ(list.losses[0].line, 7);
  EXPECT_EQ(list.defaultPrompt, "Tiere raten");
  EXPECT_TRUE(ReadKvtmlSource(file, {"de", ""}).failure);
}

TEST(KvtmlTest, VersionOneTakesOriginalAndTranslation) {
  // Catches version 1 files read as empty, or <e> elements of other groups
  // (articles, conjugations) taken as entries.
  const std::string file = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml encoding="UTF-8" title="Alt">
 <article><e l="de"><fd>die</fd></e></article>
 <e m="1"><o l="de">Haus</o><t l="en">house</t></e>
 <e><o>Baum</o><t>tree</t></e>
</kvtml>
)";
  const SourceList list = ReadKvtmlSource(file, {});
  ExpectEntries(list, {{4, "Haus", "house"}, {5, "Baum", "tree"}});
  EXPECT_EQ(list.defaultPrompt, "Übersetze ins Englische:");
  ExpectEntries(ReadKvtmlSource(file, {"en", "de"}), {{4, "house", "Haus"}, {5, "tree", "Baum"}});
}

TEST(KvtmlTest, MalformedXmlFailsAtTheParsersLine) {
  // Catches a broken file read as far as it goes, or an error placed on
  // the wrong line.
  const SourceList list = ReadKvtmlSource(
      "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n<entry>\n</entries>\n", {});
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->line, 5);
  EXPECT_EQ(list.failure->text.rfind("kein gültiges XML", 0), 0u) << list.failure->text;
  const SourceList other = ReadKvtmlSource("<?xml version=\"1.0\"?>\n<html/>\n", {});
  ASSERT_TRUE(other.failure);
  EXPECT_NE(other.failure->text.find("keine KVTML-Datei"), std::string::npos);
}

TEST(KvtmlTest, EntityBombEndsQuicklyAsAnError) {
  // Catches nested internal entities expanded to gigabytes.
  std::string file =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY a0 \"" + std::string(64, 'a') + "\">\n";
  for (int k = 1; k <= 12; ++k) {
    file += "<!ENTITY a" + std::to_string(k) + " \"";
    for (int r = 0; r < 10; ++r) file += "&a" + std::to_string(k - 1) + ";";
    file += "\">\n";
  }
  file += "]>\n<kvtml version=\"2.0\"><information><title>&a12;</title></information></kvtml>\n";
  const auto start = std::chrono::steady_clock::now();
  const SourceList list = ReadKvtmlSource(file, {});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->line, 17);
}

TEST(KvtmlTest, ExternalEntitiesAndDtdAreNeverRead) {
  // Catches a reader that opens files named by the document.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string secret = dir.filePath("geheim.txt").toStdString();
  std::ofstream(secret) << "GEHEIM";
  const std::string file = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"" + secret +
                           "\" [\n<!ENTITY x SYSTEM \"" + secret +
                           "\">\n]>\n<kvtml version=\"2.0\"><identifiers>"
                           "<identifier id=\"0\"/><identifier id=\"1\"/></identifiers><entries>"
                           "<entry><translation id=\"0\"><text>a&x;b</text></translation>"
                           "<translation id=\"1\"><text>c</text></translation></entry></entries></kvtml>\n";
  const SourceList list = ReadKvtmlSource(file, {});
  ExpectEntries(list, {{5, "ab", "c"}});
}

TEST(TranslatePromptTest, ByLocaleOrNameElseAsGiven) {
  // Catches a known language missed because of a region, case or a German
  // name, or an unknown one given a wrong German ending.
  EXPECT_EQ(TranslatePrompt("en_GB", ""), "Übersetze ins Englische:");
  EXPECT_EQ(TranslatePrompt("", "Französisch"), "Übersetze ins Französische:");
  EXPECT_EQ(TranslatePrompt("", "SPANISH"), "Übersetze ins Spanische:");
  EXPECT_EQ(TranslatePrompt("tlh", "Klingonisch"), "Übersetze (Klingonisch):");
  EXPECT_EQ(TranslatePrompt("tlh", ""), "Übersetze (tlh):");
  EXPECT_EQ(TranslatePrompt(" ", ""), "");
}

}  // namespace
