// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the ball's twelve pentagons and twenty hexagons from the corners
// of an icosahedron cut off at a third of each edge.
#include "ball.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vec = std::array<double, 3>;

constexpr int EDGE_STEPS = 8;  // points per patch edge, to follow the sphere
// How the ball is turned, chosen by eye: one dark patch whole near the
// middle, the others cut by the rim, so it reads as a football when small.
constexpr double TURN_X = 0.42;
constexpr double TURN_Y = -0.30;
constexpr double TURN_Z = 0.25;

Vec Add(Vec a, Vec b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec Scale(Vec a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(Vec a, Vec b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec Unit(Vec a) { return Scale(a, 1 / std::sqrt(Dot(a, a))); }

Vec Turn(Vec v) {
  auto spin = [](Vec v, int i, int j, double a) {
    double c = std::cos(a), s = std::sin(a);
    Vec r = v;
    r[i] = c * v[i] - s * v[j];
    r[j] = s * v[i] + c * v[j];
    return r;
  };
  return spin(spin(spin(v, 1, 2, TURN_X), 2, 0, TURN_Y), 0, 1, TURN_Z);
}

std::vector<Vec> Icosahedron() {
  const double phi = (1 + std::sqrt(5.0)) / 2;
  std::vector<Vec> v;
  for (double a : {-1.0, 1.0})
    for (double b : {-phi, phi}) {
      v.push_back({0, a, b});
      v.push_back({a, b, 0});
      v.push_back({b, 0, a});
    }
  return v;
}

// Corners sorted around the patch's middle, so they make a simple polygon.
std::vector<Vec> AroundMiddle(std::vector<Vec> corners) {
  Vec mid{0, 0, 0};
  for (const Vec& c : corners) mid = Add(mid, c);
  Vec n = Unit(mid);
  Vec u = Unit(Add(corners[0], Scale(mid, -1.0 / corners.size())));
  Vec w = Cross(n, u);
  std::sort(corners.begin(), corners.end(), [&](const Vec& a, const Vec& b) {
    return std::atan2(Dot(a, w), Dot(a, u)) < std::atan2(Dot(b, w), Dot(b, u));
  });
  return corners;
}

BallPatch Project(const std::vector<Vec>& corners, bool pentagon, QPointF centre, double radius) {
  BallPatch patch{{}, pentagon, 0};
  Vec mid{0, 0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    Vec a = corners[i], b = corners[(i + 1) % corners.size()];
    mid = Add(mid, a);
    for (int s = 0; s < EDGE_STEPS; ++s) {
      Vec p = Turn(Unit(Add(Scale(a, 1 - double(s) / EDGE_STEPS), Scale(b, double(s) / EDGE_STEPS))));
      patch.outline << QPointF(centre.x() + radius * p[0], centre.y() - radius * p[1]);
    }
  }
  patch.depth = Turn(Unit(mid))[2];
  return patch;
}

}  // namespace

std::vector<BallPatch> BallPatches(QPointF centre, double radius) {
  const std::vector<Vec> ico = Icosahedron();
  const double edge = 2.0;  // every edge of this icosahedron is 2 long
  auto adjacent = [&](int i, int j) {
    Vec d = Add(ico[i], Scale(ico[j], -1));
    return std::abs(Dot(d, d) - edge * edge) < 1e-6;
  };
  auto third = [&](int from, int to) {
    return Add(ico[from], Scale(Add(ico[to], Scale(ico[from], -1)), 1.0 / 3));
  };

  std::vector<BallPatch> patches;
  const int n = int(ico.size());
  for (int i = 0; i < n; ++i) {
    std::vector<Vec> corners;
    for (int j = 0; j < n; ++j)
      if (adjacent(i, j)) corners.push_back(third(i, j));
    patches.push_back(Project(AroundMiddle(corners), true, centre, radius));
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      for (int k = j + 1; k < n; ++k)
        if (adjacent(i, j) && adjacent(j, k) && adjacent(i, k)) {
          std::vector<Vec> corners = {third(i, j), third(j, i), third(j, k),
                                      third(k, j), third(k, i), third(i, k)};
          patches.push_back(Project(AroundMiddle(corners), false, centre, radius));
        }
  std::sort(patches.begin(), patches.end(),
            [](const BallPatch& a, const BallPatch& b) { return a.depth < b.depth; });
  return patches;
}
