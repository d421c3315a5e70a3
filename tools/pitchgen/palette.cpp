// SPDX-License-Identifier: GPL-3.0-or-later
// Median cut and k-means over the distinct colours of a picture.
#include "palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace {

// Pixels store their palette index in a std::uint8_t, so this cannot grow past 256.
constexpr int PALETTE_COLOURS = 256;
constexpr int KMEANS_ROUNDS = 12;

struct Swatch {
  std::array<int, 3> rgb;
  long count;
};

// The error is worked out once in MakeBox; build boxes through it, or MedianCut will choose by a
// stale value.
struct Box {
  std::vector<Swatch> swatches;
  double error = 0;  // weighted squared distance to the box's mean
};

// Green counts most for the eye, blue least; the same weights pick the
// box to split and the nearest colour.
constexpr std::array<int, 3> WEIGHT = {3, 4, 2};

// The mean is weighted by pixel count. An empty list gives black, as the divisor is kept at 1 or
// more.
std::array<double, 3> Mean(const std::vector<Swatch>& swatches) {
  std::array<double, 3> sum{};
  double n = 0;
  for (const Swatch& s : swatches) {
    for (int c = 0; c < 3; ++c) sum[c] += double(s.rgb[c]) * s.count;
    n += s.count;
  }
  for (double& v : sum) v /= std::max(n, 1.0);
  return sum;
}

// A total rather than an average, so a slight spread over many pixels can outrank a wide one over
// few. Two greens 10 apart with 50 pixels each give 4 * 25 * 100 = 10000.
double Error(const std::vector<Swatch>& swatches) {
  std::array<double, 3> m = Mean(swatches);
  double e = 0;
  for (const Swatch& s : swatches)
    for (int c = 0; c < 3; ++c) e += WEIGHT[c] * (s.rgb[c] - m[c]) * (s.rgb[c] - m[c]) * s.count;
  return e;
}

Box MakeBox(std::vector<Swatch> swatches) {
  Box b;
  b.error = Error(swatches);
  b.swatches = std::move(swatches);
  return b;
}

// Splits along the widest channel at the weighted median.
std::pair<Box, Box> Split(Box box) {
  // The box must hold at least two colours for both halves to get one. MedianCut ensures this by
  // splitting only boxes with an error above zero.
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  for (const Swatch& s : box.swatches)
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], s.rgb[c]);
      hi[c] = std::max(hi[c], s.rgb[c]);
    }
  // The spread is weighted too: 30 steps of green (120) beat 35 of red (105). On a tie the earlier
  // channel stays.
  int axis = 0;
  for (int c = 1; c < 3; ++c)
    if ((hi[c] - lo[c]) * WEIGHT[c] > (hi[axis] - lo[axis]) * WEIGHT[axis]) axis = c;
  std::sort(box.swatches.begin(), box.swatches.end(),
            [axis](const Swatch& a, const Swatch& b) { return a.rgb[axis] < b.rgb[axis]; });
  long total = 0;
  for (const Swatch& s : box.swatches) total += s.count;
  long seen = box.swatches[0].count;
  // The cut stays between 1 and size - 1, so neither half is empty. Counts 1, 2, 3, 4 have half
  // total 5; seen goes 1, 3, 6, and the cut falls after the third colour.
  std::size_t cut = 1;
  while (cut + 1 < box.swatches.size() && seen < total / 2) seen += box.swatches[cut++].count;
  std::vector<Swatch> rest(box.swatches.begin() + cut, box.swatches.end());
  box.swatches.resize(cut);
  return {MakeBox(std::move(box.swatches)), MakeBox(std::move(rest))};
}

// At most 9 * 255 * 255 = 585225, which fits an int easily.
int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d += WEIGHT[c] * (a[c] - b[c]) * (a[c] - b[c]);
  return d;
}

// On a tie the lowest index wins, which keeps the choice repeatable.
int Nearest(const std::vector<std::array<int, 3>>& palette, const std::array<int, 3>& rgb) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    int d = Distance(palette[i], rgb);
    if (d < bestDistance) {
      bestDistance = d;
      best = int(i);
    }
  }
  return best;
}

// Reads scan lines as 32-bit pixels, so the image must already be in such a format;
// QuantisePicture converts it first. The mask drops the top byte so that it cannot tell equal
// colours apart.
std::vector<Swatch> DistinctColours(const QImage& image) {
  std::unordered_map<QRgb, long> counts;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[line[x] & 0xffffff];
  }
  std::vector<Swatch> swatches;
  for (auto [rgb, n] : counts) swatches.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, n});
  // A fixed order keeps the output the same from run to run.
  std::sort(swatches.begin(), swatches.end(), [](const Swatch& a, const Swatch& b) { return a.rgb < b.rgb; });
  return swatches;
}

// Keeps splitting the box with the largest error, so a picture with few colours ends with fewer
// than 256 entries.
std::vector<std::array<int, 3>> MedianCut(std::vector<Swatch> swatches) {
  std::vector<Box> boxes;
  boxes.push_back(MakeBox(std::move(swatches)));
  while (int(boxes.size()) < PALETTE_COLOURS) {
    auto worst = std::max_element(boxes.begin(), boxes.end(),
                                  [](const Box& a, const Box& b) { return a.error < b.error; });
    if (worst->error <= 0) break;  // every box holds one colour
    auto [a, b] = Split(std::move(*worst));
    *worst = std::move(a);
    // Appending may reallocate the vector and invalidate worst, so the first half has to be stored
    // before this.
    boxes.push_back(std::move(b));
  }
  std::vector<std::array<int, 3>> palette;
  for (const Box& b : boxes) {
    std::array<double, 3> m = Mean(b.swatches);
    palette.push_back({int(m[0] + 0.5), int(m[1] + 0.5), int(m[2] + 0.5)});
  }
  return palette;
}

// Each round assigns every colour to its nearest entry, then moves the entries to the means of
// what they received. The fourth sum is the pixel count; an entry that received nothing keeps its
// colour, which also avoids dividing by zero.
void RefineByKMeans(std::vector<std::array<int, 3>>& palette, const std::vector<Swatch>& swatches) {
  for (int round = 0; round < KMEANS_ROUNDS; ++round) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Swatch& s : swatches) {
      auto& sum = sums[Nearest(palette, s.rgb)];
      for (int c = 0; c < 3; ++c) sum[c] += double(s.rgb[c]) * s.count;
      sum[3] += s.count;
    }
    for (std::size_t i = 0; i < palette.size(); ++i)
      if (sums[i][3] > 0)
        for (int c = 0; c < 3; ++c) palette[i][c] = int(sums[i][c] / sums[i][3] + 0.5);
  }
}

}  // namespace

IndexedPicture QuantisePicture(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::vector<Swatch> swatches = DistinctColours(image);
  // MedianCut takes its own copy to sort and split, leaving the full list for the k-means step.
  std::vector<std::array<int, 3>> palette = MedianCut(swatches);
  RefineByKMeans(palette, swatches);
  // Dark to light, so that the palette reads well in a viewer.
  std::sort(palette.begin(), palette.end(), [](const auto& a, const auto& b) {
    // These brightness weights serve the ordering only. The sort must come before pixels are
    // matched, since they store positions in the palette.
    return a[0] * 3 + a[1] * 6 + a[2] < b[0] * 3 + b[1] * 6 + b[2];
  });

  IndexedPicture out;
  out.width = image.width();
  out.height = image.height();
  for (std::size_t i = 0; i < palette.size(); ++i)
    out.palette[i] = (palette[i][0] << 16) | (palette[i][1] << 8) | palette[i][2];

  // Remembers the answer for each colour, so the search through the palette runs once per distinct
  // colour and not once per pixel.
  std::unordered_map<QRgb, std::uint8_t> index;
  out.pixels.resize(std::size_t(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      QRgb rgb = line[x] & 0xffffff;
      auto known = index.find(rgb);
      if (known == index.end())
        known = index.emplace(rgb, Nearest(palette, {qRed(rgb), qGreen(rgb), qBlue(rgb)})).first;
      out.pixels[std::size_t(y) * out.width + x] = known->second;
    }
  }
  return out;
}
