// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the layer: a presentation space, the drawing state over a Qt
// painter.
#pragma once

#include "pmwindow.h"

#include <QPainter>
#include <QRegion>

#include <vector>

struct PmPresSpace {
  HWND hwnd = NULLHANDLE;
  std::unique_ptr<QPainter> painter;  // null: a space that draws nothing
  int width = 0;                      // of the window
  int height = 0;                     // of the window, for the flip
  QRegion clip;                       // the area being painted, Qt's coordinates
  QRectF clipBounds;                  // the rectangle around it
  LONG colour = CLR_DEFAULT;
  LONG backColour = CLR_DEFAULT;
  LONG backMix = BM_DEFAULT;
  LONG pattern = PATSYM_DEFAULT;
  LONG lineWidthGeom = 1;
  LONG lineEnd = LINEEND_DEFAULT;
  POINTL current{0, 0};
  bool inPath = false;
  // The path being built: points in Qt's coordinates, each starting a new
  // figure (a move) or drawn to from the one before (a line).
  struct PathPoint {
    QPointF at;
    bool move;
  };
  std::vector<PathPoint> path;
  ARCPARAMS arc{1, 1, 0, 0};
  // The painter's font's line height, the measure of how far text may
  // reach around its baseline; taken once per space (negative until then).
  qreal lineHeight = -1;
};

// Presentation spaces are valid until released.
PmPresSpace* ValidPs(HPS hps);
// The centre of a client pixel, and the baseline of text standing on a row.
QPointF PixelCentre(const PmPresSpace& ps, const POINTL& point);
QPointF Baseline(const PmPresSpace& ps, const POINTL& point);
QColor ForegroundColour(const PmPresSpace& ps, LONG colour);
QColor BackgroundColour(const PmPresSpace& ps, LONG colour);
// False when nothing drawn inside r (Qt's coordinates) could show through
// the area being painted, so drawing it can be skipped.
bool MeetsClip(const PmPresSpace& ps, const QRectF& r);
