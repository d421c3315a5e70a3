// SPDX-License-Identifier: GPL-3.0-or-later
// The classic window icon: 32 by 32 pixels in at most 16 colours.
#pragma once

#include <QImage>

QImage ClassicIcon();
