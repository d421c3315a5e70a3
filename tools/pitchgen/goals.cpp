// SPDX-License-Identifier: GPL-3.0-or-later
// The two goals, seen from the side with their nets, and the corner flags.
//
// A goal's parts are placed by (d, y, h): d pixels out behind the goal line
// and h pixels up, both as measured on the axis row, y metres across the
// pitch. The goals are wider and taller than true to the pitch's scale so
// that the game's figures and ball fit into their mouths.
#include "scene.h"
#include "view.h"

#include <QPainterPath>

#include <cmath>

namespace {

constexpr double HALF_MOUTH = 7.5;
constexpr double HEIGHT = 22.0;
constexpr double TOP_DEPTH = 7.0;
constexpr double BASE_DEPTH = 16.0;
constexpr double MESH = 2.4;  // pixels between strings of the net
constexpr double FLAG_POLE = 12.0;
const QColor POST(0xfbfbf6);
const QColor POST_SHADE(0xbfc4c2);

struct Goal {
  int side;  // -1 left, +1 right

  QPointF At(double d, double y, double h) const {
    QPointF line = view::Ground(side * view::HALF_LENGTH, y);
    double s = view::DepthScale(y);
    return {line.x() + side * d * s, line.y() + h * s};
  }
};

struct Corner {
  double d, y, h;
};

Corner Mix(const Corner& a, const Corner& b, double t) {
  return {a.d + (b.d - a.d) * t, a.y + (b.y - a.y) * t, a.h + (b.h - a.h) * t};
}

// Strings across a four-cornered panel of net: a-b and d-c are opposite edges.
void Net(QPainter& p, const Goal& g, Corner a, Corner b, Corner c, Corner d, double alpha) {
  auto length = [&](Corner u, Corner v) {
    return std::hypot((g.At(u.d, u.y, u.h) - g.At(v.d, v.y, v.h)).x(),
                      (g.At(u.d, u.y, u.h) - g.At(v.d, v.y, v.h)).y());
  };
  int across = std::max(1, int(std::round(length(a, b) / MESH)));
  int along = std::max(1, int(std::round(length(a, d) / MESH)));
  QPainterPath strings;
  auto string = [&](Corner from, Corner to) {
    strings.moveTo(g.At(from.d, from.y, from.h));
    strings.lineTo(g.At(to.d, to.y, to.h));
  };
  for (int i = 0; i <= across; ++i) string(Mix(a, b, double(i) / across), Mix(d, c, double(i) / across));
  for (int i = 0; i <= along; ++i) string(Mix(a, d, double(i) / along), Mix(b, c, double(i) / along));
  p.setPen(QPen(QColor(255, 255, 255, int(alpha * 255)), 0.45));
  p.setBrush(Qt::NoBrush);
  p.drawPath(strings);
}

void Post(QPainter& p, QPointF foot, QPointF top) {
  // Two pixels wide on whole columns: lit on the left, shaded on the right.
  double x = std::round(foot.x());
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(x - 1, foot.y(), 1, top.y() - foot.y()), POST);
  p.fillRect(QRectF(x, foot.y(), 1, top.y() - foot.y()), POST_SHADE);
}

void DrawGoal(QPainter& p, int side) {
  const Goal g{side};
  const double nearY = view::AXIS_Y - HALF_MOUTH, farY = view::AXIS_Y + HALF_MOUTH;
  const Corner nearFoot{0, nearY, 0}, nearTop{0, nearY, HEIGHT};
  const Corner farFoot{0, farY, 0}, farTop{0, farY, HEIGHT};
  const Corner nearBack{BASE_DEPTH, nearY, 0}, nearBackTop{TOP_DEPTH, nearY, HEIGHT};
  const Corner farBack{BASE_DEPTH, farY, 0}, farBackTop{TOP_DEPTH, farY, HEIGHT};

  // The net's shade on the grass.
  QPolygonF floor;
  for (const Corner& c : {nearFoot, farFoot, farBack, nearBack}) floor << g.At(c.d, c.y, c.h);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 30, 0, 50));
  p.drawPolygon(floor);

  Net(p, g, farFoot, farTop, farBackTop, farBack, 0.55);
  Net(p, g, nearBack, farBack, farBackTop, nearBackTop, 0.5);
  Net(p, g, nearTop, farTop, farBackTop, nearBackTop, 0.55);

  // The frame at the back holding the net up.
  QPainterPath frame;
  for (auto [a, b] : {std::pair{nearBackTop, farBackTop}, std::pair{nearBack, farBack},
                      std::pair{nearBackTop, nearBack}, std::pair{farBackTop, farBack}}) {
    frame.moveTo(g.At(a.d, a.y, a.h));
    frame.lineTo(g.At(b.d, b.y, b.h));
  }
  p.setPen(QPen(QColor(0xd8dcda), 0.7));
  p.drawPath(frame);

  Post(p, g.At(0, farY, 0), g.At(0, farY, HEIGHT));
  QPen bar(POST, 1.5, Qt::SolidLine, Qt::RoundCap);
  p.setPen(bar);
  p.drawLine(g.At(0, nearY, HEIGHT - 0.5), g.At(0, farY, HEIGHT - 0.5));
  Net(p, g, nearFoot, nearTop, nearBackTop, nearBack, 0.7);
  Post(p, g.At(0, nearY, 0), g.At(0, nearY, HEIGHT));
}

void DrawFlag(QPainter& p, double x, double y) {
  QPointF foot = view::Ground(x, y);
  double s = view::DepthScale(y);
  double col = std::round(foot.x());
  double top = foot.y() + FLAG_POLE * s;
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(col, foot.y(), 1, top - foot.y()), QColor(0xf0f0e8));
  QPolygonF flag;
  flag << QPointF(col + 1, top) << QPointF(col + 1 + 5 * s, top - 1.5 * s) << QPointF(col + 1, top - 3.5 * s);
  p.setBrush(QColor(0xf3c21c));
  p.drawPolygon(flag);
}

}  // namespace

void DrawGoals(QPainter& p) {
  for (int side : {-1, 1}) {
    DrawFlag(p, side * view::HALF_LENGTH, view::PITCH_WIDTH);
    DrawGoal(p, side);
    DrawFlag(p, side * view::HALF_LENGTH, 0);
  }
}
