// SPDX-License-Identifier: GPL-3.0-or-later
// A word file dropped on the main window loads as "Laden" loads the one
// chosen in its dialog.
#include "appfixture.h"
#include "widgets.h"

#include <QUrl>
#include <QWidget>

#include <string>

namespace {

const std::string THREE_ENTRIES = "p0|w0#a0\r\np1|w1#a1\r\np2|w2#a2\r\n";

class DropFileTest : public AppFixture {
 protected:
  // Drops a file on the middle of the playfield and runs what followed.
  void DropOnPlayfield(const std::string& path) {
    QWidget* field = PmWidget(client);
    const QPoint at = field->mapTo(PmWidget(frame), field->rect().center());
    const DropOutcome outcome =
        DragAndDrop(PmWidget(frame), at, {QUrl::fromLocalFile(QString::fromStdString(path))});
    EXPECT_TRUE(outcome.dropped);
    PmProcessEvents();
  }
};

TEST_F(DropFileTest, ADroppedWordFileLoadsAndLadenKeepsItsName) {
  // Catches a drop that is ignored, read without enabling "Spielen", that
  // leaves the match at the entry it had reached, or whose name "Laden"
  // does not keep (a cancelled dialog reads the file chosen last again).
  EXPECT_FALSE(PlayEnabled());
  DropOnPlayfield(WriteTempFile("erste.dta", "p|w#a\r\n"));
  EXPECT_EQ(wordTable.count, 1);
  EXPECT_TRUE(PlayEnabled());

  match.currentIndex = 1;
  match.playerScore = 2;
  const std::string dropped = WriteTempFile("Wörter für Dich.dta", THREE_ENTRIES);
  DropOnPlayfield(dropped);
  EXPECT_EQ(wordTable.count, 3);
  EXPECT_STREQ(wordTable.entries[2].answer, "a2");
  EXPECT_EQ(match.currentIndex, 0);
  EXPECT_EQ(match.playerScore, 2);

  WriteTempFile("Wörter für Dich.dta", "q|v#b\r\n");
  ModalScript script;
  script.CancelFile();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(wordTable.count, 1);
  EXPECT_STREQ(wordTable.entries[0].answer, "b");
}

TEST_F(DropFileTest, ADroppedFileThatCannotBeReadShowsAnErrorAndKeepsTheWords) {
  // Catches a failed drop that passes silently, or that empties the words
  // loaded before.
  Load(WriteTempFile("drei.dta", THREE_ENTRIES));
  ModalScript script;
  script.Box();
  DropOnPlayfield(TempFolder());  // a folder, which no load reads
  EXPECT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, "Fehler");
  EXPECT_EQ(script.seen()[0].style, MB_OK | MB_ERROR);
  EXPECT_EQ(wordTable.count, 3);
  EXPECT_STREQ(wordTable.entries[0].answer, "a0");
  EXPECT_TRUE(PlayEnabled());
}

TEST_F(DropFileTest, ADropMadeJustBeforeAQuestionOpensLoadsNothing) {
  // Catches a drop queued before the turn's end opened a question and then
  // loaded under it, so that the answer is weighed against another list.
  const std::string SAME_ANSWER = "p0|w0#a\r\np1|w1#a\r\np2|w2#a\r\n";
  Load(WriteTempFile("drei.dta", SAME_ANSWER));
  ModalScript script;
  script.Answer("a");
  Command(IDM_PLAY);
  ASSERT_TRUE(script.done());
  ASSERT_TRUE(TimersRunning());

  QWidget* field = PmWidget(client);
  const QPoint at = field->mapTo(PmWidget(frame), field->rect().center());
  const std::string other = WriteTempFile("andere.dta", "q|v#b\r\n");
  EXPECT_TRUE(DragAndDrop(PmWidget(frame), at, {QUrl::fromLocalFile(QString::fromStdString(other))}).dropped);
  script.Answer("a");
  Tick(5);
  PmProcessEvents();
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.unexpected(), 0);
  EXPECT_EQ(wordTable.count, 3);
  EXPECT_STREQ(wordTable.entries[0].answer, "a");
  EXPECT_STREQ(wordTable.entries[2].prompt, "p2");
}

}  // namespace
