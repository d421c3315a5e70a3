// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the same shapes PaintIcon draws as SVG, on the 32-unit square.
#include "svg.h"

#include "ball.h"
#include "design.h"

#include <QString>

namespace {

// Two decimals are hundredths of an icon unit. At the nominal 256 pixels a unit is 8 pixels, so
// rounding moves a point by at most 0.005 units, or 0.04 pixels along each axis.
QString Num(double v) { return QString::number(v, 'f', 2); }

// Drops the alpha, so translucent colours such as SHADE and GLEAM need theirs written separately
// as stop-opacity.
QString Colour(const QColor& c) { return c.name(QColor::HexRgb); }

// Handles only straight lines: a curve's control points would come out as corners. The single Z
// closes just the last subpath, so pass one outline at a time.
QString PathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    QPainterPath::Element e = path.elementAt(i);
    d += (e.isMoveTo() ? "M" : "L") + Num(e.x) + "," + Num(e.y) + " ";
  }
  return d + "Z";
}

QString PolygonData(const QPolygonF& polygon) {
  QPainterPath path;
  path.addPolygon(polygon);
  return PathData(path);
}

}  // namespace

QByteArray IconSvg() {
  using namespace icon;
  const QPointF c = BALL_CENTRE;
  const double r = BALL_RADIUS;
  QString s;
  s += "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n";
  s += "<defs>\n";
  s += QString("<clipPath id=\"ball\"><circle cx=\"%1\" cy=\"%2\" r=\"%3\"/></clipPath>\n")
           .arg(Num(c.x()), Num(c.y()), Num(r));
  // The centre is (20 - 3.5, 15 - 4) = (16.5, 11). One clear stop at 0.45 is enough, because SVG
  // extends the first stop's colour inwards to the centre.
  const QPointF shade = c + SHADE_OFFSET;
  s += QString(
           "<radialGradient id=\"shade\" gradientUnits=\"userSpaceOnUse\" cx=\"%1\" cy=\"%2\" r=\"%3\">"
           "<stop offset=\"%4\" stop-color=\"#000\" stop-opacity=\"0\"/>"
           "<stop offset=\"1\" stop-color=\"%5\" stop-opacity=\"%6\"/></radialGradient>\n")
           .arg(Num(shade.x()), Num(shade.y()), Num(SHADE_RADIUS), Num(SHADE_CLEAR), Colour(SHADE),
                Num(SHADE.alphaF()));
  const QPointF gleam = c + GLEAM_OFFSET;
  s += QString(
           "<radialGradient id=\"gleam\" gradientUnits=\"userSpaceOnUse\" cx=\"%1\" cy=\"%2\" r=\"%3\">"
           "<stop offset=\"0\" stop-color=\"%4\" stop-opacity=\"%5\"/>"
           "<stop offset=\"1\" stop-color=\"%4\" stop-opacity=\"0\"/></radialGradient>\n")
           .arg(Num(gleam.x()), Num(gleam.y()), Num(GLEAM_RADIUS), Colour(GLEAM), Num(GLEAM.alphaF()));
  // Numbers the gradients streak0, streak1 and so on. The drawing loop restarts from 0 and relies
  // on Streaks() giving the same order, so that each path finds its own fill.
  int n = 0;
  for (const Streak& st : Streaks()) {
    s += QString(
             "<linearGradient id=\"streak%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
             "x2=\"%4\" y2=\"%5\"><stop offset=\"0\" stop-color=\"%6\"/>"
             "<stop offset=\"1\" stop-color=\"%7\"/></linearGradient>\n")
             .arg(n++)
             .arg(Num(st.head.x()), Num(st.head.y()), Num(st.tail.x()), Num(st.tail.y()),
                  Colour(STREAK_LIGHT), Colour(STREAK_DEEP));
  }
  s += "</defs>\n";
  n = 0;
  for (const Streak& st : Streaks())
    s += QString(
             "<path d=\"%1\" fill=\"url(#streak%2)\" stroke=\"%3\" stroke-width=\"%4\" "
             "stroke-linejoin=\"round\"/>\n")
             .arg(PathData(StreakShape(st)))
             .arg(n++)
             .arg(Colour(STREAK_EDGE), Num(STREAK_EDGE_WIDTH));
  // The clip group stays open until the gleam is written, so patches and seams that overhang the
  // rim are cut off there.
  s += QString("<g clip-path=\"url(#ball)\">\n<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
           .arg(Num(c.x()), Num(c.y()), Num(r), Colour(LEATHER));
  // Seams are written whatever size the SVG is shown at, whereas PaintIcon leaves them out below
  // 48 pixels.
  for (const BallPatch& patch : BallPatches(c, r)) {
    if (patch.depth < HIDDEN_DEPTH) continue;
    if (patch.pentagon)
      s += QString("<path d=\"%1\" fill=\"%2\"/>\n").arg(PolygonData(patch.outline), Colour(PATCH));
    else
      s += QString("<path d=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
               .arg(PolygonData(patch.outline), Colour(LEATHER), Colour(SEAM), Num(SEAM_WIDTH));
  }
  s += QString("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#shade)\"/>\n")
           .arg(Num(c.x()), Num(c.y()), Num(r));
  s += QString("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#gleam)\"/>\n</g>\n")
           .arg(Num(c.x()), Num(c.y()), Num(r));
  // A stroke straddles its circle, so the radius is 10 - 0.3 = 9.7 and the outer edge lands on the
  // ball's rim. Coming after the group, it covers the clipped edge.
  s += QString("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" stroke-width=\"%5\"/>\n")
           .arg(Num(c.x()), Num(c.y()), Num(r - OUTLINE_WIDTH / 2), Colour(OUTLINE), Num(OUTLINE_WIDTH));
  s += "</svg>\n";
  return s.toUtf8();
}
