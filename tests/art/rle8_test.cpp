// SPDX-License-Identifier: GPL-3.0-or-later
// The RLE8 encoder: its output must give back every pixel, both through
// our strict reader and through Qt's BMP reader, which the program uses.
#include "rle8.h"
#include "rle8_stream.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t HEADERS = 14 + 40 + 256 * 4;

struct PictureCase {
  const char* name;
  int width;
  std::vector<std::vector<std::uint8_t>> rows;  // top-down
};

std::vector<std::uint8_t> Ramp(int n, int start = 0) {
  std::vector<std::uint8_t> v;
  for (int i = 0; i < n; ++i) v.push_back((start + i) % 256);
  return v;
}

std::vector<std::uint8_t> Repeat(int n, std::uint8_t value) { return std::vector<std::uint8_t>(n, value); }

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// A few colours in runs of length 1 to 6, like an anti-aliased edge.
std::vector<std::uint8_t> Mottled(int n, unsigned seed) {
  std::vector<std::uint8_t> v;
  while (int(v.size()) < n) {
    seed = seed * 1103515245u + 12345u;
    int run = 1 + (seed >> 16) % 6;
    std::uint8_t value = (seed >> 8) % 4;
    for (int i = 0; i < run && int(v.size()) < n; ++i) v.push_back(value);
  }
  return v;
}

std::vector<PictureCase> Cases() {
  return {
      {"one pixel", 1, {{7}}},
      {"two different pixels", 2, {{9, 8}}},
      {"one pair", 2, {{4, 4}}},
      {"three different pixels", 3, {{1, 2, 3}, {4, 4, 5}, {6, 7, 7}}},
      {"run longer than 255", 430, {Repeat(430, 3)}},
      {"run of exactly 255 then 1", 256, {Repeat(256, 200)}},
      {"literal longer than 255, odd tail", 301, {Ramp(301)}},
      {"literal of exactly 255", 255, {Ramp(255, 1)}},
      {"pairs inside a literal", 12, {{1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8}}},
      {"literal between runs", 13, {Join({Repeat(4, 9), {1, 2, 3, 4, 5}, Repeat(4, 9)})}},
      {"short literal between runs", 10, {Join({Repeat(4, 9), {1, 2}, Repeat(4, 9)})}},
      {"rows kept in order", 5, {Repeat(5, 10), Repeat(5, 11), Repeat(5, 12), Repeat(5, 13)}},
      {"odd width, mottled", 431, {Mottled(431, 1), Mottled(431, 2), Mottled(431, 3)}},
      {"palette index 0 and escapes' values", 6, {{0, 1, 2, 0, 1, 2}, {0, 0, 1, 1, 2, 2}}},
  };
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

IndexedPicture Make(const PictureCase& c) {
  IndexedPicture p;
  p.width = c.width;
  p.height = int(c.rows.size());
  for (const auto& row : c.rows) p.pixels.insert(p.pixels.end(), row.begin(), row.end());
  for (int i = 0; i < 256; ++i) p.palette[i] = (i << 16) | ((255 - i) << 8) | (i * 7 % 256);
  return p;
}

class Rle8Cases : public ::testing::TestWithParam<PictureCase> {};

// Catches rows whose runs lose, add or skip pixels (skipped pixels would
// show garbage in the program, as Qt does not clear the image first).
TEST_P(Rle8Cases, StrictReaderGetsEveryPixelBack) {
  const IndexedPicture picture = Make(GetParam());
  const std::vector<std::uint8_t> bmp = WriteRle8Bmp(picture);
  Rle8Stream s = ReadRle8Stream(bmp.data() + HEADERS, bmp.size() - HEADERS, picture.width, picture.height);
  ASSERT_EQ(s.error, "");
  EXPECT_EQ(s.pixels, picture.pixels);
}

// Catches files that Qt's BMP reader refuses or reads differently from
// what was meant: other row order, lost padding, other palette.
TEST_P(Rle8Cases, QtReadsTheSamePicture) {
  const IndexedPicture picture = Make(GetParam());
  const std::vector<std::uint8_t> bmp = WriteRle8Bmp(picture);
  QImage image = QImage::fromData(bmp.data(), int(bmp.size()), "BMP");
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.width(), picture.width);
  ASSERT_EQ(image.height(), picture.height);
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      ASSERT_EQ(image.pixelIndex(x, y), picture.pixels[y * picture.width + x]) << "at " << x << "," << y;
  ASSERT_EQ(image.colorCount(), 256);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(image.color(i), 0xff000000u | picture.palette[i]) << "palette entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, Rle8Cases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PictureCase>& p) {
                           std::string name;
                           for (const char* c = p.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

struct RowCase {
  const char* name;
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> bytes;
};

// Catches an encoder that grows flat areas (sky, grass) into literals, or
// that writes counts of 1 or 2 after a zero, which are escapes, not literals.
TEST(Rle8Row, EncodesByHandMadeExamples) {
  const RowCase cases[] = {
      {"flat row: two encoded runs",
       Repeat(300, 5),
       {0xff, 5,  // 255 pixels of colour 5
        45, 5}},  // the other 45
      {"odd literal: padded to a word",
       {1, 2, 3},
       {0, 3,     // absolute run of 3
        1, 2, 3,  // the pixels
        0}},      // padding
      {"two pixels: too short for a literal",
       {1, 2},
       {1, 1,    // one pixel of colour 1
        1, 2}},  // one pixel of colour 2
      {"pair inside a literal",
       {7, 7, 1, 2, 3, 3, 3, 3},
       {0, 4,        // absolute run of 4
        7, 7, 1, 2,  // the pixels; the pair stays inside
        4, 3}},      // four pixels of colour 3
  };
  for (const RowCase& c : cases) EXPECT_EQ(EncodeRle8Row(c.row.data(), int(c.row.size())), c.bytes) << c.name;
}

}  // namespace
