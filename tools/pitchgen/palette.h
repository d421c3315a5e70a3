// SPDX-License-Identifier: GPL-3.0-or-later
// Reduces a full-colour picture to 256 colours of its own palette.
#pragma once

#include "rle8.h"

#include <QImage>

// Median cut on the picture's colours, refined by k-means, then every
// pixel takes its nearest palette colour (no dithering: flat areas stay
// flat, which keeps the run-length encoding short).
IndexedPicture QuantisePicture(const QImage& picture);
