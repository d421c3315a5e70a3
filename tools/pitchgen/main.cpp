// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the pitch picture: pitchgen [--scale N] <out.bmp> [preview.png]
// Scale 1 is the picture the program shows on ordinary screens; scale 2
// draws the same scene at twice the size, for screens of twice the density.
#include "palette.h"
#include "rle8.h"
#include "scene.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MAX_SCALE = 4;

QImage ToImage(const IndexedPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      image.setPixel(x, y, 0xff000000 | picture.palette[picture.pixels[y * picture.width + x]]);
  return image;
}

int Usage() {
  std::fprintf(stderr, "usage: pitchgen [--scale N] <out.bmp> [preview.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 1;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--scale") == 0) {
    scale = std::atoi(argv[2]);
    if (scale < 1 || scale > MAX_SCALE) return Usage();
    first = 3;
  }
  if (argc <= first || argc > first + 2) return Usage();
  const char* bmpName = argv[first];
  const char* previewName = argc > first + 1 ? argv[first + 1] : nullptr;

  IndexedPicture picture = QuantisePicture(RenderPitch(scale, SUPERSAMPLE));
  std::vector<std::uint8_t> bmp = WriteRle8Bmp(picture);
  QFile out(QString::fromLocal8Bit(bmpName));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(bmp.data()), qint64(bmp.size())) != qint64(bmp.size())) {
    std::fprintf(stderr, "pitchgen: cannot write %s\n", bmpName);
    return 1;
  }
  if (previewName && !ToImage(picture).save(QString::fromLocal8Bit(previewName))) {
    std::fprintf(stderr, "pitchgen: cannot write %s\n", previewName);
    return 1;
  }
  std::printf("%s: %zu bytes\n", bmpName, bmp.size());
  return 0;
}
