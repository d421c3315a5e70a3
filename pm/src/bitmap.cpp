// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps from a resource module, drawn in the rendition that fits the
// density of the screen their window is on.
#include "presspace.h"

#include "bmpreader.h"
#include "handletable.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

// One picture, sized in window pixels. The rendition of scale 1 is read as
// the bitmap is loaded and drawn unchanged on ordinary screens; the denser
// ones are read only once the bitmap is drawn on a denser screen.
struct PmBitmap {
  QSize size;
  QPixmap pixmap;  // the rendition of scale 1, at `size`
  struct Rendition {
    PCSZ path;
    int scale;
  };
  std::vector<Rendition> denser;  // by rising scale
  // The picture in device pixels for the last ratio other than 1 it was
  // drawn at. A window rarely changes screens, so one ratio is kept.
  QPixmap forRatio;
  qreal ratio = 0;
};

namespace {

// Ratios closer than this are taken as equal: Qt's own are exact, but one
// worked out from a screen's resolution may be off in its last digits.
constexpr qreal SAME_RATIO = 1.0 / 64;

HandleTable<PmBitmap, HBITMAP>& Bitmaps() {
  static HandleTable<PmBitmap, HBITMAP> bitmaps;
  return bitmaps;
}

bool SameRatio(qreal a, qreal b) { return std::abs(a - b) < SAME_RATIO; }

// Qt takes a ratio from a file name such as "x@2x.bmp"; the module's scale
// says what a rendition is, so the pixels are read alone.
QImage ReadPixels(const char* path) {
  const QString name = QString::fromUtf8(path);
  QImage image;
  QFile file(name);
  if (file.open(QIODevice::ReadOnly)) {
    // A picture compiled in uncompressed is read where it lies.
    if (const uchar* data = file.map(0, file.size()))
      image = ReadRunLengthBmp(QByteArrayView(data, file.size()));
    else
      image = ReadRunLengthBmp(file.readAll());
  }
  if (image.isNull()) image = QImage(name);
  image.setDevicePixelRatio(1);
  return image;
}

// Whether `to` repeats each pixel of `from` a whole number of times, the
// same in both directions.
bool WholeEnlargement(QSize from, QSize to) {
  return to.width() > from.width() && to.width() % from.width() == 0 && to.height() % from.height() == 0 &&
         to.width() / from.width() == to.height() / from.height();
}

// The picture in device pixels for a ratio other than 1: the rendition as
// dense as the screen, pixel for pixel, where there is one; else the next
// denser one, reduced smoothly. With none denser the densest is enlarged,
// by repeating pixels when the ratio allows, as Qt would, and smoothly
// otherwise, since uneven repeats make lines jagged.
QPixmap PictureForRatio(const PmBitmap& bm, qreal ratio) {
  const QSize device(qRound(bm.size.width() * ratio), qRound(bm.size.height() * ratio));
  auto fits = std::find_if(bm.denser.begin(), bm.denser.end(),
                           [ratio](const PmBitmap::Rendition& r) { return r.scale > ratio - SAME_RATIO; });
  if (fits == bm.denser.end() && !bm.denser.empty()) --fits;
  QImage image;
  if (fits != bm.denser.end()) image = ReadPixels(fits->path);
  if (image.isNull()) image = bm.pixmap.toImage();
  // In 32 bits before scaling: only those does Qt reduce by averaging; a
  // palette picture it samples, which speckles fine lines.
  image = image.convertToFormat(QImage::Format_RGB32);
  if (image.size() != device) {
    const bool whole = WholeEnlargement(image.size(), device);
    image = image.scaled(device, Qt::IgnoreAspectRatio,
                         whole ? Qt::FastTransformation : Qt::SmoothTransformation);
  }
  QPixmap out = QPixmap::fromImage(image);
  out.setDevicePixelRatio(ratio);
  return out;
}

// The picture to draw at a ratio: at 1 (and below, which no desktop
// offers) the rendition of scale 1, as it always was.
const QPixmap& PixmapForRatio(PmBitmap& bm, qreal ratio) {
  if (ratio < 1 + SAME_RATIO) return bm.pixmap;
  if (!SameRatio(bm.ratio, ratio)) {
    bm.forRatio = PictureForRatio(bm, ratio);
    bm.ratio = ratio;
  }
  return bm.forRatio;
}

}  // namespace

HBITMAP GpiLoadBitmap(HPS, HMODULE resources, ULONG id, LONG width, LONG height) {
  auto bitmap = std::make_unique<PmBitmap>();
  for (const BitmapResource& r : ModuleOf(resources).bitmaps) {
    if (r.id != id || r.scale < 1) continue;
    if (r.scale > 1) {
      bitmap->denser.push_back({r.path, r.scale});
      continue;
    }
    if (!bitmap->pixmap.isNull()) continue;  // the first of scale 1 counts
    QImage image = ReadPixels(r.path);
    if (image.isNull()) return NULLHANDLE;
    if (width > 0 && height > 0) image = image.scaled(width, height);
    // Converted once, so that every paint is a plain copy.
    bitmap->pixmap = QPixmap::fromImage(std::move(image).convertToFormat(QImage::Format_RGB32));
    bitmap->size = bitmap->pixmap.size();
  }
  if (bitmap->pixmap.isNull()) return NULLHANDLE;
  std::sort(bitmap->denser.begin(), bitmap->denser.end(),
            [](const PmBitmap::Rendition& a, const PmBitmap::Rendition& b) { return a.scale < b.scale; });
  return Bitmaps().Add(std::move(bitmap));
}

BOOL GpiDeleteBitmap(HBITMAP bitmap) { return Bitmaps().Remove(bitmap) ? TRUE : FALSE; }

BOOL WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL* source, const POINTL* destination, LONG, LONG,
                   ULONG) {
  PmPresSpace* ps = ValidPs(hps);
  PmBitmap* bm = Bitmaps().Find(bitmap);
  if (!ps || !bm || !destination) return FALSE;
  if (!ps->painter) return TRUE;
  QPainter& p = *ps->painter;
  const QRect whole(QPoint(0, 0), bm->size);
  const QRect src = source ? ToQtRect(bm->size.height(), *source) : whole;
  const QRect dst = ToQtRect(ps->height, destination->x, destination->y, src.width(), src.height());
  const qreal ratio = p.device()->devicePixelRatio();
  const QPixmap& pixmap = PixmapForRatio(*bm, ratio);
  if (&pixmap == &bm->pixmap) {
    // The whole picture goes by Qt's plain copy; a part needs its general path.
    if (src == whole)
      p.drawPixmap(dst.topLeft(), pixmap);
    else
      p.drawPixmap(dst.topLeft(), pixmap, src);
    return TRUE;
  }
  // The picture was made for this ratio: its device pixels go onto the
  // screen's one to one, since sampling it again would only blur it. Where
  // its window pixels end inside a device pixel (an odd number of them at
  // 1.5), its last column fills that device pixel.
  const auto device = [ratio](int length) { return qRound(length * ratio); };
  const QRect from(QPoint(device(src.left()), device(src.top())),
                   QPoint(device(src.left() + src.width()) - 1, device(src.top() + src.height()) - 1));
  p.drawPixmap(QPointF(dst.topLeft()), pixmap, QRectF(from));
  return TRUE;
}
