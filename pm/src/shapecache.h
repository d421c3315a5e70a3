// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the layer: small shapes the program draws again and again in the
// same form (the figures, the ball) are rasterised once into an image and
// copied after; rasterising a wide antialiased line or a patterned circle
// costs many times a copy.
#pragma once

#include <QPainter>

#include <array>
#include <cstdint>

// Everything that decides a shape's pixels apart from where it stands, as
// numbers: its kind, sizes, colours, and where its reference point lies
// within a pixel.
class ShapeKey {
 public:
  static constexpr std::size_t SIZE = 16;
  // False once the key has no room left, or the number is beyond it; such a
  // shape is drawn directly. Numbers are kept to a 1/256 pixel, rounded half
  // away from zero; inline, as keys are made on every paint.
  bool Add(double value) {
    const double scaled = value * SCALE;
    if (used_ == SIZE || !(scaled < LIMIT && scaled > -LIMIT)) overflow_ = true;
    if (overflow_) return false;
    values_[used_++] = scaled < 0 ? -std::int64_t(0.5 - scaled) : std::int64_t(scaled + 0.5);
    return true;
  }
  bool full() const { return overflow_; }
  // Keys of different lengths differ, even where the longer one goes on
  // with zeros: a path with one more point is another shape.
  bool operator==(const ShapeKey& other) const { return used_ == other.used_ && values_ == other.values_; }
  std::size_t Hash() const;

 private:
  static constexpr double SCALE = 256.0;
  static constexpr double LIMIT = 4e18;  // beyond it a number no longer fits once scaled
  std::array<std::int64_t, SIZE> values_{};
  std::size_t used_ = 0;
  bool overflow_ = false;
};

// What draws a shape: a reference to any callable taking the painter. It
// holds no copy, so building one on every paint allocates nothing; the
// callable must outlive the call it is passed to.
class ShapeDrawing {
 public:
  template <typename Draw>
  ShapeDrawing(const Draw& draw)  // NOLINT: converts like a function argument
      : draw_(&draw), call_([](const void* d, QPainter& p) { (*static_cast<const Draw*>(d))(p); }) {}
  void operator()(QPainter& painter) const { call_(draw_, painter); }

 private:
  const void* draw_;
  void (*call_)(const void*, QPainter&);
};

// Draws with `draw` onto target, through an image kept under `key`;
// `bounds` (in target coordinates) must hold every pixel the shape may
// touch. A shape filled with a pattern brush also depends on where it
// stands modulo the pattern, which `patterned` adds to the key. The image
// reaches the target with `mode`, and with its transparent pixels as zero;
// `mode` must be one that leaves the target alone under a zero pixel, as
// SourceOver and OR do, for only the shape's other pixels are kept.
void DrawShape(QPainter& target, ShapeKey key, const QRectF& bounds, bool patterned,
               QPainter::CompositionMode mode, ShapeDrawing draw);

// Forgets every kept image, as the program has none at start.
void ForgetKeptShapes();
