// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: only the layer knows Qt's window classes.
#include <QtWidgets/QWidget>
