// SPDX-License-Identifier: GPL-3.0-or-later
// The least any Qt Widgets program with a window pays: a fixed-size main
// window with a three-menu bar and a 430 x 300 picture. The start-up
// benchmark measures Zebrolin against it.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* bar = new QMenuBar;
  bar->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Laden"));
  bar->addMenu(QStringLiteral("&Optionen"))->addAction(QStringLiteral("&Zufall"));
  bar->addMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("&Über"));
  layout->setMenuBar(bar);
  QPixmap picture(430, 300);
  picture.fill(Qt::darkGreen);
  auto* label = new QLabel;
  label->setPixmap(picture);
  layout->addWidget(label);
  window.show();
  return app.exec();
}
