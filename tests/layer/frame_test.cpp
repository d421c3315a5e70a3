// SPDX-License-Identifier: GPL-3.0-or-later
// The standard frame window: creation and destruction as the client sees
// them, closing from the window manager, and the window text.
#include "layerfixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class FrameTest : public LayerTest {};

// The sizes of the test module's icon renditions.
const QList<QSize> TEST_ICON_SIZES{QSize(16, 16), QSize(32, 32)};

// Calls back for every event of one type that reaches an object.
class EventWatch : public QObject {
 public:
  EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen)
      : type_(type), seen_(std::move(seen)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};

TEST_F(FrameTest, CreateAndDestroyReachTheClient) {
  // Catches a WM_CREATE sent before the client can find its frame and menu,
  // or a destruction that never tells the client.
  HWND seenParent = NULLHANDLE;
  HWND seenMenu = NULLHANDLE;
  clientReact = [&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_CREATE) {
      seenParent = WinQueryWindow(hwnd, QW_PARENT);
      seenMenu = WinWindowFromID(seenParent, FID_MENU);
    }
    return std::nullopt;
  };
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR | FCF_MENU, &client);
  ASSERT_FALSE(clientLog.empty());
  EXPECT_EQ(clientLog.front().msg, WM_CREATE);
  EXPECT_EQ(clientLog.front().hwnd, client);
  EXPECT_EQ(seenParent, frame);
  EXPECT_NE(seenMenu, NULLHANDLE);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);

  QPointer<QWidget> frameWidget = PmWidget(frame);
  EXPECT_TRUE(WinDestroyWindow(frame));
  frames.clear();
  EXPECT_EQ(ClientMessages(WM_DESTROY).size(), 1u);
  EXPECT_FALSE(WinIsWindow(hab, client));
  EXPECT_FALSE(WinIsWindow(hab, frame));
  EXPECT_TRUE(frameWidget.isNull());
}

TEST_F(FrameTest, WindowManagerCloseReachesTheClientAndClosesNothing) {
  // Catches a frame that closes or hides behind the program's back, or a
  // close that never reaches the client procedure.
  clientReact = [](HWND, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
    if (msg == WM_CLOSE) return MRFROMLONG(0);  // the program chooses to stay
    return std::nullopt;
  };
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR | FCF_SYSMENU, &client);
  QWidget* frameWidget = PmWidget(frame);
  frameWidget->show();
  PmProcessEvents();

  EXPECT_FALSE(frameWidget->close());
  EXPECT_EQ(ClientMessages(WM_CLOSE).size(), 1u);

  QCloseEvent event;
  QApplication::sendEvent(frameWidget, &event);
  EXPECT_FALSE(event.isAccepted());
  EXPECT_EQ(ClientMessages(WM_CLOSE).size(), 2u);

  PmProcessEvents();
  EXPECT_TRUE(frameWidget->isVisible());
  EXPECT_TRUE(WinIsWindow(hab, frame));
  EXPECT_EQ(ClientMessages(WM_CLOSE).front().hwnd, client);
}

TEST_F(FrameTest, DefaultProcedureEndsTheLoopOnClose) {
  // Catches a default WM_CLOSE that neither ends the loop nor leaves the
  // frame to the program to destroy.
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR | FCF_SYSMENU, &client);
  PmWidget(frame)->show();
  PmProcessEvents();
  PmWidget(frame)->close();
  EXPECT_TRUE(RunLoopUntilQuit());
  EXPECT_TRUE(WinIsWindow(hab, frame));
}

TEST_F(FrameTest, IconLoadsAfterItsResourceModuleHasGone) {
  // Catches the icon, which loads once the window is on the screen, read
  // from a resource module that was only lent to the window's creation.
  auto module = std::make_unique<ResourceModule>();
  module->icons = TestResources().icons;
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR | FCF_ICON, &client, module.get());
  // Emptied before it goes, so that reading it after shows without a sanitizer too.
  module->icons.clear();
  module.reset();
  PmWidget(frame)->show();
  PmProcessEvents();
  EXPECT_EQ(PmWidget(frame)->windowIcon().availableSizes(), TEST_ICON_SIZES);
}

TEST_F(FrameTest, IconComesAfterTheFirstPicture) {
  // Catches the icon decoded between the window's showing and its first
  // picture, which it would hold back.
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR | FCF_ICON, &client);
  PaintRecorder paints(PmWidget(client));
  std::vector<size_t> paintsBeforeIcon;
  EventWatch iconSet(PmWidget(frame), QEvent::WindowIconChange, [&] {
    if (!PmWidget(frame)->windowIcon().isNull()) paintsBeforeIcon.push_back(paints.paints().size());
  });
  PmWidget(frame)->show();
  PmProcessEvents();
  ASSERT_EQ(paintsBeforeIcon.size(), 1u);
  EXPECT_GT(paintsBeforeIcon.front(), 0u);
  EXPECT_EQ(PmWidget(frame)->windowIcon().availableSizes(), TEST_ICON_SIZES);
}

TEST_F(FrameTest, QueryWindowTextNeverCutsACharacter) {
  // Catches a text cut inside a UTF-8 character, or written past the buffer.
  HWND client = NULLHANDLE;
  HWND frame = CreateFrame(FCF_TITLEBAR, &client);
  const std::string text = "Tür€𝄞";  // characters of 1, 2, 1, 3 and 4 bytes
  ASSERT_TRUE(WinSetWindowText(frame, text.c_str()));
  const struct {
    LONG size;
    const char* expected;
  } cases[] = {
      {1, ""},    {2, "T"},    {3, "T"},     {4, "Tü"},     {5, "Tür"},
      {7, "Tür"}, {8, "Tür€"}, {11, "Tür€"}, {12, "Tür€𝄞"}, {64, "Tür€𝄞"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    char buffer[80];
    std::memset(buffer, 'x', sizeof buffer);
    const LONG copied = WinQueryWindowText(frame, c.size, buffer);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(copied, LONG(std::strlen(c.expected)));
    EXPECT_EQ(buffer[c.size], 'x');
  }

  char untouched[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(WinQueryWindowText(frame, 0, untouched), 0);
  EXPECT_EQ(untouched[0], 'x');
}

}  // namespace
