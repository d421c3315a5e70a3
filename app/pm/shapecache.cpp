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

std::unordered_map<std::string, QImage>& Shapes() {
  static std::unordered_map<std::string, QImage> shapes;
  return shapes;
}

}  // namespace

void DrawShape(QPainter& target, std::string key, const QRectF& bounds, bool patterned,
               QPainter::CompositionMode mode, const std::function<void(QPainter&)>& draw) {
  const QPoint origin(int(std::floor(bounds.left())), int(std::floor(bounds.top())));
  const QSize size(int(std::ceil(bounds.right())) - origin.x(), int(std::ceil(bounds.bottom())) - origin.y());
  if (patterned) {
    key += '@' + std::to_string(origin.x() & (PATTERN_PERIOD - 1)) + ',' +
           std::to_string(origin.y() & (PATTERN_PERIOD - 1));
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
    it = shapes.emplace(std::move(key), std::move(image)).first;
  }
  const QPainter::CompositionMode before = target.compositionMode();
  target.setCompositionMode(mode);
  target.drawImage(origin, it->second);
  target.setCompositionMode(before);
}
