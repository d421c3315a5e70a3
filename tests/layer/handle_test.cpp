// SPDX-License-Identifier: GPL-3.0-or-later
// Handles of windows, presentation spaces and bitmaps: once their object
// has gone, a handle names nothing, even after new objects were made.
#include "layerfixture.h"

#include "ids.h"

#include <vector>

namespace {

class HandleTest : public LayerTest {};

// Enough rounds that a handle made of an address would meet its old
// address again: memory given back is handed out again first.
constexpr int ROUNDS = 20;

TEST_F(HandleTest, DestroyedWindowsStayInvalidWhileNewOnesAreMade) {
  // Catches a window handle that is the window's address: a window made
  // after another was destroyed may stand where it stood, and the old handle
  // would name the new window and deliver messages to it.
  std::vector<HWND> gone;
  int stillValid = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    HWND client = NULLHANDLE;
    HWND frame = CreateFrame(FCF_TITLEBAR, &client);
    ASSERT_TRUE(WinIsWindow(hab, frame));
    ASSERT_TRUE(WinIsWindow(hab, client));
    for (HWND old : gone) {
      stillValid += WinIsWindow(hab, old) ? 1 : 0;
      WinSendMsg(old, WM_USER, MPVOID, MPVOID);
      WinPostMsg(old, WM_USER, MPVOID, MPVOID);
    }
    PmProcessEvents();
    WinDestroyWindow(frame);
    frames.clear();
    gone.push_back(frame);
    gone.push_back(client);
  }
  EXPECT_EQ(stillValid, 0);
  EXPECT_TRUE(ClientMessages(WM_USER).empty());
}

TEST_F(HandleTest, ReleasedPresentationSpacesStayInvalidWhileNewOnesAreGotten) {
  // Catches a released space's handle drawing on the space gotten after it.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  std::vector<HPS> released;
  int stillValid = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    HPS hps = WinGetPS(client);
    ASSERT_TRUE(GpiSetColor(hps, CLR_RED));
    for (HPS old : released) stillValid += GpiSetColor(old, CLR_BLUE) ? 1 : 0;
    EXPECT_TRUE(WinReleasePS(hps));
    released.push_back(hps);
  }
  EXPECT_EQ(stillValid, 0);
}

TEST_F(HandleTest, DeletedBitmapsStayInvalidWhileNewOnesAreLoaded) {
  // Catches a deleted bitmap's handle deleting the bitmap loaded after it.
  HWND client = NULLHANDLE;
  CreateFrame(FCF_TITLEBAR, &client);
  HPS hps = WinGetPS(client);
  std::vector<HBITMAP> deleted;
  int stillValid = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    HBITMAP bitmap = GpiLoadBitmap(hps, NULLHANDLE, IDB_PITCH, 0, 0);
    ASSERT_NE(bitmap, NULLHANDLE);
    for (HBITMAP old : deleted) stillValid += GpiDeleteBitmap(old) ? 1 : 0;
    EXPECT_TRUE(GpiDeleteBitmap(bitmap));
    deleted.push_back(bitmap);
  }
  WinReleasePS(hps);
  EXPECT_EQ(stillValid, 0);
}

}  // namespace
