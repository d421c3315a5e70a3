// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the program starts it: title, icon, fixed size, frame
// controls and place on the screen.
#include "appfixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace {

class MainWindowTest : public AppFixture {};

TEST_F(MainWindowTest, TitleIsZebrolinAndTheIconIsSet) {
  // Catches a wrong title, or an icon resource that did not load.
  QWidget* w = PmWidget(frame);
  EXPECT_EQ(w->windowTitle().toStdString(), "Zebrolin");
  const QIcon icon = w->windowIcon();
  EXPECT_FALSE(icon.isNull());
  EXPECT_FALSE(icon.pixmap(32, 32).isNull());
}

TEST_F(MainWindowTest, ClientKeepsTheSizeInsideA471By390Frame) {
  // Catches a client that is not the area inside the frame's border, title
  // bar and menu bar, or a frame that the user can resize.
  QWidget* c = PmWidget(client);
  QWidget* f = PmWidget(frame);
  EXPECT_EQ(c->size(), QSize(469, 348));
  RECTL rect{};
  ASSERT_TRUE(WinQueryWindowRect(client, &rect));
  EXPECT_EQ(rect.xRight - rect.xLeft, 469);
  EXPECT_EQ(rect.yTop - rect.yBottom, 348);

  EXPECT_EQ(f->minimumSize(), f->maximumSize());
  const QSize before = f->size();
  f->resize(before.width() + 200, before.height() + 100);
  PmProcessEvents();
  EXPECT_EQ(f->size(), before);
  EXPECT_EQ(c->size(), QSize(469, 348));
}

TEST_F(MainWindowTest, FrameCanBeMinimisedAndClosedButNotMaximised) {
  // Catches frame buttons that the creation flags do not give.
  const Qt::WindowFlags flags = PmWidget(frame)->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(MainWindowTest, DesktopsFindTheEntryAndTitleBarsNeverShowTheExecutablesName) {
  // Catches windows a dock cannot match to the desktop entry zebrolin.desktop
  // (its Wayland app id, its X11 window class), or a box without a title
  // that X11 title bars show as "zebrolin": Qt puts the application's name
  // in a title bar that would be empty.
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "zebrolin");
  EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Zebrolin");
}

TEST_F(MainWindowTest, PlacedAt100By40FromTheScreensLowerLeft) {
  // Catches the start position counted from the top of the screen. (That
  // it counts from the area the panels leave free shows on a real display,
  // where a panel can be announced.)
  QWidget* f = PmWidget(frame);
  const QRect desk = f->screen()->availableGeometry();
  const QRect outer = f->frameGeometry();
  EXPECT_EQ(outer.left() - desk.left(), 100);
  // The top edge stands where that of a 390 pixels high frame at y 40 would.
  EXPECT_EQ(desk.bottom() + 1 - outer.top(), 40 + 390);
}

}  // namespace
