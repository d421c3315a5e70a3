// SPDX-License-Identifier: GPL-3.0-or-later
// Strict RLE8 reader used to check what the encoder and the picture hold.
#include "rle8_stream.h"

Rle8Stream ReadRle8Stream(const std::uint8_t* data, std::size_t size, int width, int height) {
  Rle8Stream s;
  s.pixels.assign(std::size_t(width) * height, 0);
  std::size_t at = 0;
  int x = 0, y = 0;  // y counts rows from the bottom
  auto fail = [&](const std::string& why) {
    s.error = why + " at byte " + std::to_string(at) + ", row " + std::to_string(y) +
              " from the bottom, column " + std::to_string(x);
    return s;
  };
  auto put = [&](std::uint8_t v) { s.pixels[std::size_t(height - 1 - y) * width + x++] = v; };
  while (true) {
    if (at + 2 > size) return fail("stream ends without end of bitmap");
    int count = data[at], code = data[at + 1];
    at += 2;
    if (y >= height) return fail("more rows than the picture has");
    if (count > 0) {
      if (x + count > width) return fail("encoded run past the row's end");
      for (int i = 0; i < count; ++i) put(code);
    } else if (code == 0 || code == 1) {
      if (x != width) return fail("row ended before its last pixel");
      if (code == 1) {
        if (y != height - 1) return fail("end of bitmap before the top row");
        if (at != size) return fail("bytes after the end of bitmap");
        return s;
      }
      x = 0;
      ++y;
    } else if (code == 2) {
      return fail("delta escape skips pixels");
    } else {
      std::size_t padded = code + (code % 2);
      if (at + padded > size) return fail("absolute run cut short");
      if (x + code > width) return fail("absolute run past the row's end");
      for (int i = 0; i < code; ++i) put(data[at + i]);
      at += padded;
    }
  }
}
