// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's icon as title bars and task bars of the running ratio
// get it: at 1 and at 2, each size such a bar shows is handed to the window
// system, drawn at that size rather than reduced from a larger one.
#include "appfixture.h"
#include "pmtest.h"

#include <gtest/gtest.h>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <set>

namespace {

// What bars ask for, in window pixels: title bars 16 to 24, task bars and
// window switchers 32 to 48.
constexpr int BAR_SIZES[] = {16, 24, 32, 48};

class IconDensityTest : public AppFixture {};

TEST_F(IconDensityTest, EverySizeABarAsksForIsHandedOverDrawnAtThatSize) {
  // Catches a window icon without the small renditions. Qt hands a window
  // system each size the icon holds, enlarged by the screen's ratio; at 2,
  // an icon holding 32 pixels and up would hand over 64 and up, and a bar
  // showing 32 or 48 device pixels would have to reduce a larger one.
  QWidget* window = PmWidget(frame);
  const qreal ratio = window->devicePixelRatio();
  ASSERT_TRUE(ratio == 1 || ratio == 2)
      << "run at ratio " << ratio << ", for which bars take reduced renditions";
  const QIcon icon = window->windowIcon();
  ASSERT_FALSE(icon.isNull()) << "the main window has no icon";
  std::set<int> handed;
  for (const QSize& size : icon.availableSizes()) handed.insert(icon.pixmap(size, ratio).width());
  for (int size : BAR_SIZES) {
    const int device = int(size * ratio);
    SCOPED_TRACE(testing::Message() << size << " window pixels, " << device << " device pixels");
    EXPECT_EQ(handed.count(device), 1u) << "not handed to the window system";
    // Compared premultiplied, as Qt keeps a pixmap: the way back would
    // round the half-clear edge pixels.
    const QImage rendition = QImage(QString(":/icons/icon-%1.png").arg(device))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(rendition.isNull()) << "no rendition of this size";
    const QImage given =
        icon.pixmap(QSize(size, size), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(given == rendition) << "not the rendition drawn at this size";
  }
}

}  // namespace
