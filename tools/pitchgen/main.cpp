// Generates the pitch picture: pitchgen <out.bmp> [preview.png]
#include "palette.h"
#include "rle8.h"
#include "scene.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int SUPERSAMPLE = 4;

QImage ToImage(const IndexedPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      image.setPixel(x, y, 0xff000000 | picture.palette[picture.pixels[y * picture.width + x]]);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pitchgen <out.bmp> [preview.png]\n");
    return 2;
  }
  IndexedPicture picture = QuantisePicture(RenderPitch(SUPERSAMPLE));
  std::vector<std::uint8_t> bmp = WriteRle8Bmp(picture);
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(bmp.data()), qint64(bmp.size())) != qint64(bmp.size())) {
    std::fprintf(stderr, "pitchgen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc > 2 && !ToImage(picture).save(QString::fromLocal8Bit(argv[2]))) {
    std::fprintf(stderr, "pitchgen: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: %zu bytes\n", argv[1], bmp.size());
  return 0;
}
