// Drawing on a presentation space: colours, lines and paths, arcs, text and
// bitmaps, in client pixels with the origin at the lower left.
#include "presspace.h"

#include "shapecache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

std::unordered_map<PmBitmap*, std::unique_ptr<PmBitmap>>& Bitmaps() {
  static std::unordered_map<PmBitmap*, std::unique_ptr<PmBitmap>> bitmaps;
  return bitmaps;
}

QColor IndexColour(LONG colour) {
  switch (colour) {
    case CLR_WHITE: return Qt::white;
    case CLR_BLACK: return Qt::black;
    case CLR_BLUE: return QColor(0, 0, 255);
    case CLR_RED: return QColor(255, 0, 0);
    case CLR_PINK: return QColor(255, 0, 255);
    case CLR_GREEN: return QColor(0, 255, 0);
    case CLR_CYAN: return QColor(0, 255, 255);
    case CLR_YELLOW: return QColor(255, 255, 0);
    default: return Qt::black;
  }
}

QColor WindowBackground(const PmPresSpace& ps) {
  QWidget* w = PmWidget(ps.hwnd);
  return w ? w->palette().color(QPalette::Window) : QColor(Qt::white);
}

Qt::PenCapStyle CapOf(LONG lineEnd) {
  switch (lineEnd) {
    case LINEEND_ROUND: return Qt::RoundCap;
    case LINEEND_SQUARE: return Qt::SquareCap;
    default: return Qt::FlatCap;
  }
}

// A box sure to hold text drawn from a baseline: no glyph reaches more than
// a line's height beyond the font's ascent and descent or left of the start,
// and the text runs at most to the window's right edge.
QRectF TextBounds(const PmPresSpace& ps, QPointF baseline) {
  const QFontMetrics fm = ps.painter->fontMetrics();
  const qreal reach = fm.height();
  const qreal left = baseline.x() - reach;
  const qreal right = std::max<qreal>(left, ps.painter->device()->width());
  return QRectF(QPointF(left, baseline.y() - fm.ascent() - reach),
                QPointF(right, baseline.y() + fm.descent() + reach));
}
std::string ColourKey(const QColor& c) { return std::to_string(c.rgba()); }

// A shape's key names it apart from where it stands: sizes, and where its
// reference point lies within a pixel.
std::string ShapeKey(const char* kind, const QPointF& at, double rx, double ry) {
  char key[96];
  std::snprintf(key, sizeof key, "%s %.3f %.3f %.3f %.3f", kind, at.x() - std::floor(at.x()),
                at.y() - std::floor(at.y()), rx, ry);
  return key;
}

std::string StrokeKey(const QPainterPath& path, const QPen& pen) {
  const QPointF base = path.boundingRect().topLeft();
  std::string key = ShapeKey("stroke", base, pen.widthF(), pen.capStyle()) + ' ' + ColourKey(pen.color());
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    char part[64];
    std::snprintf(part, sizeof part, " %d:%.3f,%.3f", int(e.type), e.x - base.x(), e.y - base.y());
    key += part;
  }
  return key;
}

}  // namespace

QPointF PixelCentre(const PmPresSpace& ps, const POINTL& p) {
  return QRectF(ToQtRect(ps.height, p.x, p.y, 1, 1)).center();
}

QPointF Baseline(const PmPresSpace& ps, const POINTL& p) {
  // A zero-height rectangle at row y lies on the lower edge of that row,
  // which is where Qt puts a baseline.
  return QPointF(ToQtRect(ps.height, p.x, p.y, 0, 0).topLeft());
}

QColor ForegroundColour(const PmPresSpace&, LONG colour) {
  return colour == CLR_DEFAULT || colour == CLR_NEUTRAL ? QColor(Qt::black) : IndexColour(colour);
}

QColor BackgroundColour(const PmPresSpace& ps, LONG colour) {
  return colour == CLR_DEFAULT || colour == CLR_BACKGROUND ? WindowBackground(ps) : IndexColour(colour);
}

bool MeetsClip(const PmPresSpace& ps, const QRectF& r) { return ps.clip.intersects(r.toAlignedRect()); }

PmBitmap* ValidBitmap(HBITMAP bitmap) {
  auto it = Bitmaps().find(bitmap);
  return it == Bitmaps().end() ? nullptr : it->second.get();
}

HBITMAP RegisterBitmap(std::unique_ptr<PmBitmap> bitmap) {
  HBITMAP handle = bitmap.get();
  Bitmaps().emplace(handle, std::move(bitmap));
  return handle;
}

BOOL GpiErase(HPS hps) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return FALSE;
  if (ps->painter) {
    QWidget* w = PmWidget(ps->hwnd);
    if (w) ps->painter->fillRect(w->rect(), WindowBackground(*ps));
  }
  return TRUE;
}

template <LONG PmPresSpace::*Field>
BOOL SetAttribute(HPS hps, LONG value) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return FALSE;
  ps->*Field = value;
  return TRUE;
}

BOOL GpiSetColor(HPS hps, LONG colour) { return SetAttribute<&PmPresSpace::colour>(hps, colour); }
BOOL GpiSetBackColor(HPS hps, LONG colour) { return SetAttribute<&PmPresSpace::backColour>(hps, colour); }
BOOL GpiSetBackMix(HPS hps, LONG mix) { return SetAttribute<&PmPresSpace::backMix>(hps, mix); }
BOOL GpiSetPattern(HPS hps, LONG pattern) { return SetAttribute<&PmPresSpace::pattern>(hps, pattern); }
BOOL GpiSetLineWidthGeom(HPS hps, LONG width) { return SetAttribute<&PmPresSpace::lineWidthGeom>(hps, width); }
BOOL GpiSetLineEnd(HPS hps, LONG lineEnd) { return SetAttribute<&PmPresSpace::lineEnd>(hps, lineEnd); }

BOOL GpiMove(HPS hps, const POINTL* point) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !point) return FALSE;
  ps->current = *point;
  if (ps->inPath) ps->path.moveTo(PixelCentre(*ps, *point));
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* point) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !point) return GPI_ERROR;
  if (ps->inPath) {
    ps->path.lineTo(PixelCentre(*ps, *point));
  } else if (ps->painter) {
    ps->painter->setPen(QPen(ForegroundColour(*ps, ps->colour), 1));
    ps->painter->drawLine(PixelCentre(*ps, ps->current), PixelCentre(*ps, *point));
  }
  ps->current = *point;
  return GPI_OK;
}

BOOL GpiBeginPath(HPS hps, LONG) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return FALSE;
  ps->inPath = true;
  ps->path = QPainterPath();
  ps->path.moveTo(PixelCentre(*ps, ps->current));
  return TRUE;
}

BOOL GpiEndPath(HPS hps) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return FALSE;
  ps->inPath = false;
  return TRUE;
}

LONG GpiStrokePath(HPS hps, LONG, ULONG) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return GPI_ERROR;
  // Round joins and caps reach at most half the width past the path; one
  // more pixel for the antialiased edge.
  const qreal reach = ps->lineWidthGeom + 1;
  const QRectF bounds = ps->path.boundingRect().adjusted(-reach, -reach, reach, reach);
  if (ps->painter && MeetsClip(*ps, bounds)) {
    QPen pen(ForegroundColour(*ps, ps->colour), ps->lineWidthGeom);
    pen.setCapStyle(CapOf(ps->lineEnd));
    pen.setJoinStyle(Qt::RoundJoin);
    const QPainterPath path = ps->path;
    DrawShape(*ps->painter, StrokeKey(path, pen), bounds, false, QPainter::CompositionMode_SourceOver,
              [&](QPainter& p) { p.strokePath(path, pen); });
  }
  ps->path = QPainterPath();  // a path is used up by drawing it
  return GPI_OK;
}

BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* params) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !params) return FALSE;
  ps->arc = *params;
  return TRUE;
}

LONG GpiFullArc(HPS hps, ULONG control, FIXED multiplier) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return GPI_ERROR;
  QPainter* p = ps->painter.get();
  if (!p) return GPI_OK;
  const double scale = multiplier / 65536.0;
  const QPointF centre = PixelCentre(*ps, ps->current);
  const double rx = std::abs(ps->arc.lP) * scale;
  const double ry = std::abs(ps->arc.lQ) * scale;
  // The outline is one pixel wide and straddles the ellipse.
  if (!MeetsClip(*ps, QRectF(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, 2 * ry + 2))) return GPI_OK;
  const QRectF bounds(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, 2 * ry + 2);
  const std::string shape = ShapeKey("arc", centre, rx, ry);
  if (control & DRO_FILL) {
    // The pattern's background pixels mix with what lies beneath.
    if (ps->pattern != PATSYM_SOLID && ps->pattern != PATSYM_DEFAULT && ps->backMix != BM_LEAVEALONE) {
      const QColor back = BackgroundColour(*ps, ps->backColour);
      const auto mode = ps->backMix == BM_OR ? QPainter::RasterOp_SourceOrDestination
                                              : QPainter::CompositionMode_SourceOver;
      DrawShape(*p, shape + " back " + ColourKey(back), bounds, false, mode, [&](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setPen(Qt::NoPen);
        q.setBrush(back);
        q.drawEllipse(centre, rx, ry);
      });
    }
    const bool dotted = ps->pattern == PATSYM_DENSE7;
    const bool aliased = ps->pattern != PATSYM_SOLID && ps->pattern != PATSYM_DEFAULT;
    const QBrush brush(ForegroundColour(*ps, ps->colour), dotted ? Qt::Dense7Pattern : Qt::SolidPattern);
    DrawShape(*p, shape + " fill " + ColourKey(brush.color()) + (dotted ? " dense7" : "") + (aliased ? " aliased" : ""),
              bounds, dotted, QPainter::CompositionMode_SourceOver, [&](QPainter& q) {
                if (aliased) q.setRenderHint(QPainter::Antialiasing, false);
                q.setPen(Qt::NoPen);
                q.setBrush(brush);
                q.drawEllipse(centre, rx, ry);
              });
  }
  if (control & DRO_OUTLINE) {
    const QColor colour = ForegroundColour(*ps, ps->colour);
    DrawShape(*p, shape + " outline " + ColourKey(colour), bounds, false, QPainter::CompositionMode_SourceOver,
              [&](QPainter& q) {
                q.setRenderHint(QPainter::Antialiasing, true);
                q.setBrush(Qt::NoBrush);
                q.setPen(QPen(colour, 1));
                q.drawEllipse(centre, rx, ry);
              });
  }
  return GPI_OK;
}

LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCSZ text) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !point || !text || count < 0) return GPI_ERROR;
  if (!ps->painter) return GPI_OK;
  const QPointF baseline = Baseline(*ps, *point);
  // Shaping is the dear part of drawing text: text that cannot reach the
  // area being painted is neither converted nor shaped.
  if (MeetsClip(*ps, TextBounds(*ps, baseline))) {
    ps->painter->setPen(ForegroundColour(*ps, ps->colour));
    ps->painter->drawText(baseline, QString::fromUtf8(text, count));
  }
  return GPI_OK;
}

HBITMAP GpiLoadBitmap(HPS, HMODULE resources, ULONG id, LONG width, LONG height) {
  for (const PictureResource& r : ModuleOf(resources).bitmaps) {
    if (r.id != id) continue;
    QImage image(QString::fromUtf8(r.path));
    if (image.isNull()) return NULLHANDLE;
    if (width > 0 && height > 0) image = image.scaled(width, height);
    auto bitmap = std::make_unique<PmBitmap>();
    // Converted once, so that every paint is a plain copy.
    bitmap->pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    return RegisterBitmap(std::move(bitmap));
  }
  return NULLHANDLE;
}

BOOL GpiDeleteBitmap(HBITMAP bitmap) { return Bitmaps().erase(bitmap) ? TRUE : FALSE; }

BOOL WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL* source, const POINTL* destination, LONG, LONG,
                   ULONG) {
  PmPresSpace* ps = ValidPs(hps);
  PmBitmap* bm = ValidBitmap(bitmap);
  if (!ps || !bm || !destination) return FALSE;
  if (!ps->painter) return TRUE;
  const int bmHeight = bm->pixmap.height();
  QRect src = bm->pixmap.rect();
  if (source) src = ToQtRect(bmHeight, *source);
  const QRect dst = ToQtRect(ps->height, destination->x, destination->y, src.width(), src.height());
  ps->painter->drawPixmap(dst.topLeft(), bm->pixmap, src);
  return TRUE;
}
