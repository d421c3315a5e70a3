// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a football flying up to the right, trailing three
// speed streaks. Shapes are laid out on a 32-unit square and scaled.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace icon {

constexpr double UNITS = 32;
const QPointF BALL_CENTRE(20.0, 15.0);
constexpr double BALL_RADIUS = 10.0;

const QColor OUTLINE(0x1b2230);
const QColor LEATHER(0xfbfcfd);
const QColor PATCH(0x262a33);
const QColor SEAM(0x9aa3ae);
const QColor STREAK_LIGHT(0xb4dbff);
const QColor STREAK_DEEP(0x3f86e8);
const QColor STREAK_EDGE(0x2350a3);

// Lines, in units: the streaks' edge, the seams between white patches and
// the ball's outline, each at least a pixel wide when painted.
constexpr double STREAK_EDGE_WIDTH = 0.5;
constexpr double SEAM_WIDTH = 0.35;
constexpr double OUTLINE_WIDTH = 0.6;
// Patches this far behind the ball's rim do not show at all.
constexpr double HIDDEN_DEPTH = -0.4;

// Light from the upper left: a shade that darkens towards the lower right
// from the given share of its radius on, and a gleam.
const QPointF SHADE_OFFSET(-3.5, -4.0);
constexpr double SHADE_RADIUS = BALL_RADIUS * 1.75;
constexpr double SHADE_CLEAR = 0.45;
const QColor SHADE(20, 30, 50, 150);
const QPointF GLEAM_OFFSET(-3.6, -4.2);
constexpr double GLEAM_RADIUS = 3.2;
const QColor GLEAM(255, 255, 255, 200);

struct Streak {
  QPointF head;  // at the ball
  QPointF tail;
  double width;  // at the head; the tail comes to a point
};

std::vector<Streak> Streaks();

// The outline of a streak: round at the head, pointed at the tail.
QPainterPath StreakShape(const Streak& s);

// Paints the icon on a square of `size` pixels. Small sizes leave out the
// seams between the white patches, which would only blur there.
void PaintIcon(QPainter& p, double size);

}  // namespace icon
