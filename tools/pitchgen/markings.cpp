// SPDX-License-Identifier: GPL-3.0-or-later
// The white lines of the pitch. Lines along the pitch fall on picture rows
// and are moved to the middle of a row, so they stay one pixel sharp.
#include "scene.h"
#include "view.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double GOAL_AREA_DEPTH = 5.5;
constexpr double GOAL_AREA_HALF = 9.16;
constexpr double PENALTY_AREA_DEPTH = 16.5;
constexpr double PENALTY_AREA_HALF = 20.16;
constexpr double PENALTY_SPOT = 11.0;
constexpr double CIRCLE = 9.15;
constexpr double CORNER_ARC = 1.5;  // larger than a real one, to be seen at all
const QColor CHALK(0xf3f6ee);

double Sharp(double y) { return view::YAtRow(std::floor(view::RowOf(y)) + 0.5); }

void Line(QPainterPath& path, double x1, double y1, double x2, double y2) {
  path.moveTo(view::Ground(x1, y1));
  path.lineTo(view::Ground(x2, y2));
}

// An arc of a circle on the ground, from angle a1 to a2 (radians).
void Arc(QPainterPath& path, double cx, double cy, double r, double a1, double a2) {
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    double a = a1 + (a2 - a1) * i / steps;
    QPointF pt = view::Ground(cx + r * std::cos(a), cy + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
}

void Spot(QPainter& p, double x, double y) {
  p.setPen(Qt::NoPen);
  p.setBrush(CHALK);
  p.drawEllipse(view::Ground(x, y), 1.1, 0.75);
}

// The boxes and spot at one end; side is -1 for the left goal, +1 for the right.
void End(QPainterPath& path, QPainter& p, int side) {
  const double goal = side * view::HALF_LENGTH;
  for (auto [depth, half] :
       {std::pair{GOAL_AREA_DEPTH, GOAL_AREA_HALF}, std::pair{PENALTY_AREA_DEPTH, PENALTY_AREA_HALF}}) {
    const double inner = goal - side * depth;
    const double nearSide = Sharp(view::AXIS_Y - half);
    const double farSide = Sharp(view::AXIS_Y + half);
    path.moveTo(view::Ground(goal, nearSide));
    path.lineTo(view::Ground(inner, nearSide));
    path.lineTo(view::Ground(inner, farSide));
    path.lineTo(view::Ground(goal, farSide));
  }
  const double spot = goal - side * PENALTY_SPOT;
  const double reach = std::acos((PENALTY_AREA_DEPTH - PENALTY_SPOT) / CIRCLE);
  const double towards = side < 0 ? 0 : M_PI;
  Arc(path, spot, view::AXIS_Y, CIRCLE, towards - reach, towards + reach);
  Spot(p, spot, view::AXIS_Y);
}

}  // namespace

void DrawMarkings(QPainter& p) {
  const double nearLine = Sharp(0);
  const double farLine = Sharp(view::PITCH_WIDTH);
  const double h = view::HALF_LENGTH;
  QPainterPath path;
  path.moveTo(view::Ground(-h, nearLine));
  path.lineTo(view::Ground(h, nearLine));
  path.lineTo(view::Ground(h, farLine));
  path.lineTo(view::Ground(-h, farLine));
  path.closeSubpath();
  Line(path, 0, nearLine, 0, farLine);
  Arc(path, 0, view::AXIS_Y, CIRCLE, 0, 2 * M_PI);
  for (int side : {-1, 1}) {
    End(path, p, side);
    for (double y : {nearLine, farLine}) {
      // From the goal line's direction into the pitch to the touchline's.
      double along = std::atan2(0.0, -side);
      double across = std::atan2(y < view::AXIS_Y ? 1.0 : -1.0, 0.0);
      Arc(path, side * h, y, CORNER_ARC, along, along + std::remainder(across - along, 2 * M_PI));
    }
  }
  QPen pen(CHALK, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  Spot(p, 0, view::AXIS_Y);
}
