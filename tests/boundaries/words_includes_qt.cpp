// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the word code builds without Qt.
#include <QString>
