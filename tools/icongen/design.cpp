// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the icon with QPainter: streaks first, then the shaded ball.
#include "design.h"

#include "ball.h"

#include <QRadialGradient>

#include <cmath>

namespace icon {

namespace {

// The ball flies up and to the right; the streaks point the other way.
const QPointF FLIGHT = QPointF(M_SQRT1_2, -M_SQRT1_2);
constexpr double SEAMS_FROM = 48;  // smallest size drawn with seams

}  // namespace

std::vector<Streak> Streaks() {
  const QPointF back = -FLIGHT;
  const QPointF across(M_SQRT1_2, M_SQRT1_2);  // at right angles to the flight
  struct Line {
    double offset, length, width;
  };
  const Line lines[] = {{-5.8, 8.5, 3.8}, {0.0, 12.5, 4.8}, {5.8, 9.0, 3.8}};
  std::vector<Streak> streaks;
  for (const Line& l : lines) {
    // Start just inside the ball's rim, so the ball covers the round end.
    double inside = std::sqrt(BALL_RADIUS * BALL_RADIUS - l.offset * l.offset) - 1.5;
    QPointF head = BALL_CENTRE + across * l.offset + back * inside;
    streaks.push_back({head, head + back * l.length, l.width});
  }
  return streaks;
}

QPainterPath StreakShape(const Streak& s) {
  QPointF along = s.tail - s.head;
  along /= std::hypot(along.x(), along.y());
  const QPointF side(-along.y(), along.x());
  const double r = s.width / 2;
  QPainterPath path;
  path.moveTo(s.head + side * r);
  path.lineTo(s.tail);
  path.lineTo(s.head - side * r);
  const int steps = 16;
  for (int i = 1; i <= steps; ++i) {
    double a = M_PI * i / steps;  // round the head, facing the ball
    path.lineTo(s.head + (-side * std::cos(a) - along * std::sin(a)) * r);
  }
  path.closeSubpath();
  return path;
}

void PaintIcon(QPainter& p, double size) {
  p.save();
  p.scale(size / UNITS, size / UNITS);
  const double px = UNITS / size;  // one device pixel in icon units

  for (const Streak& s : Streaks()) {
    QLinearGradient fill(s.head, s.tail);
    fill.setColorAt(0, STREAK_LIGHT);
    fill.setColorAt(1, STREAK_DEEP);
    p.setPen(QPen(STREAK_EDGE, std::max(px, STREAK_EDGE_WIDTH), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(StreakShape(s));
  }

  QPainterPath ball;
  ball.addEllipse(BALL_CENTRE, BALL_RADIUS, BALL_RADIUS);
  p.setPen(Qt::NoPen);
  p.fillPath(ball, LEATHER);
  p.save();
  p.setClipPath(ball);
  const bool seams = size >= SEAMS_FROM;
  for (const BallPatch& patch : BallPatches(BALL_CENTRE, BALL_RADIUS)) {
    if (patch.depth < HIDDEN_DEPTH) continue;  // wholly behind the ball
    if (patch.pentagon) {
      p.setPen(Qt::NoPen);
      p.setBrush(PATCH);
    } else {
      p.setPen(seams ? QPen(SEAM, SEAM_WIDTH) : Qt::NoPen);
      p.setBrush(LEATHER);
    }
    p.drawPolygon(patch.outline);
  }
  // Light from the upper left: a shadow towards the lower right, a gleam.
  QRadialGradient shade(BALL_CENTRE + SHADE_OFFSET, SHADE_RADIUS);
  shade.setColorAt(0.0, QColor(0, 0, 0, 0));
  shade.setColorAt(SHADE_CLEAR, QColor(0, 0, 0, 0));
  shade.setColorAt(1.0, SHADE);
  p.fillPath(ball, shade);
  QRadialGradient gleam(BALL_CENTRE + GLEAM_OFFSET, GLEAM_RADIUS);
  gleam.setColorAt(0, GLEAM);
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(ball, gleam);
  p.restore();

  const double outline = std::max(px, OUTLINE_WIDTH);
  p.setPen(QPen(OUTLINE, outline));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(BALL_CENTRE, BALL_RADIUS - outline / 2, BALL_RADIUS - outline / 2);
  p.restore();
}

}  // namespace icon
