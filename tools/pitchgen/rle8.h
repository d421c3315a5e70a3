// SPDX-License-Identifier: GPL-3.0-or-later
// Writes 8-bit palette pictures as Windows BMP files compressed with RLE8,
// the form in which the program keeps its pitch picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;          // palette indices, rows top-down
  std::array<std::uint32_t, 256> palette{};  // 0xRRGGBB
};

// One row as encoded and absolute runs, without the end-of-line escape.
// Every pixel is written: the encoding never skips pixels with a delta.
std::vector<std::uint8_t> EncodeRle8Row(const std::uint8_t* row, int width);

// A whole BMP file: file header, info header, 256-entry palette and the
// rows bottom-up, each ended by 00 00 except the last, ended by 00 01.
std::vector<std::uint8_t> WriteRle8Bmp(const IndexedPicture& picture);
