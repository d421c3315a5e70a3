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

struct Streak {
    QPointF head; // at the ball
    QPointF tail;
    double width; // at the head; the tail comes to a point
};

std::vector<Streak> Streaks();

// The outline of a streak: round at the head, pointed at the tail.
QPainterPath StreakShape(const Streak& s);

// Paints the icon on a square of `size` pixels. Small sizes leave out the
// seams between the white patches, which would only blur there.
void PaintIcon(QPainter& p, double size);

} // namespace icon
