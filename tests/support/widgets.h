// Test helpers over the real widgets behind handles: menu items, what the
// screen shows, the active window, and windows a test left open.
#pragma once

#include "pmtypes.h"

class QAction;
class QImage;
class QMenuBar;

QMenuBar* MenuBarOf(HWND frame);
// The item of a menu bar (or one of its submenus) with this text.
QAction* FindAction(QMenuBar* bar, const char* text);
// What the screen shows of a window: the pixels its paints left behind.
QImage ShownPixels(HWND hwnd);
// Makes a frame the active window, as a click on it would; false when it
// did not become active.
bool MakeActive(HWND frame);
// Fails the test for every top-level window still visible.
void ExpectNoStrayWindows();
