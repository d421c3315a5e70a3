// SPDX-License-Identifier: GPL-3.0-or-later
// Qt stays inside the readers: their users do not see it.
#include <QString>
