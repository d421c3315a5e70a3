// SPDX-License-Identifier: GPL-3.0-or-later
// What the pitch pictures show where the game draws over it: the centre
// line under the kick-off point, goal lines where goals are scored, light
// ground under the score labels, sky at the top. The picture of twice the
// size for dense screens is looked at in the small one's pixels, each the
// mean of its two by two.
#include "art_files.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The game's places in picture pixels, rows counted up from the bottom:
// the picture lies at window (20, 20).
constexpr int CENTRE_COLUMN = 217;      // ball at kick-off: window x 237
constexpr int GROUND_ROW = 133;         // ball's lowest pixel: window y 153
constexpr int LEFT_GOAL_COLUMN = 102;   // user scores once the ball is left of 103
constexpr int RIGHT_GOAL_COLUMN = 302;  // computer scores once it is right of 303
constexpr int WIDTH = 430;
constexpr int HEIGHT = 300;

struct Rendition {
  const char* label;  // for the test's name
  const char* name;
  int scale;
};

const Rendition RENDITIONS[] = {{"Small", "pitch.bmp", 1}, {"Large", "pitch@2x.bmp", 2}};

class PitchPicture : public ::testing::TestWithParam<Rendition> {
 protected:
  void SetUp() override {
    picture = QImage(ResourcePath(GetParam().name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(WIDTH, HEIGHT) * GetParam().scale);
  }
  // A pixel of the small picture, rows counted up from the bottom.
  QRgb At(int column, int rowFromBottom) const {
    const int n = GetParam().scale;
    const int top = (HEIGHT - 1 - rowFromBottom) * n;
    int r = 0, g = 0, b = 0;
    for (int y = top; y < top + n; ++y)
      for (int x = column * n; x < (column + 1) * n; ++x) {
        const QRgb c = picture.pixel(x, y);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
      }
    return qRgb(r / (n * n), g / (n * n), b / (n * n));
  }
  QImage picture;
};

// Catches a centre line drawn off the kick-off column (the ball would not
// stand on it) or missing where the group stands. The rows checked are
// those inside the centre circle, whose arcs would light the neighbours.
TEST_P(PitchPicture, CentreLineRunsThroughTheKickOffPoint) {
  for (int row = GROUND_ROW - 10; row <= GROUND_ROW + 10; ++row) {
    EXPECT_GT(Luminance(At(CENTRE_COLUMN, row)), 0.6) << "row " << row;
    for (int beside : {CENTRE_COLUMN - 3, CENTRE_COLUMN + 3})
      EXPECT_LT(Luminance(At(beside, row)), Luminance(At(CENTRE_COLUMN, row)) * 0.6)
          << "column " << beside << ", row " << row;
  }
}

// Catches goals drawn away from where the game awards goals, so that the
// ball would score before reaching a goal, or pass through it unscored.
TEST_P(PitchPicture, GoalLinesCrossTheGroundRowAtTheScoringColumns) {
  for (int goal : {LEFT_GOAL_COLUMN, RIGHT_GOAL_COLUMN}) {
    int brightest = goal - 4;
    for (int c = goal - 4; c <= goal + 2; ++c)
      if (Luminance(At(c, GROUND_ROW)) > Luminance(At(brightest, GROUND_ROW))) brightest = c;
    EXPECT_NEAR(brightest, goal, 1) << "goal line near column " << goal;
    EXPECT_GT(Luminance(At(brightest, GROUND_ROW)), 0.5);
  }
}

// Catches a picture too dark under the score labels for the black text:
// "Computer: 0" at window (40, 55) and "Spieler: 0" at (350, 55), about
// twelve pixels tall above a baseline at picture row 35.
TEST_P(PitchPicture, LabelAreasAreLightEnoughForBlackText) {
  const int firstColumns[] = {18, 328};
  for (int first : firstColumns)
    for (int column = first; column < first + 95; ++column)
      for (int row = 31; row <= 49; ++row)
        ASSERT_GT(ContrastWithBlack(At(column, row)), 7.0) << "column " << column << ", row " << row;
}

// Catches a picture stored upside down or with a wrong palette: a blue sky
// (clouds aside) along the top row, green grass along the ground row.
TEST_P(PitchPicture, SkyAlongTheTopGrassAlongTheGroundRow) {
  int blue = 0, grassy = 0;
  for (int column = 0; column < WIDTH; ++column) {
    QRgb sky = At(column, HEIGHT - 1);
    blue += qBlue(sky) > qRed(sky) + 40;
    QRgb ground = At(column, GROUND_ROW);
    grassy += qGreen(ground) > qRed(ground) && qGreen(ground) > qBlue(ground);
  }
  EXPECT_GT(blue, WIDTH / 2);
  EXPECT_GT(grassy, WIDTH * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Renditions, PitchPicture, ::testing::ValuesIn(RENDITIONS),
                         [](const ::testing::TestParamInfo<Rendition>& p) { return p.param.label; });

}  // namespace
