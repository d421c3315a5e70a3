// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the picture tests: reading committed files and
// judging colours.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>

inline QString ResourcePath(const char* name) { return QString(ZEBROLIN_RESOURCES) + name; }

inline QByteArray ReadResource(const char* name) {
  QFile f(ResourcePath(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Relative luminance as used for contrast ratios: 0 black, 1 white.
inline double Luminance(QRgb c) {
  auto linear = [](int v) {
    double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// Contrast of black text on this colour, from 1 (none) to 21.
inline double ContrastWithBlack(QRgb c) { return (Luminance(c) + 0.05) / 0.05; }
