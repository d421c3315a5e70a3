// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a presentation space: colours, lines and paths, arcs and text,
// in client pixels with the origin at the lower left (bitmaps: bitmap.cpp).
#include "presspace.h"

#include "shapecache.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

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
  QWidget* w = WidgetOf(ps.hwnd);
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
// two line heights above or below it (the ascent and the descent are each
// at most one) or one left of the start, and the text runs at most to the
// window's right edge.
QRectF TextBounds(PmPresSpace& ps, QPointF baseline) {
  if (ps.lineHeight < 0) ps.lineHeight = ps.painter->fontMetrics().height();
  const qreal reach = 2 * ps.lineHeight;
  const qreal left = baseline.x() - ps.lineHeight;
  const qreal right = std::max<qreal>(left, ps.width);
  return QRectF(QPointF(left, baseline.y() - reach), QPointF(right, baseline.y() + reach));
}

enum class Shape { Stroke = 1, ArcBack, Arc };

// The start of a shape's key: its kind, and where its reference point lies
// within a pixel.
ShapeKey KeyOf(Shape kind, const QPointF& at) {
  ShapeKey key;
  key.Add(double(kind));
  key.Add(at.x() - std::floor(at.x()));
  key.Add(at.y() - std::floor(at.y()));
  return key;
}

ShapeKey ArcKey(Shape kind, const QPointF& centre, double rx, double ry, const QColor& colour) {
  ShapeKey key = KeyOf(kind, centre);
  key.Add(rx);
  key.Add(ry);
  key.Add(colour.rgba());
  return key;
}

QRectF PathBounds(const std::vector<PmPresSpace::PathPoint>& path) {
  if (path.empty()) return QRectF();
  qreal left = path[0].at.x(), right = left, top = path[0].at.y(), bottom = top;
  for (const auto& p : path) {
    left = std::min(left, p.at.x());
    right = std::max(right, p.at.x());
    top = std::min(top, p.at.y());
    bottom = std::max(bottom, p.at.y());
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

ShapeKey StrokeKey(const std::vector<PmPresSpace::PathPoint>& path, const QRectF& bounds, LONG width,
                   Qt::PenCapStyle cap, QRgb colour) {
  const QPointF base = bounds.topLeft();
  ShapeKey key = KeyOf(Shape::Stroke, base);
  key.Add(width);
  key.Add(cap);
  key.Add(colour);
  for (const auto& p : path) {
    key.Add(p.move);
    key.Add(p.at.x() - base.x());
    key.Add(p.at.y() - base.y());
  }
  return key;
}

QPainterPath PainterPath(const std::vector<PmPresSpace::PathPoint>& path) {
  QPainterPath out;
  for (const auto& p : path) {
    if (p.move)
      out.moveTo(p.at);
    else
      out.lineTo(p.at);
  }
  return out;
}

// Adds a point to the path; a move after a move replaces it, as no line
// was drawn from the first.
void AddToPath(PmPresSpace& ps, const QPointF& at, bool move) {
  if (move && !ps.path.empty() && ps.path.back().move)
    ps.path.back().at = at;
  else
    ps.path.push_back({at, move});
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

bool MeetsClip(const PmPresSpace& ps, const QRectF& r) {
  // The clip's edges lie between pixels, so overlapping its bounds is
  // overlapping a pixel of them; only an area of several rectangles needs
  // the closer look.
  if (!ps.clipBounds.intersects(r)) return false;
  return ps.clip.rectCount() == 1 || ps.clip.intersects(r.toAlignedRect());
}

BOOL GpiErase(HPS hps) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps) return FALSE;
  if (ps->painter) {
    QWidget* w = WidgetOf(ps->hwnd);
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
BOOL GpiSetLineWidthGeom(HPS hps, LONG width) {
  return SetAttribute<&PmPresSpace::lineWidthGeom>(hps, width);
}
BOOL GpiSetLineEnd(HPS hps, LONG lineEnd) { return SetAttribute<&PmPresSpace::lineEnd>(hps, lineEnd); }

BOOL GpiMove(HPS hps, const POINTL* point) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !point) return FALSE;
  ps->current = *point;
  if (ps->inPath) AddToPath(*ps, PixelCentre(*ps, *point), true);
  return TRUE;
}

LONG GpiLine(HPS hps, const POINTL* point) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !point) return GPI_ERROR;
  if (ps->inPath) {
    AddToPath(*ps, PixelCentre(*ps, *point), false);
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
  ps->path.clear();
  AddToPath(*ps, PixelCentre(*ps, ps->current), true);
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
  const QRectF line = PathBounds(ps->path);
  const QRectF bounds = line.adjusted(-reach, -reach, reach, reach);
  if (ps->painter && !ps->path.empty() && MeetsClip(*ps, bounds)) {
    const QColor colour = ForegroundColour(*ps, ps->colour);
    const Qt::PenCapStyle cap = CapOf(ps->lineEnd);
    const LONG width = ps->lineWidthGeom;
    const auto& path = ps->path;
    DrawShape(*ps->painter, StrokeKey(path, line, width, cap, colour.rgba()), bounds, false,
              QPainter::CompositionMode_SourceOver, [&](QPainter& p) {
                QPen pen(colour, width);
                pen.setCapStyle(cap);
                pen.setJoinStyle(Qt::RoundJoin);
                // Wide lines are smoothed; fills, copies and thin lines stay
                // on the pixel grid, as the window system drew them.
                p.setRenderHint(QPainter::Antialiasing, true);
                p.strokePath(PainterPath(path), pen);
              });
  }
  ps->path.clear();  // a path is used up by drawing it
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
  const QRectF bounds(centre.x() - rx - 1, centre.y() - ry - 1, 2 * rx + 2, 2 * ry + 2);
  if (!MeetsClip(*ps, bounds)) return GPI_OK;
  const QColor fore = ForegroundColour(*ps, ps->colour);
  const QColor back = BackgroundColour(*ps, ps->backColour);
  const bool fill = control & DRO_FILL;
  const bool patterned = fill && ps->pattern != PATSYM_SOLID && ps->pattern != PATSYM_DEFAULT;
  const bool dotted = patterned && ps->pattern == PATSYM_DENSE7;
  // A pattern's background pixels mix with what lies beneath. OR with
  // white gives white whatever lies there, so only another colour needs
  // the screen's pixels; every other step can be drawn once and kept.
  const bool backFill = patterned && ps->backMix != BM_LEAVEALONE;
  const bool orBeneath = backFill && ps->backMix == BM_OR && back.rgb() != qRgb(255, 255, 255);
  const auto ellipse = [&](QPainter& q, const QPen& pen, const QBrush& brush, bool antialiased) {
    q.setRenderHint(QPainter::Antialiasing, antialiased);
    q.setPen(pen);
    q.setBrush(brush);
    q.drawEllipse(centre, rx, ry);
  };
  if (orBeneath) {
    DrawShape(*p, ArcKey(Shape::ArcBack, centre, rx, ry, back), bounds, false,
              QPainter::RasterOp_SourceOrDestination,
              [&](QPainter& q) { ellipse(q, Qt::NoPen, back, false); });
  }
  ShapeKey key = ArcKey(Shape::Arc, centre, rx, ry, fore);
  key.Add(control);
  key.Add(patterned ? ps->pattern : 0);
  key.Add(backFill && !orBeneath ? back.rgba() : 0);
  DrawShape(*p, key, bounds, dotted, QPainter::CompositionMode_SourceOver, [&](QPainter& q) {
    if (backFill && !orBeneath) ellipse(q, Qt::NoPen, back, false);
    if (fill) ellipse(q, Qt::NoPen, QBrush(fore, dotted ? Qt::Dense7Pattern : Qt::SolidPattern), !patterned);
    if (control & DRO_OUTLINE) ellipse(q, QPen(fore, 1), Qt::NoBrush, true);
  });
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

BOOL GpiQueryTextBox(HPS hps, LONG count, PCSZ text, LONG points, POINTL* box) {
  PmPresSpace* ps = ValidPs(hps);
  if (!ps || !text || count < 0 || points < 0 || points > TXTBOX_COUNT || (points > 0 && !box)) return FALSE;
  // A space that draws nothing measures in the window's font, as its paint
  // would draw.
  QWidget* widget = WidgetOf(ps->hwnd);
  const QFont font = ps->painter ? ps->painter->font() : widget ? widget->font() : QFont();
  const QFontMetricsF metrics(font);
  const LONG width = LONG(std::ceil(metrics.horizontalAdvance(QString::fromUtf8(text, count))));
  const LONG ascent = LONG(std::ceil(metrics.ascent()));
  const LONG descent = LONG(std::ceil(metrics.descent()));
  const POINTL corners[TXTBOX_COUNT] = {
      {0, ascent}, {0, -descent}, {width, ascent}, {width, -descent}, {width, 0}};
  std::copy(corners, corners + points, box);
  return TRUE;
}
