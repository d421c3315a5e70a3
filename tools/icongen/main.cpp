// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the window icon: icongen <resources folder>
// writes icon-32.png (16 colours, the classic icon), the other renditions
// icon-16/24/48/64/96/128/256.png in full colour, and icon.svg. The sizes
// are those title bars and task bars ask for, at single and double density.
#include "classic.h"
#include "design.h"
#include "svg.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

const int PAINTED_SIZES[] = {16, 24, 48, 64, 96, 128, 256};

QImage Paint(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  icon::PaintIcon(p, size);
  p.end();
  return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
  if (image.save(dir.filePath(name))) return true;
  std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(dir.filePath(name)));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen <resources folder>\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = Save(ClassicIcon(), dir, "icon-32.png");
  for (int size : PAINTED_SIZES) ok = Save(Paint(size), dir, QString("icon-%1.png").arg(size)) && ok;
  QFile svg(dir.filePath("icon.svg"));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(IconSvg()) < 0) {
    std::fprintf(stderr, "icongen: cannot write %s\n", qPrintable(svg.fileName()));
    ok = false;
  }
  return ok ? 0 : 1;
}
