// SPDX-License-Identifier: GPL-3.0-or-later
// The two pitch pictures together: the one for dense screens shows the
// same scene as the small one, drawn at twice the size rather than
// enlarged, and both are what the generator makes of the scene today.
#include "art_files.h"
#include "palette.h"
#include "rle8.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace {

QImage Picture(const char* name) {
  QImage image(ResourcePath(name));
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

// Each two by two of the large picture as one pixel, their mean.
QImage Halved(const QImage& large) {
  QImage out(large.width() / 2, large.height() / 2, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const QRgb c = large.pixel(2 * x + dx, 2 * y + dy);
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
        }
      out.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
    }
  return out;
}

// Catches a large picture of another scene, or of this one shifted, turned
// upside down or in other colours: halved, it must match the small one
// nearly everywhere (the two are reduced to their palettes apart, so a
// step or two of colour differs, and the edges fall a little differently).
TEST(PitchRenditions, LargePictureShowsTheSmallOnesScene) {
  const QImage small = Picture("pitch.bmp");
  const QImage halved = Halved(Picture("pitch@2x.bmp"));
  ASSERT_EQ(halved.size(), small.size());
  constexpr int FAR = 48;  // a channel this far off is another colour
  int otherColour = 0;
  double sum = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const QRgb a = small.pixel(x, y), b = halved.pixel(x, y);
      const int d[] = {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                       std::abs(qBlue(a) - qBlue(b))};
      sum += d[0] + d[1] + d[2];
      otherColour += d[0] > FAR || d[1] > FAR || d[2] > FAR;
    }
  const int pixels = small.width() * small.height();
  EXPECT_LT(sum / (3.0 * pixels), 1.5) << "mean difference per channel";
  EXPECT_LT(otherColour, pixels / 200) << "pixels of another colour";
}

// Catches a large picture that is the small one enlarged, which would show
// on a dense screen exactly as the small one does: its edges must fall
// inside the small picture's pixels, so that many two by twos are not one
// colour.
TEST(PitchRenditions, LargePictureHasDetailOfItsOwn) {
  const QImage large = Picture("pitch@2x.bmp");
  int mixed = 0;
  for (int y = 0; y + 1 < large.height(); y += 2)
    for (int x = 0; x + 1 < large.width(); x += 2) {
      const QRgb c = large.pixel(x, y);
      mixed += large.pixel(x + 1, y) != c || large.pixel(x, y + 1) != c || large.pixel(x + 1, y + 1) != c;
    }
  EXPECT_GT(mixed, large.width() * large.height() / 4 / 10) << "two by twos of more than one colour";
}

// Catches a scene changed without both pictures made again (see
// tools/CMakeLists.txt), or a large picture made from another scene than
// the small one: the generator makes each of them byte for byte.
TEST(PitchRenditions, GeneratorMakesTheCommittedPictures) {
  const struct {
    int scale;
    const char* name;
  } pictures[] = {{1, "pitch.bmp"}, {2, "pitch@2x.bmp"}};
  for (const auto& p : pictures) {
    const std::vector<std::uint8_t> bytes = WriteRle8Bmp(QuantisePicture(RenderPitch(p.scale, SUPERSAMPLE)));
    EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) ==
                ReadResource(p.name))
        << p.name << " is not what pitchgen makes of the scene at scale " << p.scale;
  }
}

}  // namespace
