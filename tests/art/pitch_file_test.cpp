// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pitch pictures as files, the one for ordinary screens and
// the one of twice the size for dense ones: their headers, their run-length
// data, and that Qt reads them as the program expects.
#include "art_files.h"
#include "rle8.h"
#include "rle8_stream.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::uint32_t PIXELS_AT = 14 + 40 + 256 * 4;

struct Rendition {
  const char* label;  // for the test's name
  const char* name;
  int width;
  int height;
};

const Rendition RENDITIONS[] = {{"Small", "pitch.bmp", 430, 300}, {"Large", "pitch@2x.bmp", 860, 600}};

std::uint32_t Field(const QByteArray& file, int offset, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(file[offset + i]);
  return v;
}

class PitchFile : public ::testing::TestWithParam<Rendition> {
 protected:
  void SetUp() override {
    file = ReadResource(GetParam().name);
    ASSERT_GT(file.size(), int(PIXELS_AT)) << GetParam().name << " missing or cut short";
  }
  const int width = GetParam().width;
  const int height = GetParam().height;
  QByteArray file;
};

// Catches headers that a BMP reader would reject or misread: wrong size
// fields, a top-down or uncompressed picture, a short palette.
TEST_P(PitchFile, HeadersDescribeAnRle8PictureOfItsSize) {
  struct Expect {
    const char* field;
    int offset, size;
    std::uint32_t value;
  };
  const Expect expected[] = {
      {"signature", 0, 2, 'B' | ('M' << 8)},
      {"file size", 2, 4, std::uint32_t(file.size())},
      {"reserved", 6, 4, 0},
      {"offset of the pixels", 10, 4, PIXELS_AT},
      {"info header size", 14, 4, 40},
      {"width", 18, 4, std::uint32_t(width)},
      {"height (positive: bottom-up)", 22, 4, std::uint32_t(height)},
      {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 8},
      {"compression (BI_RLE8)", 30, 4, 1},
      {"size of the pixel data", 34, 4, std::uint32_t(file.size()) - PIXELS_AT},
      {"colours used", 46, 4, 256},
  };
  for (const Expect& e : expected) EXPECT_EQ(Field(file, e.offset, e.size), e.value) << e.field;
}

// Catches data that skips pixels (deltas, short rows) or runs past a row:
// Qt would leave garbage there, or fail.
TEST_P(PitchFile, RunLengthDataGivesEveryPixel) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.constData());
  Rle8Stream s = ReadRle8Stream(data + PIXELS_AT, file.size() - PIXELS_AT, width, height);
  EXPECT_EQ(s.error, "");
}

// Catches a picture that the program's own reader, Qt's, would not load or
// would load differently from the pixels stored.
TEST_P(PitchFile, QtReadsTheStoredPixels) {
  QImage image(ResourcePath(GetParam().name));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(width, height));
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.constData());
  Rle8Stream s = ReadRle8Stream(data + PIXELS_AT, file.size() - PIXELS_AT, width, height);
  ASSERT_EQ(s.error, "");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(image.pixelIndex(x, y), s.pixels[y * width + x]) << "at " << x << "," << y;
}

// Catches a committed file that no longer matches its encoder: encoding
// what Qt read gives back the very same bytes.
TEST_P(PitchFile, EncoderReproducesTheFile) {
  QImage image(ResourcePath(GetParam().name));
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  IndexedPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(image.pixelIndex(x, y));
  for (int i = 0; i < image.colorCount(); ++i) picture.palette[i] = image.color(i) & 0xffffff;
  std::vector<std::uint8_t> bytes = WriteRle8Bmp(picture);
  EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) == file);
}

INSTANTIATE_TEST_SUITE_P(Renditions, PitchFile, ::testing::ValuesIn(RENDITIONS),
                         [](const ::testing::TestParamInfo<Rendition>& p) { return p.param.label; });

}  // namespace
