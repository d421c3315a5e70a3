// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the pitch picture, drawn back to front. Each takes a
// painter whose coordinates are picture pixels with y up from the bottom.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>

void DrawSky(QPainter& p);
void DrawBackdrop(QPainter& p);
void DrawStand(QPainter& p);
void DrawGrass(QPainter& p);
void DrawBoards(QPainter& p);
void DrawMarkings(QPainter& p);
void DrawGoals(QPainter& p);
void DrawTrack(QPainter& p);

// How many times larger than the picture the layers are drawn before they
// are shrunk to it, for smooth edges.
constexpr int SUPERSAMPLE = 4;

// The whole picture at `scale` pixels for each of the scene's (1 for the
// picture the program shows on ordinary screens, 2 for dense ones), drawn
// `supersample` times larger again and shrunk.
QImage RenderPitch(int scale, int supersample);

// Box filter: the mean of each factor-by-factor block.
QImage Shrink(const QImage& image, int factor);

// Small deterministic random numbers, the same on every platform, so that
// the generated picture does not change between runs.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Uniform(double lo, double hi) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return lo + (hi - lo) * (state_ / 4294967296.0);
  }

 private:
  std::uint32_t state_;
};
