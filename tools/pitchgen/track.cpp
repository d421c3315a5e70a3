// SPDX-License-Identifier: GPL-3.0-or-later
// The foreground: the cinder running track along the near side, light
// enough for the score labels drawn over it, and the low wall in front.
#include "scene.h"
#include "view.h"

#include <cmath>

namespace {

constexpr int LANES = 5;
constexpr double WALL_PANEL = 54;
const QColor CINDER(0xd8c49c);
const QColor LANE_LINE(0xf1e7d2);

double SharpRow(double y) { return std::floor(view::RowOf(y)); }

}  // namespace

void DrawTrack(QPainter& p) {
  const double top = SharpRow(view::TRACK_TOP_Y);
  const double bottom = SharpRow(view::TRACK_BOTTOM_Y);
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, bottom, view::WIDTH, top - bottom), CINDER);

  // The kerb: a white top and its shadow on the cinder.
  p.fillRect(QRectF(0, top - 1, view::WIDTH, 2), QColor(0xf4f4ee));
  p.fillRect(QRectF(0, top - 2, view::WIDTH, 1), QColor(0xb9a780));

  for (int lane = 1; lane < LANES; ++lane) {
    double y = view::TRACK_TOP_Y + (view::TRACK_BOTTOM_Y - view::TRACK_TOP_Y) * lane / LANES;
    p.fillRect(QRectF(0, SharpRow(y), view::WIDTH, 1), LANE_LINE);
  }

  // The wall: its face in panels, and its coping with the shadow beneath.
  p.fillRect(QRectF(0, 0, view::WIDTH, bottom), QColor(0x2f5a46));
  for (double x = WALL_PANEL / 2; x < view::WIDTH; x += WALL_PANEL)
    p.fillRect(QRectF(std::floor(x), 0, 1, bottom - 3), QColor(0x244838));
  p.fillRect(QRectF(0, bottom - 2, view::WIDTH, 2), QColor(0xa9aca4));
  p.fillRect(QRectF(0, bottom - 3, view::WIDTH, 1), QColor(0x6f736d));
}
