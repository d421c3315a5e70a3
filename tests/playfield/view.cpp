// SPDX-License-Identifier: GPL-3.0-or-later
#include "view.h"

#include "pmtest.h"
#include "widgets.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>

View Shown(HWND client) { return View{ShownPixels(client)}; }

View Repainted(HWND client) { return View{PmWidget(client)->grab().toImage()}; }

QRgb PitchAt(LONG x, LONG y) {
  static const QImage pitch = QImage(":/bitmaps/pitch.bmp").convertToFormat(QImage::Format_RGB32);
  return pitch.pixel(x - PITCH_X, pitch.height() - 1 - (y - PITCH_Y));
}

RECTL LabelBox(POINTL at) {
  // The window's font reaches a few rows below the baseline and well under
  // 20 above it; the box ends where the picture does.
  return RECTL{at.x - 4, at.y - 6, std::min<LONG>(at.x + 130, PITCH_X + 430), at.y + 20};
}

View WithLabel(const View& view, HWND client, const RECTL& box, POINTL at, const QString& text) {
  QImage image = view.image.copy();
  const int h = image.height();
  for (LONG y = box.yBottom; y < box.yTop; ++y)
    for (LONG x = box.xLeft; x < box.xRight; ++x) image.setPixel(x, h - 1 - y, PitchAt(x, y));
  QPainter p(&image);
  p.setClipRect(QRect(box.xLeft, h - box.yTop, box.xRight - box.xLeft, box.yTop - box.yBottom));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(PmWidget(client)->font());
  p.setPen(Qt::black);
  p.drawText(QPointF(at.x, h - at.y), text);
  p.end();
  return View{image};
}

int Differences(const View& a, const View& b, const RECTL& box) {
  int count = 0;
  for (LONG y = box.yBottom; y < box.yTop; ++y)
    for (LONG x = box.xLeft; x < box.xRight; ++x) count += a.At(x, y) != b.At(x, y);
  return count;
}

int DarkPixels(const View& view, const RECTL& box) {
  int count = 0;
  for (LONG y = box.yBottom; y < box.yTop; ++y)
    for (LONG x = box.xLeft; x < box.xRight; ++x) count += qGray(view.At(x, y)) < 128;
  return count;
}

void ExpectLabel(const View& view, HWND client, POINTL at, const char* text) {
  const RECTL box = LabelBox(at);
  const View want = WithLabel(view, client, box, at, QString::fromUtf8(text));
  // Text without visible glyphs would make the comparison prove nothing.
  ASSERT_GT(DarkPixels(want, box), 40) << text;
  EXPECT_EQ(Differences(view, want, box), 0) << "label should read \"" << text << "\"";
}

namespace {

// First and last place along a line where a pixel passes a test.
struct Span {
  LONG first = -1;
  LONG last = -1;
  bool operator==(const Span& o) const { return first == o.first && last == o.last; }
};

std::ostream& operator<<(std::ostream& out, const Span& s) { return out << s.first << ".." << s.last; }

template <typename Test>
Span Along(LONG from, LONG to, Test test) {
  Span s;
  for (LONG i = from; i <= to; ++i) {
    if (!test(i)) continue;
    if (s.first < 0) s.first = i;
    s.last = i;
  }
  return s;
}

// Drawn over: clearly unlike the picture beneath, antialiasing fringes aside.
bool Changed(const View& v, LONG x, LONG y) {
  const QRgb a = v.At(x, y);
  const QRgb b = PitchAt(x, y);
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
}

void ExpectFigure(const View& v, LONG x, LONG y, QRgb colour, const char* name) {
  SCOPED_TRACE(name);
  // Fully covered in its colour across 7 columns at mid-height.
  EXPECT_EQ(Along(x - 10, x + 10, [&](LONG c) { return v.At(c, y + 7) == colour; }), (Span{x - 3, x + 3}));
  // Round ends: 3 rows past the foot and the head on the centre column...
  EXPECT_EQ(Along(y - 10, y + 25, [&](LONG r) { return Changed(v, x, r); }), (Span{y - 3, y + 18}));
  // ...but cut off at the corners, where a square end would be full.
  EXPECT_NE(v.At(x - 3, y - 3), colour);
  EXPECT_NE(v.At(x + 3, y + 18), colour);
}

}  // namespace

void ExpectGroupAt(const View& v, LONG x, LONG y) {
  ExpectFigure(v, x, y, qRgb(255, 0, 0), "red figure");
  ExpectFigure(v, x + 70, y, qRgb(0, 0, 255), "blue figure");

  SCOPED_TRACE("ball");
  const LONG cx = x + 35;
  const LONG cy = y + 2;
  EXPECT_EQ(Along(cx - 9, cx + 9, [&](LONG c) { return Changed(v, c, cy); }), (Span{cx - 5, cx + 5}));
  EXPECT_EQ(Along(cy - 9, cy + 9, [&](LONG r) { return Changed(v, cx, r); }), (Span{cy - 5, cy + 5}));
  int white = 0, black = 0, other = 0;
  for (LONG r = cy - 3; r <= cy + 3; ++r) {
    for (LONG c = cx - 3; c <= cx + 3; ++c) {
      if ((c - cx) * (c - cx) + (r - cy) * (r - cy) > 9) continue;
      const QRgb p = v.At(c, r);
      white += p == qRgb(255, 255, 255);
      black += p == qRgb(0, 0, 0);
      other += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
    }
  }
  EXPECT_EQ(other, 0) << "inside the ball only white and black";
  EXPECT_GT(black, 0) << "dots";
  EXPECT_GT(white, 3 * black) << "sparse dots";
}
