// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader of RLE8 pixel data for the tests: it accepts only streams
// that give every pixel of every row, and says what is wrong otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Rle8Stream {
  std::vector<std::uint8_t> pixels;  // top-down, as IndexedPicture keeps them
  std::string error;                 // empty when the stream is sound
};

// Rows are read bottom-up; each must end with 00 00 when full, the last
// with 00 01; delta escapes, runs past a row's end and trailing bytes are
// errors.
Rle8Stream ReadRle8Stream(const std::uint8_t* data, std::size_t size, int width, int height);
