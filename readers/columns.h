// SPDX-License-Identifier: GPL-3.0-or-later
// Which column of a CSV or tab-separated source holds which field, read
// from a header row, and the rows of such a table as entries.
#pragma once

#include "csv.h"
#include "sourcelist.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Column names as a header row or a flash-card export's settings give
// them: one cell a column.
using ColumnNames = std::vector<std::string>;

// Adds the rows as entries, every cell trimmed of blanks; blank rows are
// skipped. A first row that names the columns is the header and no entry:
// field names (Wort, Antwort, Aufgabe, Front, Back, …) say which column is
// which, and two languages (Deutsch;Englisch) give the word and the answer
// in their order, or as `languages` chooses, and the prompt that asks for
// the answer's language. Unknown columns of a header are left out with a
// remark. Without a header, the columns are word, answer and prompt.
// A first row of one-word names that gives no field is an entry, with a
// remark naming it. `headerRow` overrides the guess: Header skips the first
// row as a header even when its names give no field (the columns are then
// word, answer and prompt), Entry reads it as an entry whatever it names.
// `declared`, when given, names the columns instead of a header row.
void AddTableRows(const std::vector<CsvRow>& rows, const std::optional<ColumnNames>& declared,
                  const LanguageChoice& languages, HeaderRow headerRow, SourceList& out);

// What is done to each parsed row before it is read as an entry.
using RowPreparation = std::function<void(CsvRow&)>;

// The rows of `text`, from `line` on, as entries. With a limit, the rows are
// read only up to the entry that brings the list to `limit` entries the
// game's table takes (twice as many rows each time, so that all the tries
// together cost at most twice the last), and every later row with text is
// only counted as an entry in `beyond`. A quote never closed fails the
// list wherever it stands.
void ReadTableRows(std::string_view text, char separator, int line, const RowPreparation& prepare,
                   const std::optional<ColumnNames>& declared, const LanguageChoice& languages,
                   HeaderRow headerRow, std::size_t limit, SourceList& out);
