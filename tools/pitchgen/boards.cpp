// SPDX-License-Identifier: GPL-3.0-or-later
// The advertising boards along the far touchline.
#include "scene.h"
#include "view.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double BOARD_HEIGHT = 7;
constexpr double PANEL_WIDTH = 31;

enum class Mark { Bar, DiscAndBar, Chevron };

struct Panel {
  QRgb ground;
  QRgb ink;
  Mark mark;
};

const Panel PANELS[] = {
    {0xf2f1ea, 0xc7352b, Mark::Bar},        {0x25509e, 0xf2f1ea, Mark::DiscAndBar},
    {0xf0c229, 0x1d2a44, Mark::Chevron},    {0xc7352b, 0xf2f1ea, Mark::Bar},
    {0x1f5a3a, 0xf0c229, Mark::DiscAndBar}, {0xf2f1ea, 0x25509e, Mark::Chevron},
};

}  // namespace

// Board panels of plain colours with simple marks: bars, a disc, a chevron.
void DrawBoards(QPainter& p) {
  const double bottom = std::floor(view::RowOf(view::FAR_BOARDS_Y));
  const double top = bottom + BOARD_HEIGHT;
  p.setPen(Qt::NoPen);
  for (int i = 0; i * PANEL_WIDTH < view::WIDTH; ++i) {
    const Panel& panel = PANELS[i % std::size(PANELS)];
    QRectF r(i * PANEL_WIDTH, bottom, PANEL_WIDTH, BOARD_HEIGHT);
    p.setBrush(QColor(panel.ground));
    p.drawRect(r);
    p.setBrush(QColor(panel.ink));
    double mid = bottom + BOARD_HEIGHT / 2;
    switch (panel.mark) {
      case Mark::Bar: p.drawRect(QRectF(r.left() + 6, mid - 1, PANEL_WIDTH - 12, 2)); break;
      case Mark::DiscAndBar:
        p.drawEllipse(QPointF(r.left() + 9, mid), 2.2, 2.2);
        p.drawRect(QRectF(r.left() + 14, mid - 1, 11, 2));
        break;
      case Mark::Chevron: {
        QPolygonF chevron;
        chevron << QPointF(r.left() + 8, mid - 2.5) << QPointF(r.left() + 15.5, mid + 2.5)
                << QPointF(r.left() + 23, mid - 2.5) << QPointF(r.left() + 19, mid - 2.5)
                << QPointF(r.left() + 15.5, mid) << QPointF(r.left() + 12, mid - 2.5);
        p.drawPolygon(chevron);
      }
    }
  }
  // A dark seam along the top edge and a shadow on the grass beneath.
  p.setBrush(QColor(0x2b2f33));
  p.drawRect(QRectF(0, top - 1, view::WIDTH, 1));
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRect(QRectF(0, bottom - 1, view::WIDTH, 1));
}
