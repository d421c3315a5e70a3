// Inside the layer: small shapes the program draws again and again in the
// same form (the figures, the ball) are rasterised once into an image and
// copied after; rasterising a wide antialiased line or a patterned circle
// costs many times a copy.
#pragma once

#include <QPainter>

#include <functional>
#include <string>

// Draws with `draw` onto target, through an image kept under `key`. The key
// must name everything that decides the shape's pixels apart from where it
// stands; `bounds` (in target coordinates) must hold every pixel it may
// touch. A shape filled with a pattern brush also depends on where it
// stands modulo the pattern, which `patterned` adds to the key. The image
// reaches the target with `mode`, and with its transparent pixels as zero,
// which a raster operation such as OR leaves alone.
void DrawShape(QPainter& target, std::string key, const QRectF& bounds, bool patterned,
               QPainter::CompositionMode mode, const std::function<void(QPainter&)>& draw);
