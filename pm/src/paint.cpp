// SPDX-License-Identifier: GPL-3.0-or-later
// Invalidating and painting: invalid areas add up into one WM_PAINT, whose
// presentation space is clipped to them.
#include "presspace.h"

#include "handletable.h"

#include <QPaintEvent>

namespace {

int paintsUnderway = 0;

HandleTable<PmPresSpace, HPS>& PresSpaces() {
  static HandleTable<PmPresSpace, HPS> spaces;
  return spaces;
}

HPS NewPresSpace(PmWindow* window, bool painting) {
  auto ps = std::make_unique<PmPresSpace>();
  ps->hwnd = window->hwnd;
  if (window->widget) {
    ps->width = window->widget->width();
    ps->height = window->widget->height();
    if (painting) {
      // Inside a paint event Qt clips the painter to the invalid region; a
      // painter on a widget starts with the widget's font.
      ps->painter = std::make_unique<QPainter>(window->widget.data());
      ps->clip = window->paintEvent->region();
      ps->clipBounds = ps->clip.boundingRect();
    }
  }
  return PresSpaces().Add(std::move(ps));
}

}  // namespace

PmPresSpace* ValidPs(HPS hps) { return PresSpaces().Find(hps); }

BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->widget) return FALSE;
  if (!rect)
    window->widget->update();
  else
    window->widget->update(ToQtRect(window->widget->height(), *rect));
  return TRUE;
}

bool PaintUnderway() { return paintsUnderway > 0; }

void DeliverPaint(HWND hwnd, QPaintEvent* e) {
  PmWindow* window = Valid(hwnd);
  if (!window) return;
  // The procedure may destroy its window; its widget outlives the paint.
  QWidget* widget = window->widget;
  window->paintEvent = e;
  ++paintsUnderway;
  CallProc(window, WM_PAINT, MPVOID, MPVOID);
  --paintsUnderway;
  if (PmWindow* still = Valid(hwnd)) still->paintEvent = nullptr;
  ReleaseAllPresSpaces(widget);
}

void ReleaseAllPresSpaces(QWidget* widget) {
  // A painter must not outlive its paint event.
  PresSpaces().RemoveIf([widget](const PmPresSpace& ps) {
    PmWindow* w = Valid(ps.hwnd);
    return ps.painter && (!w || w->widget == widget);
  });
}

HPS WinBeginPaint(HWND hwnd, HPS, RECTL* paintRect) {
  PmWindow* window = Valid(hwnd);
  if (!window) return NULLHANDLE;
  const bool painting = window->paintEvent != nullptr;
  HPS hps = NewPresSpace(window, painting);
  if (paintRect) {
    *paintRect =
        painting ? FromQtRect(window->widget->height(), window->paintEvent->rect()) : RECTL{0, 0, 0, 0};
  }
  return hps;
}

BOOL WinEndPaint(HPS hps) { return PresSpaces().Remove(hps) ? TRUE : FALSE; }

HPS WinGetPS(HWND hwnd) {
  PmWindow* window = Valid(hwnd);
  return window ? NewPresSpace(window, false) : NULLHANDLE;
}

BOOL WinReleasePS(HPS hps) { return WinEndPaint(hps); }
