// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include "pm.h"
#include "pmtest.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QAction* FindIn(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions) {
    if (MenuLineText(a) == text) return a;
    if (QMenu* sub = a->menu()) {
      if (QAction* found = FindIn(sub->actions(), text)) return found;
    }
  }
  return nullptr;
}

}  // namespace

QString MenuLineText(const QAction* action) {
  const QKeySequence key = action->shortcut();
  return key.isEmpty() ? action->text() : action->text() + u'\t' + key.toString(QKeySequence::PortableText);
}

QMenuBar* MenuBarOf(HWND frame) {
  return qobject_cast<QMenuBar*>(PmWidget(WinWindowFromID(frame, FID_MENU)));
}

QAction* FindAction(QMenuBar* bar, const char* text) {
  return bar ? FindIn(bar->actions(), QString::fromUtf8(text)) : nullptr;
}

QImage ShownPixels(HWND hwnd) {
  // QWidget::grab() would paint the widget afresh through WM_PAINT; the
  // screen's copy of the window shows what the paints so far left behind.
  QWidget* w = PmWidget(hwnd);
  QWidget* top = w->window();
  const QPixmap shot = top->screen()->grabWindow(top->winId());
  return shot.toImage().copy(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
}

bool MakeActive(HWND frame) {
  QWidget* w = PmWidget(frame);
  QApplication::setActiveWindow(w);
  return QTest::qWaitForWindowActive(w);
}

void ExpectNoStrayWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << "stray window: " << w->windowTitle().toStdString();
}

bool Inside(const RECTL& r, LONG x, LONG y) {
  return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

PaintRecorder::PaintRecorder(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

PaintRecorder::~PaintRecorder() {
  if (widget_) widget_->removeEventFilter(this);
}

QRegion PaintRecorder::region() const {
  QRegion all;
  for (const QRegion& r : paints_) all += r;
  return all;
}

bool PaintRecorder::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint) paints_.push_back(static_cast<QPaintEvent*>(event)->region());
  return false;
}

DropOutcome DragAndDrop(QWidget* window, QPoint at, const QList<QUrl>& urls, Qt::DropActions actions,
                        Qt::KeyboardModifiers keys) {
  QMimeData data;
  data.setUrls(urls);
  QWindow* target = window->windowHandle();
  QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(target, &enter);
  DropOutcome outcome{enter.isAccepted(), false, Qt::IgnoreAction};
  if (!outcome.entered) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(target, &leave);
    return outcome;
  }
  QDragMoveEvent move(at, actions, &data, Qt::LeftButton, keys);
  move.setDropAction(enter.dropAction());
  move.accept();
  QCoreApplication::sendEvent(target, &move);
  // The drop proposes the action the keys ask for; the window chooses.
  QDropEvent drop(at, actions, &data, Qt::LeftButton, keys);
  drop.ignore();  // the window passes on only a drop its widget took
  QCoreApplication::sendEvent(target, &drop);
  outcome.dropped = drop.isAccepted();
  outcome.action = drop.dropAction();
  return outcome;
}
