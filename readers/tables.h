// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated sources as entries, including the plain-text exports of
// flash-card programs with their leading "#key:value" settings. A header
// row is taken for what it names; `languages` chooses among the languages a
// header names. With a `limit`, only the entries up to the limit-th that
// the game's table takes are kept; the rest are counted in `beyond`.
#pragma once

#include "sourcelist.h"

#include <string_view>

SourceList ReadTabSource(std::string_view bytes, const LanguageChoice& languages = {},
                         std::size_t limit = ALL_ENTRIES, HeaderRow headerRow = HeaderRow::Guess);
