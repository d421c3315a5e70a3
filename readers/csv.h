// SPDX-License-Identifier: GPL-3.0-or-later
// CSV sources: rows of cells with RFC 4180 quoting, the separator a
// spreadsheet chose, and the rows as entries.
#pragma once

#include "sourcelist.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CsvRow {
  int line = 0;  // where the row starts
  std::vector<std::string> cells;
};

struct CsvTable {
  std::vector<CsvRow> rows;
  std::optional<Note> failure;  // a quote that is never closed
  std::size_t end = 0;          // where parsing stopped in the text
  int endLine = 0;              // and the line it stopped on
};

// Rows end at CR LF, LF or a lone CR, except inside quotes. A quote opens a
// quoted cell only at the cell's start (after blanks); elsewhere it is text.
// A quoted cell may hold separators, line breaks and doubled quotes; text
// after its closing quote is kept as it stands. `firstLine` is the line
// number the text starts on. An empty line gives a row of one empty cell.
// Parsing stops after `maxRows` rows.
CsvTable ParseCsv(std::string_view text, char separator, int firstLine = 1,
                  std::size_t maxRows = std::numeric_limits<std::size_t>::max());

// Tab, semicolon or comma, as the parser splits the first rows: the one
// that gives every row two or three cells (word, answer and a prompt),
// else the one that splits more rows, and on a tie into more cells. Of two
// that do equally well, tab before semicolon before comma: German lists
// write commas inside their words ("Hund, der, -e;dog").
char DetectCsvSeparator(std::string_view text);

// Whether a cell has to be quoted to be read back as it is.
bool CsvNeedsQuotes(std::string_view cell, char separator);

// A row as CSV text with CR LF, each cell quoted where needed.
std::string CsvLine(const std::vector<std::string>& cells, char separator);

// A CSV source as entries. A header row is taken for what it names;
// `languages` chooses among the languages a header names. With a `limit`,
// only the entries up to the limit-th that the game's table takes are kept;
// the rest are counted in `beyond`.
SourceList ReadCsvSource(std::string_view bytes, const LanguageChoice& languages = {},
                         std::size_t limit = ALL_ENTRIES, HeaderRow headerRow = HeaderRow::Guess);
