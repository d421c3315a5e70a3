// SPDX-License-Identifier: GPL-3.0-or-later
// The icon's design written out as an SVG document.
#pragma once

#include <QByteArray>

QByteArray IconSvg();
