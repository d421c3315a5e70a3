// SPDX-License-Identifier: GPL-3.0-or-later
// The shape cache draws what drawing directly would, wherever the shape
// stands.
#include "shapecache.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Largest difference of any colour channel between two images.
int MaxDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  return most;
}

// A striped background, so that mixing with what lies beneath shows.
QImage Background() {
  QImage image(60, 40, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, (x / 3) % 2 ? qRgb(40, 120, 40) : qRgb(200, 60, 20));
  return image;
}

struct Shape {
  const char* name;
  bool patterned;
  QPainter::CompositionMode mode;
  int tolerance;  // antialiased edges may round one step apart
  std::function<void(QPainter&, QPointF)> draw;
};

TEST(ShapeCacheTest, CachedShapesMatchDirectDrawingAtEveryPlace) {
  // Catches a cached shape drawn off by a pixel, with its pattern out of
  // phase, or mixed with the background in the wrong way.
  const std::vector<Shape> shapes = {
      {"wide round line", false, QPainter::CompositionMode_SourceOver, 1,
       [](QPainter& p, QPointF at) {
         QPainterPath path(at);
         path.lineTo(at + QPointF(0, -15));
         QPen pen(Qt::red, 7);
         pen.setCapStyle(Qt::RoundCap);
         p.strokePath(path, pen);
       }},
      {"dotted disc", true, QPainter::CompositionMode_SourceOver, 0,
       [](QPainter& p, QPointF at) {
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(Qt::NoPen);
         p.setBrush(QBrush(Qt::black, Qt::Dense7Pattern));
         p.drawEllipse(at, 5, 5);
       }},
      {"disc ORed with the background", false, QPainter::RasterOp_SourceOrDestination, 0,
       [](QPainter& p, QPointF at) {
         p.setRenderHint(QPainter::Antialiasing, false);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0, 0, 200));
         p.drawEllipse(at, 5, 5);
       }},
      {"circle outline", false, QPainter::CompositionMode_SourceOver, 1,
       [](QPainter& p, QPointF at) {
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(Qt::black, 1));
         p.drawEllipse(at, 5, 5);
       }},
      {"nothing at all", false, QPainter::CompositionMode_SourceOver, 0, [](QPainter&, QPointF) {}},
  };
  for (const Shape& shape : shapes) {
    for (int dx = 0; dx < 9; ++dx) {
      SCOPED_TRACE(std::string(shape.name) + " moved by " + std::to_string(dx));
      const QPointF at(20.5 + dx, 25.5);
      QImage direct = Background(), cached = Background();
      {
        QPainter p(&direct);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setCompositionMode(shape.mode);
        shape.draw(p, at);
      }
      {
        QPainter p(&cached);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QRectF bounds(at.x() - 10, at.y() - 20, 20, 30);
        ShapeKey key;
        key.Add(1000 + (&shape - shapes.data()));  // one key a shape, whatever its place
        DrawShape(p, key, bounds, shape.patterned, shape.mode, [&](QPainter& q) { shape.draw(q, at); });
      }
      EXPECT_LE(MaxDifference(direct, cached), shape.tolerance);
    }
  }
}

TEST(ShapeKeyTest, NumbersAreKeptToASubPixelAndRoundedAlike) {
  // Catches keys that tell apart shapes drawn alike, or that mix up shapes
  // a 1/256 pixel apart, on either side of zero.
  struct Case {
    double a, b;
    bool same;
  };
  const std::vector<Case> cases = {
      {0.25, 0.25 + 1e-6, true},      {0.25, 0.25 + 1.0 / 256, false}, {-2.5 / 256, -3.0 / 256, true},
      {-2.4 / 256, -2.0 / 256, true}, {-1.0 / 256, 1.0 / 256, false},  {4294967295.0, 4294967294.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " against " + std::to_string(c.b));
    ShapeKey a, b;
    ASSERT_TRUE(a.Add(c.a));
    ASSERT_TRUE(b.Add(c.b));
    EXPECT_EQ(a == b, c.same);
  }
}

TEST(ShapeKeyTest, AKeyFollowedByZerosIsAnotherKey) {
  // Catches keys compared or hashed without their count: a path with one
  // more point at the bounds' corner (0, 0) would be drawn from the kept
  // image of the shorter path.
  ShapeKey shorter, longer;
  for (double v : {1.0, 2.5, 3.0}) {
    shorter.Add(v);
    longer.Add(v);
  }
  longer.Add(0);
  longer.Add(0);
  EXPECT_FALSE(shorter == longer);
  EXPECT_FALSE(longer == shorter);
  EXPECT_NE(shorter.Hash(), longer.Hash());
  ShapeKey same;
  for (double v : {1.0, 2.5, 3.0}) same.Add(v);
  EXPECT_TRUE(shorter == same);
  EXPECT_EQ(shorter.Hash(), same.Hash());
}

TEST(ShapeKeyTest, NumbersBeyondTheKeyMakeItFull) {
  // A key that cannot hold a number must not stand for a shape: such a shape
  // is drawn directly.
  for (double beyond : {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity()}) {
    ShapeKey key;
    EXPECT_TRUE(key.Add(1));
    EXPECT_FALSE(key.Add(beyond));
    EXPECT_TRUE(key.full());
  }
  ShapeKey key;
  for (std::size_t i = 0; i < ShapeKey::SIZE; ++i) EXPECT_TRUE(key.Add(double(i)));
  EXPECT_FALSE(key.Add(0));
  EXPECT_TRUE(key.full());
}

}  // namespace
