// Accessible names and descriptions of windows.
#include "pmwindow.h"

BOOL WinSetAccessibleText(HWND hwnd, PCSZ name, PCSZ description) {
  PmWindow* window = Valid(hwnd);
  QWidget* w = window ? window->widget.data() : nullptr;
  if (!w) return FALSE;
  // Each change is announced to assistive tools, and a caller may describe
  // a window on every paint: an unchanged text is not set again.
  if (name && window->accessibleName != name) {
    window->accessibleName = name;
    w->setAccessibleName(QString::fromUtf8(name));
  }
  if (description && window->accessibleDescription != description) {
    window->accessibleDescription = description;
    w->setAccessibleDescription(QString::fromUtf8(description));
  }
  return TRUE;
}
