// SPDX-License-Identifier: GPL-3.0-or-later
// Texts with accented capitals and descenders in the question dialog, at
// the scale factor this run was started with (the tests run at several):
// every glyph is drawn whole inside its control.
#include "appfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace {

class InkTest : public AppFixture {};

const QString TALL = QStringLiteral("ÄÖÜÉÅ Çgjpy");
constexpr int INK = 48;  // a pixel this far from the background is ink

struct Rows {
  int first = -1;
  int last = -1;
  int count() const { return first < 0 ? 0 : last - first + 1; }
};

// The rows of `with` that differ from `without`, the same control drawn
// without its text.
Rows InkRows(const QImage& with, const QImage& without) {
  Rows rows;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
      if (qAbs(qGray(a) - qGray(b)) >= INK) {
        if (rows.first < 0) rows.first = y;
        rows.last = y;
        break;
      }
    }
  }
  return rows;
}

// The rows the text's ink takes when nothing cuts it, in device pixels.
int FreeInkRows(const QString& text, const QFont& font, qreal ratio) {
  const QFontMetricsF fm(font);
  const QSize size(int(fm.horizontalAdvance(text)) + 20, int(fm.height() * 3));
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(10, fm.height() + fm.ascent()), text);
  painter.end();
  QImage blank(image.size(), image.format());
  blank.fill(Qt::white);
  return InkRows(image, blank).count();
}

// Draws the control with and without the text; its ink must be whole (as
// many rows as when drawn freely, less one for where a smoothed edge falls)
// and clear of the control's edges.
void ExpectWholeInk(QWidget* control, const std::function<void(const QString&)>& setText) {
  setText(QString());
  const QImage without = control->grab().toImage();
  setText(TALL);
  const QImage with = control->grab().toImage();
  const Rows rows = InkRows(with, without);
  const int free = FreeInkRows(TALL, control->font(), with.devicePixelRatio());
  SCOPED_TRACE(control->metaObject()->className());
  EXPECT_GE(rows.count(), free - 1) << "rows " << rows.first << ".." << rows.last << " of " << with.height();
  EXPECT_GT(rows.first, 0);
  EXPECT_LT(rows.last, with.height() - 1);
}

TEST_F(InkTest, AccentsAndDescendersAreWholeInTheQuestionDialog) {
  // Catches the dots of Ä, the ring of Å or the tail of g cut off by a
  // control one font height tall, at this run's scale, with the default
  // font and with a larger one.
  Load(WriteTempFile("tall.dta", "Übersetze ins Englische:|das Haus#house\r\n"));
  const QFont standard = QApplication::font();
  for (qreal points : {standard.pointSizeF(), standard.pointSizeF() * 1.6}) {
    SCOPED_TRACE(points);
    QFont font = standard;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    bool checked = false;
    ModalScript script;
    script.Then([&checked](ModalInfo& info) -> std::optional<ULONG> {
      auto* answer = qobject_cast<QLineEdit*>(Control(info, IDC_ANSWER));
      auto* ok = qobject_cast<QAbstractButton*>(Control(info, DID_OK));
      if (!answer || !ok) return DID_CANCEL;
      ok->setFocus();  // no text cursor in the entry field
      for (ULONG id : {ULONG(IDC_PROMPT), ULONG(IDC_WORD)}) {
        auto* label = qobject_cast<QLabel*>(Control(info, id));
        ExpectWholeInk(label, [label](const QString& s) { label->setText(s); });
      }
      ExpectWholeInk(answer, [answer](const QString& s) { answer->setText(s); });
      for (ULONG id : {ULONG(DID_OK), ULONG(DID_CANCEL)}) {
        auto* button = qobject_cast<QAbstractButton*>(Control(info, id));
        ExpectWholeInk(button, [button](const QString& s) { button->setText(s); });
      }
      checked = true;
      return DID_CANCEL;
    });
    // Cancelling asks whether to stop, and the match ends.
    script.Then([](ModalInfo&) -> std::optional<ULONG> { return MBID_YES; });
    script.Then([](ModalInfo&) -> std::optional<ULONG> { return MBID_OK; });
    Command(IDM_PLAY);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(script.done());
  }
  QApplication::setFont(standard);
}

}  // namespace
