// SPDX-License-Identifier: GPL-3.0-or-later
// Everything behind the far touchline: hills in the haze, a line of trees,
// two floodlight masts and a grass bank.
#include "scene.h"
#include "view.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double BANK_TOP = 197;

void DrawHills(QPainter& p) {
  QPainterPath hills;
  hills.moveTo(0, 190);
  for (int x = 0; x <= view::WIDTH; x += 2) {
    double y = 221 + 6 * std::sin(x / 61.0 + 0.7) + 3 * std::sin(x / 23.0 + 2.1);
    hills.lineTo(x, y);
  }
  hills.lineTo(view::WIDTH, 190);
  hills.closeSubpath();
  p.fillPath(hills, QColor(0x86ad9b));
}

void DrawTree(QPainter& p, double x, double base, double size, Dice& dice) {
  p.setPen(Qt::NoPen);
  const QColor tones[] = {QColor(0x24502b), QColor(0x356d35), QColor(0x4c8a42)};
  // Dark mass first, then lit clumps pushed up and to the left.
  for (int layer = 0; layer < 3; ++layer) {
    p.setBrush(tones[layer]);
    int clumps = 5 - layer;
    for (int i = 0; i < clumps; ++i) {
      double r = size * dice.Uniform(0.32, 0.46) * (1 - 0.18 * layer);
      double cx = x + dice.Uniform(-0.45, 0.45) * size - layer * 1.2;
      double cy = base + size * dice.Uniform(0.45, 0.8) + layer * 1.4;
      p.drawEllipse(QPointF(cx, cy), r, r * 0.9);
    }
  }
}

void DrawTrees(QPainter& p) {
  // Undergrowth, so that no hill shows between the trunks' feet.
  p.fillRect(QRectF(0, BANK_TOP - 2, view::WIDTH, 8), QColor(0x24502b));
  Dice dice(42);
  for (double x = -6; x < view::WIDTH + 8; x += dice.Uniform(9, 15)) {
    double size = dice.Uniform(17, 27);
    DrawTree(p, x, BANK_TOP - 4 - dice.Uniform(0, 3), size, dice);
  }
}

void DrawFloodlight(QPainter& p, double x, double lean) {
  const double foot = 192, head = 268;
  QPolygonF mast;
  mast << QPointF(x - 2.2, foot) << QPointF(x + 2.2, foot) << QPointF(x + 1.1, head)
       << QPointF(x - 1.1, head);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x767d85));
  p.drawPolygon(mast);
  p.setBrush(QColor(0xb7bdc3));
  p.drawRect(QRectF(x - 1.1, foot, 1.1, head - foot));  // the lit side

  // Lamp bank, tipped towards the pitch.
  p.save();
  p.translate(x, head + 4);
  p.rotate(lean);
  p.setBrush(QColor(0x454b52));
  p.drawRect(QRectF(-8, -4.5, 16, 9));
  p.setBrush(QColor(0xfff4c8));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.drawRect(QRectF(-7 + col * 3.75, -3.5 + row * 2.75, 2.5, 1.75));
  p.restore();
}

void DrawBank(QPainter& p) {
  const double foot = view::RowOf(view::FAR_BOARDS_Y);
  QLinearGradient g(0, BANK_TOP, 0, foot);
  g.setColorAt(0, QColor(0x3f6e36));
  g.setColorAt(1, QColor(0x4f8440));
  p.fillRect(QRectF(0, foot, view::WIDTH, BANK_TOP - foot), g);
}

}  // namespace

void DrawBackdrop(QPainter& p) {
  DrawHills(p);
  DrawFloodlight(p, 24, 6);
  DrawFloodlight(p, 408, -6);
  DrawTrees(p);
  DrawBank(p);
}
