// SPDX-License-Identifier: GPL-3.0-or-later
// Word files as people write them by hand, as entries to write again the
// way the game reads them.
#pragma once

#include "sourcelist.h"

#include <string_view>

// Lines "prompt|word#answer" ending in CR LF, LF or a lone CR, in UTF-8
// (with or without a byte order mark), code page 850 or Windows-1252. A
// line that is no such record is reported and left out; blank lines are
// skipped. An empty prompt is no prompt of the entry's own. With a `limit`,
// once the list holds that many entries the game's table takes, every
// later line with text is only counted in `beyond`.
SourceList ReadWordFileSource(std::string_view bytes, std::size_t limit = ALL_ENTRIES);
