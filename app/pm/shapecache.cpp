#include "shapecache.h"

#include <QImage>

#include <cmath>
#include <unordered_map>

namespace {

// The program draws a handful of shapes; the bound only protects memory
// should something draw ever new ones.
constexpr std::size_t MAX_SHAPES = 64;
// Qt's pattern brushes repeat every eight pixels.
constexpr int PATTERN_PERIOD = 8;
// Sizes and offsets are kept to a 1/256 pixel.
constexpr double KEY_SCALE = 256.0;

struct KeyHash {
  std::size_t operator()(const ShapeKey& key) const { return key.Hash(); }
};

std::unordered_map<ShapeKey, QImage, KeyHash>& Shapes() {
  static std::unordered_map<ShapeKey, QImage, KeyHash> shapes;
  return shapes;
}

}  // namespace

bool ShapeKey::Add(double value) {
  if (used_ == SIZE) overflow_ = true;
  if (overflow_) return false;
  values_[used_++] = std::llround(value * KEY_SCALE);
  return true;
}

std::size_t ShapeKey::Hash() const {
  std::uint64_t h = 1469598103934665603u;  // FNV-1a over the numbers
  for (std::int64_t v : values_) h = (h ^ std::uint64_t(v)) * 1099511628211u;
  return std::size_t(h);
}

void DrawShape(QPainter& target, ShapeKey key, const QRectF& bounds, bool patterned,
               QPainter::CompositionMode mode, const std::function<void(QPainter&)>& draw) {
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
    it = shapes.emplace(key, std::move(image)).first;
  }
  const QPainter::CompositionMode before = target.compositionMode();
  target.setCompositionMode(mode);
  target.drawImage(origin, it->second);
  target.setCompositionMode(before);
}
