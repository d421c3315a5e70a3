// SPDX-License-Identifier: GPL-3.0-or-later
// The fast reader of 8-bit run-length BMP files gives exactly Qt's pixels,
// and leaves every file it does not read whole to Qt's reader.
#include "bmpreader.h"

#include <gtest/gtest.h>
#include <QFile>

#include <cstdint>
#include <vector>

namespace {

// What Qt's own reader makes of a file, in the layer's 32-bit pixels.
QImage QtPixels(const QByteArray& file) {
  QImage image = QImage::fromData(file, "BMP");
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// A BMP of the given size with a palette of four colours and the given
// run-length data.
QByteArray Bmp(int width, int height, const std::vector<std::uint8_t>& runs, std::uint32_t compression = 1) {
  std::vector<std::uint8_t> out;
  const std::uint32_t pixelsAt = 14 + 40 + 4 * 4;
  out.push_back('B');
  out.push_back('M');
  Put(out, pixelsAt + std::uint32_t(runs.size()), 4);  // file size
  Put(out, 0, 4);                                      // reserved
  Put(out, pixelsAt, 4);                               // where the pixels start
  Put(out, 40, 4);                                     // BITMAPINFOHEADER
  Put(out, std::uint32_t(width), 4);
  Put(out, std::uint32_t(height), 4);  // negative: rows from the top
  Put(out, 1, 2);                      // planes
  Put(out, 8, 2);                      // bits per pixel
  Put(out, compression, 4);            // 1: BI_RLE8
  Put(out, std::uint32_t(runs.size()), 4);
  Put(out, 2835, 4);  // pixels per metre, across
  Put(out, 2835, 4);  // and up
  Put(out, 4, 4);     // colours used
  Put(out, 0, 4);     // all important
  for (std::uint32_t bgr : {0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u})
    Put(out, bgr, 4);  // blue, green, red, 0
  out.insert(out.end(), runs.begin(), runs.end());
  return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

TEST(BmpReader, PitchPicturesComeOutAsQtReadsThem) {
  // Catches a fast path that changes a single pixel of the pictures the
  // program draws: rows upside down, palette channels swapped, a run cut.
  for (const char* path : {":/bitmaps/pitch.bmp", ":/bitmaps/pitch@2x.bmp"}) {
    SCOPED_TRACE(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage fast = ReadRunLengthBmp(bytes);
    ASSERT_FALSE(fast.isNull());
    EXPECT_EQ(fast, QtPixels(bytes));
  }
}

TEST(BmpReader, ReadsWhatSetsEveryPixelAndLeavesTheRestToQt) {
  // Catches a fast path that guesses where Qt's reader would decide: a
  // jump, a short row or a run past its row leave pixels as Qt leaves them,
  // so only Qt may read such a file.
  const struct {
    const char* what;
    int width;
    int height;
    std::vector<std::uint8_t> runs;
    std::uint32_t compression;
    bool fast;
  } cases[] = {
      {"runs, rows ended", 3, 2, {2, 1, 1, 2, 0, 0, 3, 3, 0, 0}, 1, true},
      {"absolute run, picture ended", 3, 2, {0, 3, 1, 2, 3, 0, 0, 0, 3, 1, 0, 1}, 1, true},
      {"no end after the last row", 1, 1, {1, 2, 0, 0}, 1, true},
      {"short row", 3, 2, {2, 1, 0, 0, 3, 3, 0, 0}, 1, false},
      {"run past its row", 3, 1, {4, 1, 0, 0}, 1, false},
      {"jump", 3, 1, {1, 1, 0, 2, 1, 0, 1, 1, 0, 0}, 1, false},
      {"colour past the palette", 1, 1, {1, 9, 0, 0}, 1, false},
      {"rows cut short of the height", 1, 2, {1, 1, 0, 0}, 1, false},
      {"rows from the top", 1, -1, {1, 1, 0, 0}, 1, false},
      {"not run-length", 4, 1, {1, 2, 3, 0}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray file = Bmp(c.width, c.height, c.runs, c.compression);
    const QImage fast = ReadRunLengthBmp(file);
    EXPECT_EQ(!fast.isNull(), c.fast);
    if (c.fast) {
      EXPECT_EQ(fast, QtPixels(file));
    }
  }
  EXPECT_TRUE(ReadRunLengthBmp(QByteArray("BM")).isNull());
}

}  // namespace
