// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinates and texts as the window system hands them to Qt.
#include "pmwindow.h"

#include <QGuiApplication>
#include <QScreen>

QRect ToQtRect(int containerHeight, int x, int y, int cx, int cy) {
  return QRect(x, containerHeight - (y + cy), cx, cy);
}

QRect ToQtRect(int containerHeight, const RECTL& r) {
  return ToQtRect(containerHeight, r.xLeft, r.yBottom, r.xRight - r.xLeft, r.yTop - r.yBottom);
}

RECTL FromQtRect(int containerHeight, const QRect& r) {
  // The flip is its own inverse: a Qt rectangle read as lower-left based.
  const QRect flipped = ToQtRect(containerHeight, r.x(), r.y(), r.width(), r.height());
  return RECTL{flipped.x(), flipped.y(), flipped.x() + flipped.width(), flipped.y() + flipped.height()};
}

void MoveOnDesktop(QWidget* widget, int x, int y, int outerHeight) {
  // Counted from the lower left of what the panels leave free, so that a
  // panel along the bottom does not cover the window.
  QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  widget->move(desk.topLeft() + ToQtRect(desk.height(), x, y, 1, outerHeight).topLeft());
}

QString MnemonicText(PCSZ text) {
  QString in = QString::fromUtf8(text ? text : "");
  QString out;
  for (QChar c : in) {
    if (c == u'&')
      out += QStringLiteral("&&");
    else if (c == u'~')
      out += u'&';
    else
      out += c;
  }
  return out;
}

QByteArray TextFromMnemonic(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != u'&')
      out += text[i];
    else if (i + 1 < text.size() && text[i + 1] == u'&')
      out += text[++i];
    else
      out += u'~';
  }
  return out.toUtf8();
}

LONG CopyUtf8(const QByteArray& utf8, LONG bufferSize, PSZ buffer) {
  if (!buffer || bufferSize <= 0) return 0;
  LONG n = std::min<LONG>(static_cast<LONG>(utf8.size()), bufferSize - 1);
  // Step back over continuation bytes so no character is cut in two.
  if (n < utf8.size()) {
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  std::copy(utf8.constData(), utf8.constData() + n, buffer);
  buffer[n] = '\0';
  return n;
}
