// SPDX-License-Identifier: GPL-3.0-or-later
// Looking at the client window as the screen shows it, in the program's
// lower-left pixels, next to the pitch picture it is drawn over.
#pragma once

#include "pm.h"

#include <QImage>
#include <QString>

// The client window's pixels, addressed from the lower left.
struct View {
  QImage image;
  QRgb At(LONG x, LONG y) const { return image.pixel(x, image.height() - 1 - y); }
  LONG width() const { return image.width(); }
  LONG height() const { return image.height(); }
};

// What the paints so far left on the screen.
View Shown(HWND client);
// A fresh paint of the whole window in the current state, off the screen.
View Repainted(HWND client);

// The pitch picture's pixel under a client pixel; the picture lies at
// (20, 20).
constexpr LONG PITCH_X = 20;
constexpr LONG PITCH_Y = 20;
QRgb PitchAt(LONG x, LONG y);

// Where the scores stand: baseline starts of the two labels.
constexpr POINTL COMPUTER_LABEL{40, 55};
constexpr POINTL PLAYER_LABEL{350, 55};
// A box around a label's text and the pitch beside it, lower-left based.
RECTL LabelBox(POINTL at);

// The view with text drawn over the bare pitch inside box: black, in the
// client window's font, its baseline starting at `at`, as a label should
// look.
View WithLabel(const View& view, HWND client, const RECTL& box, POINTL at, const QString& text);

// Checks that a label reads exactly `text`: its box shows that text in
// black over the bare pitch, and nothing else.
void ExpectLabel(const View& view, HWND client, POINTL at, const char* text);

// Checks that the group stands with its first figure's foot at (x, y): the
// red figure 7 pixels wide around column x, the blue one around x + 70,
// both reaching 3 pixels past their ends, and the ball of radius 5 centred
// at (x + 35, y + 2), white with sparse black dots inside.
void ExpectGroupAt(const View& view, LONG x, LONG y);

// Pixels inside box where two views differ.
int Differences(const View& a, const View& b, const RECTL& box);
// Pixels inside box darker than half grey, as glyphs of black text are.
int DarkPixels(const View& view, const RECTL& box);
