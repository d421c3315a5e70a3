// SPDX-License-Identifier: GPL-3.0-or-later
// The mown grass: stripes across the pitch, parallel to the goal lines,
// that carry on into the grass around it, paling slightly with distance.
#include "scene.h"
#include "view.h"

namespace {

constexpr int STRIPES_PER_HALF = 8;
constexpr double STRIPE = view::HALF_LENGTH / STRIPES_PER_HALF;

}  // namespace

void DrawGrass(QPainter& p) {
  const double nearY = view::TRACK_BOTTOM_Y;
  const double farY = view::FAR_BOARDS_Y;
  const double top = view::RowOf(farY) + 1;
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, 0, view::WIDTH, top), QColor(0x5aa243));
  // The ground is the darker stripe; every other stripe is laid over it,
  // enough of them past the goal lines to reach the picture's edges.
  for (int k = -3 * STRIPES_PER_HALF; k < 3 * STRIPES_PER_HALF; ++k) {
    if (k % 2 == 0) continue;
    QPolygonF band;
    band << view::Ground(k * STRIPE, nearY) << view::Ground((k + 1) * STRIPE, nearY)
         << view::Ground((k + 1) * STRIPE, farY) << view::Ground(k * STRIPE, farY);
    p.setBrush(QColor(0x6db551));
    p.drawPolygon(band);
  }
  QLinearGradient haze(0, view::NEAR_TOUCHLINE_ROW, 0, top);
  haze.setColorAt(0, QColor(255, 255, 255, 0));
  haze.setColorAt(1, QColor(214, 236, 206, 46));
  p.fillRect(QRectF(0, 0, view::WIDTH, top), haze);
}
