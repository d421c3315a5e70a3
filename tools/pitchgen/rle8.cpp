// SPDX-License-Identifier: GPL-3.0-or-later
// BMP writer with 8-bit run-length encoding.
#include "rle8.h"

#include <algorithm>

namespace {

constexpr int MAX_RUN = 255;
constexpr int MIN_ABSOLUTE = 3;  // counts 0..2 after a zero byte are escapes
constexpr std::uint32_t FILE_HEADER_SIZE = 14;
constexpr std::uint32_t INFO_HEADER_SIZE = 40;
constexpr std::uint32_t PALETTE_SIZE = 256 * 4;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::int32_t PELS_PER_METRE = 2835;  // 72 dpi

int RunLength(const std::uint8_t* row, int from, int width) {
  int n = 1;
  while (from + n < width && n < MAX_RUN && row[from + n] == row[from]) ++n;
  return n;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeRle8Row(const std::uint8_t* row, int width) {
  std::vector<std::uint8_t> out;
  int i = 0;
  while (i < width) {
    int run = RunLength(row, i, width);
    if (run >= MIN_ABSOLUTE) {
      out.push_back(run);
      out.push_back(row[i]);
      i += run;
      continue;
    }
    // Gather pixels up to the next run worth encoding; pairs stay inside,
    // since cutting the literal for them would cost more than it saves.
    int end = i;
    while (end < width && end - i < MAX_RUN) {
      int next = RunLength(row, end, width);
      if (next >= MIN_ABSOLUTE) break;
      end += std::min(next, MAX_RUN - (end - i));
    }
    int count = end - i;
    if (count < MIN_ABSOLUTE) {
      while (i < end) {
        int n = std::min(RunLength(row, i, width), end - i);
        out.push_back(n);
        out.push_back(row[i]);
        i += n;
      }
      continue;
    }
    out.push_back(0);
    out.push_back(count);
    out.insert(out.end(), row + i, row + end);
    if (count % 2 != 0) out.push_back(0);  // absolute runs end on a 16-bit boundary
    i = end;
  }
  return out;
}

std::vector<std::uint8_t> WriteRle8Bmp(const IndexedPicture& picture) {
  std::vector<std::uint8_t> bits;
  for (int y = picture.height - 1; y >= 0; --y) {
    const std::uint8_t* row = picture.pixels.data() + std::size_t(y) * picture.width;
    std::vector<std::uint8_t> line = EncodeRle8Row(row, picture.width);
    bits.insert(bits.end(), line.begin(), line.end());
    bits.push_back(0);
    bits.push_back(y == 0 ? 1 : 0);
  }

  const std::uint32_t offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + PALETTE_SIZE;
  std::vector<std::uint8_t> out;
  out.reserve(offset + bits.size());
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + bits.size());
  Put32(out, 0);  // two reserved words
  Put32(out, offset);

  Put32(out, INFO_HEADER_SIZE);
  Put32(out, picture.width);
  Put32(out, picture.height);  // positive: rows stored bottom-up
  Put16(out, 1);               // planes
  Put16(out, 8);               // bits per pixel
  Put32(out, BI_RLE8);
  Put32(out, bits.size());
  Put32(out, PELS_PER_METRE);
  Put32(out, PELS_PER_METRE);
  Put32(out, 256);  // colours used
  Put32(out, 0);    // all colours important

  for (std::uint32_t rgb : picture.palette) {
    out.push_back(rgb & 0xff);
    out.push_back((rgb >> 8) & 0xff);
    out.push_back((rgb >> 16) & 0xff);
    out.push_back(0);
  }
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}
