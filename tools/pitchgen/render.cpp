// SPDX-License-Identifier: GPL-3.0-or-later
// Draws all layers at a multiple of the picture's size and shrinks them.
#include "scene.h"
#include "view.h"

// Layers share one opaque canvas and paint in call order, so later ones cover earlier ones;
// averaging then undoes only supersample, leaving the view's size times scale.
QImage RenderPitch(int scale, int supersample) {
  const int factor = scale * supersample;
  QImage big(view::WIDTH * factor, view::HEIGHT * factor, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::black);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  // The origin moves to the bottom edge first; the negative y scale then makes y grow upwards from
  // there.
  p.translate(0, big.height());
  p.scale(factor, -factor);
  DrawSky(p);
  DrawBackdrop(p);
  DrawStand(p);
  DrawGrass(p);
  DrawBoards(p);
  DrawMarkings(p);
  DrawGoals(p);
  DrawTrack(p);
  p.end();
  return Shrink(big, supersample);
}

QImage Shrink(const QImage& image, int factor) {
  QImage src = image.convertToFormat(QImage::Format_RGB32);
  // Integer division drops rows and columns left over from an incomplete block.
  QImage out(src.width() / factor, src.height() / factor, QImage::Format_RGB32);
  const int n = factor * factor;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + dy));
        for (int dx = 0; dx < factor; ++dx) {
          QRgb c = line[x * factor + dx];
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
        }
      }
      // Adding n / 2 rounds to nearest: with factor 4, a sum of 104 gives 112 / 16 = 7, not 6.
      out.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
    }
  }
  return out;
}
