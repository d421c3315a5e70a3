// Splitting CSV text into rows of cells, with RFC 4180 quoting, and finding
// the separator a spreadsheet chose.
#pragma once

#include "note.h"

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
};

// Comma or semicolon: the one found outside quotes in more of the first
// rows; semicolon on a tie, since German spreadsheets write it and texts
// hold commas more often.
char DetectCsvSeparator(std::string_view text);

// Rows end at CR LF, LF or a lone CR, except inside quotes. A quoted cell
// may hold separators, line breaks and doubled quotes; text after its
// closing quote is kept as it stands. `firstLine` is the line number the
// text starts on. An empty line gives a row of one empty cell.
CsvTable ParseCsv(std::string_view text, char separator, int firstLine = 1);

// Whether a cell has to be quoted to be read back as it is.
bool CsvNeedsQuotes(std::string_view cell, char separator);

// A row as CSV text with CR LF, each cell quoted where needed.
std::string CsvLine(const std::vector<std::string>& cells, char separator);
