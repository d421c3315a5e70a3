// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers over the real widgets behind handles: menu items, what the
// screen shows, the active window, and windows a test left open.
#pragma once

#include "pmtypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <vector>

class QAction;
class QImage;
class QMenuBar;

QMenuBar* MenuBarOf(HWND frame);
// A menu item's line as the menu shows it: its text, and after a tab the
// key that chooses it, if it has one ("&Laden\tF2").
QString MenuLineText(const QAction* action);
// The item of a menu bar (or one of its submenus) with this line.
QAction* FindAction(QMenuBar* bar, const char* text);
// What the screen shows of a window: the pixels its paints left behind.
QImage ShownPixels(HWND hwnd);
// Makes a frame the active window, as a click on it would; false when it
// did not become active.
bool MakeActive(HWND frame);
// Fails the test for every top-level window still visible.
void ExpectNoStrayWindows();

// What became of a drag: whether the window took it as it entered, and
// whether and how it took the drop.
struct DropOutcome {
  bool entered;
  bool dropped;
  Qt::DropAction action;
};
// Drags urls onto a top-level widget at a point of it and drops them there,
// with the events a window system delivers: enter, move, drop (or leave,
// once the enter was refused). Shift held proposes a move.
DropOutcome DragAndDrop(QWidget* window, QPoint at, const QList<QUrl>& urls,
                        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction,
                        Qt::KeyboardModifiers keys = Qt::NoModifier);
// Whether the pixel (x, y), counted from the lower left, lies in a lower-left
// rectangle, whose right and top edges lie outside it.
bool Inside(const RECTL& r, LONG x, LONG y);

// Records the area of every paint a widget gets while the recorder lives.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget);
  ~PaintRecorder() override;
  void Clear() { paints_.clear(); }
  const std::vector<QRegion>& paints() const { return paints_; }
  // All the areas painted, together.
  QRegion region() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> widget_;
  std::vector<QRegion> paints_;
};
