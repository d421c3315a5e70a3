// SPDX-License-Identifier: GPL-3.0-or-later
// The covered stand opposite, behind the boards: tiers of spectators in the
// roof's shade, one pixel for a head above one for a shirt.
#include "scene.h"
#include "view.h"

#include <cmath>

namespace {

constexpr double LEFT = 122;
constexpr double RIGHT = 313;
constexpr int TIERS = 6;
constexpr double ROOF_HEIGHT = 5;
constexpr int PILLAR_SPACING = 38;

// Each end of the stand holds one side's fans, in their colours and white.
const QRgb LEFT_FANS[] = {0xc8362c, 0xc8362c, 0xe9e6dc, 0xc8362c, 0x2f3439};
const QRgb RIGHT_FANS[] = {0x2a55a6, 0x2a55a6, 0xe9e6dc, 0x2a55a6, 0xf0c12a};
const QRgb OTHERS[] = {0x3f8a4a, 0xd96f2a, 0x6d6a63, 0xe9e6dc, 0x2f3439};
const QRgb HEADS[] = {0xe0b090, 0xc58f6b, 0x8a5a3c, 0x5a3b26, 0xe8c69e};

QColor Shaded(QRgb rgb, double light) {
  return QColor(int(qRed(rgb) * light), int(qGreen(rgb) * light), int(qBlue(rgb) * light));
}

}  // namespace

void DrawStand(QPainter& p) {
  const double foot = std::floor(view::RowOf(view::FAR_BOARDS_Y)) + 6;
  const double eaves = foot + 2 * TIERS + 2;
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(LEFT, foot - 6, RIGHT - LEFT, eaves - foot + 6), QColor(0x30353b));

  Dice dice(9);
  for (int tier = 0; tier < TIERS; ++tier) {
    // The back rows sit deeper under the roof, so darker.
    double light = 0.95 - 0.08 * tier;
    double y = foot + 2 * tier;
    for (int x = int(LEFT) + 1; x < int(RIGHT) - 1; ++x) {
      if (dice.Uniform(0, 1) < 0.12) continue;  // an empty seat
      double side = (x - LEFT) / (RIGHT - LEFT) + dice.Uniform(-0.15, 0.15);
      const QRgb* fans = side < 0.4 ? LEFT_FANS : side > 0.6 ? RIGHT_FANS : OTHERS;
      QRgb shirt = fans[int(dice.Uniform(0, 5))];
      QRgb head = HEADS[int(dice.Uniform(0, 5))];
      p.fillRect(QRectF(x, y, 1, 1), Shaded(shirt, light));
      p.fillRect(QRectF(x, y + 1, 1, 1), Shaded(head, light));
    }
  }

  for (int x = int(LEFT) + 6; x < RIGHT - 4; x += PILLAR_SPACING)
    p.fillRect(QRectF(x, foot, 1, eaves - foot), QColor(0x9aa0a6));
  // The roof: a lit fascia over a darker top, reaching a little past the ends.
  p.fillRect(QRectF(LEFT - 3, eaves, RIGHT - LEFT + 6, ROOF_HEIGHT), QColor(0x5c6670));
  p.fillRect(QRectF(LEFT - 3, eaves, RIGHT - LEFT + 6, 2), QColor(0xdfe3e6));
  p.fillRect(QRectF(LEFT - 3, eaves + ROOF_HEIGHT - 1, RIGHT - LEFT + 6, 1), QColor(0x3e454c));
}
