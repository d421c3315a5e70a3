// SPDX-License-Identifier: GPL-3.0-or-later
// The right answer after a wrong one on a screen of the running ratio: it
// stands between the two scores, clear of both, as on a plain screen.
#include "appfixture.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

namespace {

class AnswerDensityTest : public AppFixture {
 protected:
  QImage Screen() const { return PmWidget(client)->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(AnswerDensityTest, RightAnswerStaysBetweenTheScores) {
  // Catches a right answer placed in device pixels rather than the
  // window's, or measured in another font than it is drawn in, which at
  // some ratio runs into a score label or off the picture.
  Load(WriteTempFile("lang.dta",
                     "p|die Vereinigten Staaten von Nordamerika und Kanad#the USA and Canada together\r\n"));
  const QImage before = Screen();
  ModalScript script;
  script.Answer("x");
  Command(IDM_PLAY);
  ASSERT_TRUE(script.done());
  const QImage after = Screen();
  ASSERT_EQ(before.size(), after.size());
  const qreal r = PmWidget(client)->devicePixelRatio();
  const QFontMetricsF metrics(PmWidget(client)->font());
  // Logical x of the computer label's end and of the player label's start.
  const qreal labelEnd = 40 + metrics.horizontalAdvance("Computer: 0");
  const qreal labelStart = 350;
  int changed = 0;
  qreal leftmost = 1e9, rightmost = -1;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      ++changed;
      leftmost = std::min(leftmost, x / r);
      rightmost = std::max(rightmost, (x + 1) / r);
    }
  }
  EXPECT_GT(changed, 100 * r * r);
  EXPECT_GT(leftmost, labelEnd + 4) << "at ratio " << r;
  EXPECT_LT(rightmost, labelStart - 4) << "at ratio " << r;
}

}  // namespace
