// SPDX-License-Identifier: GPL-3.0-or-later
// The right answer the playfield shows after a wrong one: where it stands,
// how long it stays, and what a screen reader hears of it.
#include "appfixture.h"
#include "view.h"
#include "widgets.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace {

class RightAnswerTest : public AppFixture {
 protected:
  std::string Description() const {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PmWidget(client));
    return face ? face->text(QAccessible::Description).toStdString() : "(no interface)";
  }

  LONG Width(const QString& text) const {
    return LONG(std::ceil(QFontMetricsF(PmWidget(client)->font()).horizontalAdvance(text)));
  }

  // The room between the labels, 12 pixels clear of each, and the text
  // centred in it on the labels' baseline, as the player should see it.
  View WithAnswer(const View& bare, const QString& text) const {
    const LONG left = COMPUTER_LABEL.x + Width("Computer: 0  ") + 12;
    const LONG right = PLAYER_LABEL.x - 12;
    const POINTL at{(left + right - Width(text)) / 2, COMPUTER_LABEL.y};
    return WithLabel(bare, client, BETWEEN, at, text);
  }

  // Between the score labels, from below their descenders to above their
  // accents.
  static constexpr RECTL BETWEEN{136, 45, 346, 72};
  // The running track the scores stand on, across the whole picture.
  static constexpr RECTL TRACK{20, 36, 450, 80};

  // The score labels' own pixels, up to where the room between them starts,
  // are as before.
  void ExpectLabelsAlone(const View& view, const View& bare) const {
    EXPECT_EQ(Differences(view, bare, RECTL{TRACK.xLeft, TRACK.yBottom, BETWEEN.xLeft, TRACK.yTop}), 0);
    EXPECT_EQ(Differences(view, bare, RECTL{BETWEEN.xRight, TRACK.yBottom, TRACK.xRight, TRACK.yTop}), 0);
  }
};

TEST_F(RightAnswerTest, AWrongAnswerShowsWordAndAnswerUntilTheNextAnswerOrTheEnd) {
  // Catches the right answer not shown after a wrong answer, shown after a
  // right one, left standing after the next answer or after the match,
  // drawn over the scores or off their baseline, or told to a screen
  // reader otherwise than shown.
  Load(WriteTempFile("drei.dta", "p|der Hund#dog\r\np|die Katze#cat\r\np|das Pferd#horse\r\n"));
  match.mode = MODE_IN_ORDER;
  RepaintAll();
  const View bare = Shown(client);
  ModalScript script;
  script.Answer("x");
  Command(IDM_PLAY);
  View view = Shown(client);
  EXPECT_EQ(Differences(view, WithAnswer(bare, "der Hund → dog"), BETWEEN), 0);
  ExpectLabelsAlone(view, bare);
  EXPECT_EQ(Description(), "Computer: 0, Spieler: 0. Richtig war: der Hund → dog");

  script.Answer("cat");  // the next entry, answered right
  Tick(5);
  PmProcessEvents();
  view = Shown(client);
  EXPECT_EQ(Differences(view, bare, TRACK), 0);
  EXPECT_EQ(Description(), "Computer: 0, Spieler: 0");

  script.Answer("x");  // the last entry, wrong
  Tick(5);
  PmProcessEvents();
  EXPECT_EQ(Differences(Shown(client), WithAnswer(bare, "das Pferd → horse"), BETWEEN), 0);
  script.Box();  // the match is over
  Tick(5);
  PmProcessEvents();
  ASSERT_TRUE(script.done());
  EXPECT_EQ(Differences(Shown(client), bare, TRACK), 0);
  EXPECT_EQ(Description(), "Computer: 0, Spieler: 0");
}

TEST_F(RightAnswerTest, ALongEntryStaysBetweenTheScoresAndKeepsItsAnswer) {
  // Catches a long word and answer drawn over the score labels or past
  // the picture, and an answer cut where the word could have given way.
  const std::string word = "die Vereinigten Staaten von Nordamerika und Kanad";  // 49 bytes
  const std::string answer = "the USA and Canada together";
  Load(WriteTempFile("lang.dta", "Übersetze:|" + word + "#" + answer + "\r\n"));
  RepaintAll();
  const View bare = Shown(client);
  ModalScript script;
  script.Answer("x");
  Command(IDM_PLAY);
  const View view = Shown(client);
  ExpectLabelsAlone(view, bare);
  EXPECT_EQ(Differences(view, bare, TRACK), Differences(view, bare, BETWEEN));
  // The whole answer ends the text: somewhere left of the last dark column
  // it is drawn exactly, the word having given way before it.
  LONG last = BETWEEN.xLeft;
  for (LONG x = BETWEEN.xLeft; x < BETWEEN.xRight; ++x)
    if (DarkPixels(view, RECTL{x, BETWEEN.yBottom, x + 1, BETWEEN.yTop}) > 0) last = x;
  const QString tail = QString::fromStdString(" → " + answer);
  const LONG tailWidth = Width(tail);
  bool found = false;
  for (LONG start = last + 1 - tailWidth - 3; start <= last + 1 - tailWidth + 3 && !found; ++start) {
    const RECTL region{start, BETWEEN.yBottom, BETWEEN.xRight, BETWEEN.yTop};
    found = Differences(view, WithLabel(view, client, region, POINTL{start, COMPUTER_LABEL.y}, tail),
                        region) == 0;
  }
  EXPECT_TRUE(found) << "the answer is not drawn whole at the end of the text";
  EXPECT_EQ(Description(), "Computer: 0, Spieler: 0. Richtig war: " + word + " → " + answer);
}

}  // namespace
