// SPDX-License-Identifier: GPL-3.0-or-later
// The sky band: a gradient from deep blue overhead to haze at the horizon,
// with heaped clouds lit from the upper left.
#include "scene.h"
#include "view.h"

#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

constexpr double SKY_BOTTOM = 190;

struct Cloud {
  double x, base, width, height;
  std::uint32_t seed;
};

// Clouds sit off the goals and the centre so the eye stays on the pitch.
const Cloud CLOUDS[] = {
    {62, 268, 96, 24, 7},  {190, 284, 64, 11, 11}, {300, 262, 112, 28, 3},
    {408, 284, 60, 11, 5}, {148, 246, 50, 7, 17},  {372, 241, 46, 6, 23},
};

struct Puff {
  double x, y, r;
};

std::vector<Puff> Puffs(const Cloud& c) {
  Dice dice(c.seed);
  std::vector<Puff> puffs;
  int n = std::max(4, int(c.width / 10));
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    // Tallest in the middle, a little lopsided like a real heap.
    double hump = std::sin(M_PI * std::pow(t, 0.85));
    double r = c.height * (0.3 + 0.5 * hump) * dice.Uniform(0.75, 1.2);
    double x = c.x - c.width / 2 + t * c.width + dice.Uniform(-3, 3);
    double y = c.base + r * 0.55 + c.height * 0.25 * hump;
    puffs.push_back({x, y, r});
  }
  return puffs;
}

QPainterPath Shape(const std::vector<Puff>& puffs, double shrink, double dx, double dy, double base) {
  QPainterPath shape;
  for (const Puff& p : puffs) {
    double r = p.r * shrink;
    QPainterPath e;
    e.addEllipse(QPointF(p.x + dx, p.y + dy), r * 1.35, r);
    shape = shape.united(e);
  }
  QPainterPath above;
  above.addRect(QRectF(0, base, view::WIDTH, view::HEIGHT));
  return shape.intersected(above);
}

void DrawCloud(QPainter& p, const Cloud& c) {
  std::vector<Puff> puffs = Puffs(c);
  QPainterPath outline = Shape(puffs, 1.0, 0, 0, c.base);
  p.fillPath(outline, QColor(0xb6c7dd));
  p.fillPath(Shape(puffs, 0.86, -1.2, 1.4, c.base + 1.4).intersected(outline), QColor(0xdbe5f1));
  p.fillPath(Shape(puffs, 0.66, -2.2, 2.6, c.base + 3.0).intersected(outline), QColor(0xfbfdff));
}

// Thin streaks of high cloud, each a long flat ellipse in a pale tint.
void DrawStreaks(QPainter& p) {
  const QRectF streaks[] = {
      {118, 291, 70, 2.2}, {150, 294, 40, 1.6}, {232, 295, 52, 1.8}, {338, 272, 36, 1.6}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  for (const QRectF& r : streaks) p.drawEllipse(r);
}

}  // namespace

void DrawSky(QPainter& p) {
  QLinearGradient g(0, view::HEIGHT, 0, SKY_BOTTOM + 20);
  g.setColorAt(0.0, QColor(0x3b79c9));
  g.setColorAt(0.55, QColor(0x79ade2));
  g.setColorAt(1.0, QColor(0xc6e0f3));
  p.fillRect(QRectF(0, SKY_BOTTOM, view::WIDTH, view::HEIGHT - SKY_BOTTOM), g);
  DrawStreaks(p);
  for (const Cloud& c : CLOUDS) DrawCloud(p, c);
}
