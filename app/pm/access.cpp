// Accessible names and descriptions of windows.
#include "pmwindow.h"

BOOL WinSetAccessibleText(HWND hwnd, PCSZ name, PCSZ description) {
  QWidget* w = PmWidget(hwnd);
  if (!w) return FALSE;
  // Each change is announced to assistive tools, so an unchanged text is
  // not set again: a caller may describe a window on every paint.
  if (name && w->accessibleName() != QString::fromUtf8(name)) w->setAccessibleName(QString::fromUtf8(name));
  if (description && w->accessibleDescription() != QString::fromUtf8(description))
    w->setAccessibleDescription(QString::fromUtf8(description));
  return TRUE;
}
