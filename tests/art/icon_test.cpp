// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon files: the classic 32-pixel icon within its 16 colours,
// and the other renditions present and readable at their sizes.
#include "art_files.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

namespace {

// Catches a classic icon of the wrong size or with more colours than a
// 16-colour icon can hold (counting the clear one).
TEST(Icon, ClassicIconIs32By32InAtMost16Colours) {
  QImage icon(ResourcePath("icon-32.png"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(32, 32));
  std::set<QRgb> colours;
  QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      QRgb c = argb.pixel(x, y);
      colours.insert(qAlpha(c) == 0 ? 0 : c);
      EXPECT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << "half-clear pixel at " << x << "," << y;
    }
  EXPECT_LE(colours.size(), 16u);
}

// Catches a missing or mis-sized rendition, or one painted on an opaque
// square instead of a ball on a clear ground.
TEST(Icon, EveryRenditionLoadsAtItsSizeWithClearCorners) {
  for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
    QString name = QString("icon-%1.png").arg(size);
    QImage icon(ResourcePath(name.toUtf8().constData()));
    ASSERT_FALSE(icon.isNull()) << name.toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size)) << name.toStdString();
    QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(size - 1, size - 1)})
      EXPECT_EQ(qAlpha(argb.pixel(corner)), 0) << name.toStdString();
    EXPECT_EQ(qAlpha(argb.pixel(size * 5 / 8, size * 15 / 32)), 255) << name.toStdString() << ": ball centre";
  }
}

}  // namespace
