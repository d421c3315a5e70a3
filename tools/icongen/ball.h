// SPDX-License-Identifier: GPL-3.0-or-later
// The patches of a football as seen in the icon: a truncated icosahedron
// blown up to a sphere, turned, and projected onto the picture.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

struct BallPatch {
  QPolygonF outline;  // in picture coordinates, y down
  bool pentagon;      // the dark patches
  double depth;       // towards the viewer; patches are sorted back to front
};

std::vector<BallPatch> BallPatches(QPointF centre, double radius);
