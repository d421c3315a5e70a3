// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated sources and flash-card text exports, with their settings
// lines and HTML fields.
#include "entryplan.h"
#include "htmltext.h"
#include "tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Entry {
  int line;
  std::string prompt, word, answer;
};

void ExpectEntries(const SourceList& list, const std::vector<Entry>& want) {
  ASSERT_FALSE(list.failure) << list.failure->text;
  ASSERT_EQ(list.entries.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    const SourceEntry& e = list.entries[k];
    EXPECT_EQ(e.line, want[k].line) << k;
    EXPECT_EQ(e.prompt, want[k].prompt) << k;
    EXPECT_EQ(e.word, want[k].word) << k;
    EXPECT_EQ(e.answer, want[k].answer) << k;
  }
}

TEST(TabSourceTest, PlainTabsWithQuotedCells) {
  // Catches a tab file split at commas, or quoting not honoured.
  ExpectEntries(ReadTabSource("Hund, der\tdog\n\"zwei\tTabs\"\tx\n"),
                {{1, "", "Hund, der", "dog"}, {2, "", "zwei\tTabs", "x"}});
}

TEST(TabSourceTest, SettingsLinesAreNoEntriesAndKeepLineNumbers) {
  // Catches settings read as entries, the separator setting ignored, or
  // the lines of later entries counted from the wrong place.
  ExpectEntries(ReadTabSource("#separator:Semicolon\r\n#html:false\r\nHund;dog\r\n"),
                {{3, "", "Hund", "dog"}});
}

TEST(TabSourceTest, MetadataColumnsAreNoFields) {
  // Catches a guid, deck or tags column taken as the word or the answer.
  ExpectEntries(ReadTabSource("#separator:tab\n#guid column:1\n#tags column:4\nq1w2\tHund\tdog\tTiere\n"),
                {{4, "", "Hund", "dog"}});
}

TEST(TabSourceTest, ColumnsSettingNamesTheFields) {
  // Catches a #columns line with our names ignored.
  ExpectEntries(ReadTabSource("#columns:Antwort\tWort\ndog\tHund\n"), {{2, "", "Hund", "dog"}});
}

TEST(TabSourceTest, HeaderChoiceOverColumnsSettingIsSaidNotToApply) {
  // Catches --kopfzeile or --keine-kopfzeile ignored without a word where
  // the settings name the columns and no row is a header.
  for (const HeaderRow choice : {HeaderRow::Header, HeaderRow::Entry}) {
    const SourceList list = ReadTabSource("#columns:Antwort\tWort\ndog\tHund\n", {}, ALL_ENTRIES, choice);
    ExpectEntries(list, {{2, "", "Hund", "dog"}});
    ASSERT_EQ(list.remarks.size(), 1u);
    EXPECT_NE(list.remarks[0].text.find("gelten hier nicht"), std::string::npos);
  }
}

TEST(TabSourceTest, HtmlFieldsBecomePlainText) {
  // Catches tags or entities left in a word when the file says it holds
  // HTML, or HTML decoded when it does not.
  ExpectEntries(ReadTabSource("#html:true\n<b>Stra&szlig;e</b><br>gro&#223;\tstreet &amp; road\n"),
                {{2, "", "Straße\ngroß", "street & road"}});
  ExpectEntries(ReadTabSource("<b>fett</b>\t&amp;\n"), {{1, "", "<b>fett</b>", "&amp;"}});
}

TEST(TabSourceTest, HashLineThatIsNoSettingIsReported) {
  // Catches a line dropped silently because it starts with '#'.
  const SourceList list = ReadTabSource("#kein Wert\nHund\tdog\n");
  ExpectEntries(list, {{2, "", "Hund", "dog"}});
  ASSERT_EQ(list.losses.size(), 1u);
  EXPECT_EQ(list.losses[0].line, 1);
}

struct HtmlCase {
  std::string html, text;
};

TEST(HtmlTextTest, TagsEntitiesBlanksAndBreaks) {
  // Catches entities decoded wrongly, a line or block break that glues
  // words together or becomes a mere blank, breaks kept at the ends or
  // doubled, unknown references, a lone '<' or an unclosed tag or comment
  // lost, and runs of blanks kept.
  const HtmlCase cases[] = {
      {"<div>gehen</div><div>ging, gegangen</div>", "gehen\nging, gegangen"},
      {"a<br/>b<BR>c", "a\nb\nc"},
      {"<p><br></p> a <br> <br>\n b <hr>", "a\nb"},
      {"<span style=\"x\">ro</span>t", "rot"},
      {"&auml;&Ouml;&uuml;&szlig;&euro;&#x20AC;&#8364;", "äÖüß€€€"},
      {"a&nbsp;&nbsp;b", "a b"},
      {"  viel \n  Raum  ", "viel Raum"},
      {"1 < 2 &unbekannt; &amp", "1 < 2 &unbekannt; &amp"},
      {"x<!-- <b>weg</b> -->y", "xy"},
      {"a <b c<i d", "a <b c<i d"},
      {"a<!-- b<!-- c", "a<!-- b<!-- c"},
      {"<!-- a <!-- b -->c<br", "c<br"},
      {"&#0;&#xD800;&#1114112;", "&#0;&#xD800;&#1114112;"},
  };
  for (const HtmlCase& c : cases) EXPECT_EQ(HtmlToText(c.html), c.text) << c.html;
}

TEST(HtmlTextTest, LineBreakIsReportedWhenTheFieldJoinsIt) {
  // Catches a flash card whose answer lost its line break without a word:
  // the plan must say so, as it does for a break inside a quoted cell.
  const SourceList list = ReadTabSource("#html:true\nschön\tbeautiful<br>pretty\n");
  const ImportPlan plan = PlanImport({{"karten.txt", list}}, {});
  ASSERT_EQ(plan.entries.size(), 1u);
  EXPECT_EQ(plan.entries[0].answer.shown, "beautiful pretty");
  ASSERT_EQ(plan.remarks.size(), 1u);
  EXPECT_EQ(plan.remarks[0].note.line, 2);
  EXPECT_EQ(plan.remarks[0].note.text, "Antwort: Zeilenumbruch durch ein Leerzeichen ersetzt");
}

}  // namespace
