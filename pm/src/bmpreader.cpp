// SPDX-License-Identifier: GPL-3.0-or-later
// Reading 8-bit run-length BMP files straight into 32-bit pixels.
#include "bmpreader.h"

#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype FILE_HEADER = 14;
constexpr std::uint32_t INFO_HEADER = 40;  // BITMAPINFOHEADER; later forms go to Qt
constexpr std::uint32_t BI_RLE8 = 1;
constexpr int MAX_SIDE = 32767;

std::uint32_t Field(QByteArrayView file, qsizetype at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(file[at + i]);
  return v;
}

}  // namespace

QImage ReadRunLengthBmp(QByteArrayView file) {
  if (file.size() < FILE_HEADER + qsizetype(INFO_HEADER) || file[0] != 'B' || file[1] != 'M') return QImage();
  const std::uint32_t pixelsAt = Field(file, 10, 4);
  const auto width = std::int32_t(Field(file, 18, 4));
  const auto height = std::int32_t(Field(file, 22, 4));  // negative: top-down, which Qt handles
  std::uint32_t colours = Field(file, 46, 4);
  if (Field(file, 14, 4) != INFO_HEADER || Field(file, 26, 2) != 1 || Field(file, 28, 2) != 8 ||
      Field(file, 30, 4) != BI_RLE8 || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
    return QImage();
  if (colours == 0) colours = 256;
  const qsizetype paletteAt = FILE_HEADER + INFO_HEADER;
  if (colours > 256 || paletteAt + 4 * qsizetype(colours) > qsizetype(pixelsAt) ||
      qsizetype(pixelsAt) > file.size())
    return QImage();
  std::vector<QRgb> palette(colours);
  for (std::uint32_t i = 0; i < colours; ++i) {
    const qsizetype at = paletteAt + 4 * i;  // blue, green, red, unused
    palette[i] = qRgb(std::uint8_t(file[at + 2]), std::uint8_t(file[at + 1]), std::uint8_t(file[at]));
  }

  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return QImage();
  const auto* in = reinterpret_cast<const std::uint8_t*>(file.data());
  qsizetype at = pixelsAt;
  const qsizetype end = file.size();
  // Rows run from the bottom; each must be filled exactly before its end.
  int x = 0;
  int row = 0;
  auto* out = reinterpret_cast<QRgb*>(image.scanLine(height - 1));
  while (at + 2 <= end) {
    const std::uint8_t count = in[at];
    const std::uint8_t value = in[at + 1];
    at += 2;
    if (count > 0) {  // a run of one colour
      if (x + count > width || value >= colours) return QImage();
      std::fill(out + x, out + x + count, palette[value]);
      x += count;
    } else if (value == 0) {  // end of the row; Qt reads no further after the last
      if (x != width) return QImage();
      x = 0;
      if (++row == height) return image;
      out = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - row));
    } else if (value == 1) {  // end of the picture, in place of the last row's end
      return row == height - 1 && x == width ? image : QImage();
    } else if (value == 2) {  // a jump, which leaves pixels unset
      return QImage();
    } else {  // `value` colours as they are, padded to an even length
      if (x + value > width || at + value > end) return QImage();
      for (int i = 0; i < value; ++i) {
        if (in[at + i] >= colours) return QImage();
        out[x + i] = palette[in[at + i]];
      }
      x += value;
      at += value + (value & 1);
    }
  }
  return QImage();
}
