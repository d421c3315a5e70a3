// SPDX-License-Identifier: GPL-3.0-or-later
// CSV text: rows of cells with RFC 4180 quoting, and the separator a
// spreadsheet chose.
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

// Comma or semicolon: the one that splits more of the first rows as the
// parser splits them, and on a tie into more cells; semicolon on a full
// tie, since German spreadsheets write it and texts hold commas more often.
char DetectCsvSeparator(std::string_view text);

// Whether a cell has to be quoted to be read back as it is.
bool CsvNeedsQuotes(std::string_view cell, char separator);

// A row as CSV text with CR LF, each cell quoted where needed.
std::string CsvLine(const std::vector<std::string>& cells, char separator);
