// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the shell, too, leaves Qt's windows to the layer.
#include <QtWidgets/QWidget>
