// SPDX-License-Identifier: GPL-3.0-or-later
// Where points of the pitch, given in metres, fall in the picture.
//
// Picture coordinates are continuous: x from the left edge, y up from the
// bottom edge, one unit per pixel, so pixel column c spans [c, c + 1).
// The pitch is seen from the main stand: X runs along the pitch from its
// centre (left goal at -52.5), Y across it from the near touchline (0) to
// the far one (68).
#pragma once

#include <QPointF>

namespace view {

constexpr int WIDTH = 430;
constexpr int HEIGHT = 300;

constexpr double HALF_LENGTH = 52.5;
constexpr double PITCH_WIDTH = 68.0;
constexpr double AXIS_Y = PITCH_WIDTH / 2;

// The game walks its group along the axis row; the ball scores once it is
// past the columns of the goal lines, and kicks off on the centre line.
constexpr double CENTRE_COLUMN = 217.5;
constexpr double LEFT_GOAL_COLUMN = 102.5;
constexpr double RIGHT_GOAL_COLUMN = 302.5;
constexpr double AXIS_ROW = 133.5;  // where the group's feet and the ball touch the grass
constexpr double NEAR_TOUCHLINE_ROW = 66.0;
constexpr double FAR_TOUCHLINE_ROW = 176.0;

// Around the pitch, in metres across it: the advertising boards behind the
// far touchline, the running track in front of the near one.
constexpr double FAR_BOARDS_Y = PITCH_WIDTH + 2.5;
constexpr double TRACK_TOP_Y = -3.0;
constexpr double TRACK_BOTTOM_Y = -17.0;

// Rows for a distance across the pitch; lines of equal Y are picture rows.
double RowOf(double y);

// The distance across the pitch that falls on a given row.
double YAtRow(double row);

// How much larger things at depth y look than things on the axis.
double DepthScale(double y);

// Pixels from the centre line, on the axis row, for a distance along the
// pitch. The game's goal lines are not equally far from its centre line,
// so the left half is drawn wider; the scale changes smoothly across the
// centre circle, which keeps the circle round.
double AlongAxis(double x);

QPointF Ground(double x, double y);

// A point h pixels (as measured on the axis) above the ground point.
QPointF Raised(double x, double y, double h);

}  // namespace view
