// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the layer: a fast path for 8-bit run-length BMP files, the form of
// the program's large pictures.
#pragma once

#include <QByteArrayView>
#include <QImage>

// The picture in 32-bit pixels, exactly as Qt's reader gives it once
// converted; null for anything but a well-formed 8-bit run-length BMP whose
// runs set every pixel once, which Qt's reader is left to read. Qt reads
// such a file a byte at a time through its device, a millisecond of the
// program's start for the pitch; this reads it where it lies.
QImage ReadRunLengthBmp(QByteArrayView file);
