// Invalidating and painting: invalid areas add up into one WM_PAINT, whose
// presentation space is clipped to them.
#include "presspace.h"

#include <QPaintEvent>

#include <unordered_map>

namespace {

std::unordered_map<PmPresSpace*, std::unique_ptr<PmPresSpace>>& PresSpaces() {
  static std::unordered_map<PmPresSpace*, std::unique_ptr<PmPresSpace>> spaces;
  return spaces;
}

// The space last found valid: a paint makes some thirty calls on one space.
PmPresSpace* lastValid = nullptr;

void ForgetPresSpace(std::unordered_map<PmPresSpace*, std::unique_ptr<PmPresSpace>>::iterator& it) {
  if (it->second.get() == lastValid) lastValid = nullptr;
  it = PresSpaces().erase(it);
}

HPS NewPresSpace(PmWindow* window, bool painting) {
  auto ps = std::make_unique<PmPresSpace>();
  ps->hwnd = window;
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
  HPS hps = ps.get();
  PresSpaces().emplace(hps, std::move(ps));
  return hps;
}

}  // namespace

PmPresSpace* ValidPs(HPS hps) {
  if (hps && hps == lastValid) return lastValid;
  auto it = PresSpaces().find(hps);
  if (it == PresSpaces().end()) return nullptr;
  lastValid = it->second.get();
  return lastValid;
}

BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->widget) return FALSE;
  if (!rect)
    window->widget->update();
  else
    window->widget->update(ToQtRect(window->widget->height(), *rect));
  return TRUE;
}

void DeliverPaint(HWND hwnd, QPaintEvent* e) {
  PmWindow* window = Valid(hwnd);
  if (!window) return;
  window->paintEvent = e;
  CallProc(window, WM_PAINT, MPVOID, MPVOID);
  window->paintEvent = nullptr;
  ReleaseAllPresSpaces(window->widget);
}

void ReleaseAllPresSpaces(QWidget* widget) {
  // A painter must not outlive its paint event.
  auto& spaces = PresSpaces();
  for (auto it = spaces.begin(); it != spaces.end();) {
    PmWindow* w = Valid(it->second->hwnd);
    if (it->second->painter && (!w || w->widget == widget))
      ForgetPresSpace(it);
    else
      ++it;
  }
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

BOOL WinEndPaint(HPS hps) {
  auto it = PresSpaces().find(hps);
  if (it == PresSpaces().end()) return FALSE;
  ForgetPresSpace(it);
  return TRUE;
}

HPS WinGetPS(HWND hwnd) {
  PmWindow* window = Valid(hwnd);
  return window ? NewPresSpace(window, false) : NULLHANDLE;
}

BOOL WinReleasePS(HPS hps) { return WinEndPaint(hps); }
