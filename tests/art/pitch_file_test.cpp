// The committed pitch picture as a file: its headers, its run-length data,
// and that Qt reads it as the program expects.
#include "art_files.h"
#include "rle8.h"
#include "rle8_stream.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int WIDTH = 430;
constexpr int HEIGHT = 300;
constexpr std::uint32_t PIXELS_AT = 14 + 40 + 256 * 4;

std::uint32_t Field(const QByteArray& file, int offset, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(file[offset + i]);
  return v;
}

class PitchFile : public ::testing::Test {
 protected:
  void SetUp() override {
    file = ReadResource("pitch.bmp");
    ASSERT_GT(file.size(), int(PIXELS_AT)) << "pitch.bmp missing or cut short";
  }
  QByteArray file;
};

// Catches headers that a BMP reader would reject or misread: wrong size
// fields, a top-down or uncompressed picture, a short palette.
TEST_F(PitchFile, HeadersDescribeA430By300Rle8Picture) {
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
      {"width", 18, 4, WIDTH},
      {"height (positive: bottom-up)", 22, 4, HEIGHT},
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
TEST_F(PitchFile, RunLengthDataGivesEveryPixel) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.constData());
  Rle8Stream s = ReadRle8Stream(data + PIXELS_AT, file.size() - PIXELS_AT, WIDTH, HEIGHT);
  EXPECT_EQ(s.error, "");
}

// Catches a picture that the program's own reader, Qt's, would not load or
// would load differently from the pixels stored.
TEST_F(PitchFile, QtReadsTheStoredPixels) {
  QImage image(ResourcePath("pitch.bmp"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(WIDTH, HEIGHT));
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.constData());
  Rle8Stream s = ReadRle8Stream(data + PIXELS_AT, file.size() - PIXELS_AT, WIDTH, HEIGHT);
  ASSERT_EQ(s.error, "");
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x)
      ASSERT_EQ(image.pixelIndex(x, y), s.pixels[y * WIDTH + x]) << "at " << x << "," << y;
}

// Catches a committed file that no longer matches its encoder: encoding
// what Qt read gives back the very same bytes.
TEST_F(PitchFile, EncoderReproducesTheFile) {
  QImage image(ResourcePath("pitch.bmp"));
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

}  // namespace
