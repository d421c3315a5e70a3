// SPDX-License-Identifier: GPL-3.0-or-later
// Perspective of the pitch: rows shrink towards the far touchline like a
// camera's, columns are stretched so the goal lines meet the game's.
#include "view.h"

#include <cmath>

namespace view {

namespace {

// Half-width, in metres, of the stretch over which the scale along the
// pitch passes from the left half's to the right half's.
constexpr double BLEND = 10.0;

struct Depth {
  double z0;  // distance of the near touchline from the eye, in metres
  double f;   // rows per unit of inverse distance
  double horizon;
};

Depth MakeDepth() {
  double ratio = (AXIS_ROW - NEAR_TOUCHLINE_ROW) / (FAR_TOUCHLINE_ROW - AXIS_ROW);
  double z0 = PITCH_WIDTH / (ratio - 1);
  double f = (AXIS_ROW - NEAR_TOUCHLINE_ROW) / (1 / z0 - 1 / (z0 + AXIS_Y));
  return {z0, f, AXIS_ROW + f / (z0 + AXIS_Y)};
}

const Depth depth = MakeDepth();

// Integral of the share of the right half's scale, from 0 to x.
double RightShare(double x) {
  auto primitive = [](double t) {
    if (t <= -BLEND) return 0.0;
    if (t >= BLEND) return BLEND + (t - BLEND);
    double u = (t + BLEND) / (2 * BLEND);
    return 2 * BLEND * (u * u * u - u * u * u * u / 2);
  };
  return primitive(x) - primitive(0);
}

struct Scales {
  double left;
  double right;
};

// The two scales that put the goal lines at their columns:
// along(x) = left * x + (right - left) * RightShare(x).
Scales MakeScales() {
  double a = -HALF_LENGTH - RightShare(-HALF_LENGTH), b = RightShare(-HALF_LENGTH);
  double c = HALF_LENGTH - RightShare(HALF_LENGTH), d = RightShare(HALF_LENGTH);
  double p = LEFT_GOAL_COLUMN - CENTRE_COLUMN, q = RIGHT_GOAL_COLUMN - CENTRE_COLUMN;
  double det = a * d - b * c;
  return {(p * d - b * q) / det, (a * q - c * p) / det};
}

const Scales scales = MakeScales();

}  // namespace

double RowOf(double y) { return depth.horizon - depth.f / (depth.z0 + y); }

double YAtRow(double row) { return depth.f / (depth.horizon - row) - depth.z0; }

double DepthScale(double y) { return (depth.z0 + AXIS_Y) / (depth.z0 + y); }

double AlongAxis(double x) { return scales.left * x + (scales.right - scales.left) * RightShare(x); }

QPointF Ground(double x, double y) { return {CENTRE_COLUMN + DepthScale(y) * AlongAxis(x), RowOf(y)}; }

QPointF Raised(double x, double y, double h) { return Ground(x, y) + QPointF(0, h * DepthScale(y)); }

}  // namespace view
