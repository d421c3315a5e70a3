// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapecache.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The program draws a handful of shapes; the bound only protects memory
// should something draw ever new ones.
constexpr std::size_t MAX_SHAPES = 64;
// Qt's pattern brushes repeat every eight pixels.
constexpr int PATTERN_PERIOD = 8;

struct KeyHash {
  std::size_t operator()(const ShapeKey& key) const { return key.Hash(); }
};

// A shape's image, cut to its pixels that are not zero, and where that
// image stands from the top left of the shape's bounds.
struct KeptShape {
  QImage image;
  QPoint offset;
};

std::unordered_map<ShapeKey, KeptShape, KeyHash>& Shapes() {
  static std::unordered_map<ShapeKey, KeptShape, KeyHash> shapes;
  return shapes;
}

bool RowIsClear(const QImage& image, int y) {
  const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  return std::all_of(row, row + image.width(), [](QRgb p) { return p == 0; });
}

bool ColumnIsClear(const QImage& image, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    if (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != 0) return false;
  return true;
}

// A zero pixel is fully transparent, and OR with zero leaves the target
// alone: under either mode only the other pixels need copying, and every
// copied pixel costs a blend.
KeptShape CutToPixels(const QImage& image) {
  int top = 0, bottom = image.height();
  while (top < bottom && RowIsClear(image, top)) ++top;
  while (bottom > top && RowIsClear(image, bottom - 1)) --bottom;
  int left = 0, right = top < bottom ? image.width() : 0;
  while (left < right && ColumnIsClear(image, left, top, bottom)) ++left;
  while (right > left && ColumnIsClear(image, right - 1, top, bottom)) --right;
  if (left == right) return KeptShape{};
  return KeptShape{image.copy(left, top, right - left, bottom - top), QPoint(left, top)};
}

}  // namespace

std::size_t ShapeKey::Hash() const {
  std::uint64_t h = 1469598103934665603u;  // FNV-1a over the count and the numbers
  h = (h ^ std::uint64_t(used_)) * 1099511628211u;
  for (std::size_t i = 0; i < used_; ++i) h = (h ^ std::uint64_t(values_[i])) * 1099511628211u;
  return std::size_t(h);
}

void DrawShape(QPainter& target, ShapeKey key, const QRectF& bounds, bool patterned,
               QPainter::CompositionMode mode, ShapeDrawing draw) {
  const QPoint origin(int(std::floor(bounds.left())), int(std::floor(bounds.top())));
  const QSize size(int(std::ceil(bounds.right())) - origin.x(), int(std::ceil(bounds.bottom())) - origin.y());
  if (patterned) {
    key.Add(origin.x() & (PATTERN_PERIOD - 1));
    key.Add(origin.y() & (PATTERN_PERIOD - 1));
  }
  if (key.full()) {
    target.save();
    target.setCompositionMode(mode);
    draw(target);
    target.restore();
    return;
  }
  auto& shapes = Shapes();
  auto it = shapes.find(key);
  if (it == shapes.end()) {
    if (shapes.size() >= MAX_SHAPES) shapes.clear();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(target.renderHints());
    // Drawn where it stands in the target, so that the pixel grid and a
    // pattern's phase are the target's.
    painter.translate(-origin);
    painter.setBrushOrigin(0, 0);
    draw(painter);
    painter.end();
    it = shapes.emplace(key, CutToPixels(image)).first;
  }
  const KeptShape& kept = it->second;
  if (kept.image.isNull()) return;
  const QPainter::CompositionMode before = target.compositionMode();
  target.setCompositionMode(mode);
  target.drawImage(origin + kept.offset, kept.image);
  target.setCompositionMode(before);
}

void ForgetKeptShapes() { Shapes().clear(); }
