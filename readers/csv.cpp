// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows and cells, quoting after RFC 4180.
#include "csv.h"

#include <algorithm>

namespace {

constexpr std::size_t ROWS_FOR_DETECTION = 20;
// Where a quoted cell's plain run of text ends.
constexpr std::string_view QUOTED_STOPS = "\"\r\n";

}  // namespace

CsvTable ParseCsv(std::string_view text, char separator, int firstLine, std::size_t maxRows) {
  CsvTable table;
  int line = firstLine;
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Consumes the line break at i, if there is one, and counts it.
  const auto lineBreak = [&]() -> bool {
    if (i >= n || (text[i] != '\n' && text[i] != '\r')) return false;
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
    return true;
  };
  while (i < n && table.rows.size() < maxRows) {
    CsvRow row;
    row.line = line;
    for (;;) {
      std::string cell;
      // Blanks before an opening quote are dropped with the cell's other
      // blanks anyway; some writers put one after each separator.
      std::size_t quote = i;
      while (quote < n && (text[quote] == ' ' || text[quote] == '\t') && text[quote] != separator) ++quote;
      if (quote < n && text[quote] == '"') i = quote;
      if (i < n && text[i] == '"') {
        const int quoteLine = line;
        ++i;
        for (;;) {
          if (i >= n) {
            table.failure = Note{quoteLine, "das Anführungszeichen wird nie geschlossen"};
            return table;
          }
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              cell += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          const std::size_t from = i;
          if (lineBreak()) {
            cell.append(text.substr(from, i - from));
            continue;
          }
          const std::size_t run = std::min(text.find_first_of(QUOTED_STOPS, i), n);
          cell.append(text.substr(i, run - i));
          i = run;
        }
      }
      const char stops[] = {separator, '\n', '\r'};
      const std::size_t run = std::min(text.find_first_of(std::string_view(stops, 3), i), n);
      cell.append(text.substr(i, run - i));
      i = run;
      row.cells.push_back(std::move(cell));
      if (i < n && text[i] == separator) {
        ++i;
        continue;
      }
      break;
    }
    lineBreak();
    table.rows.push_back(std::move(row));
  }
  table.end = i;
  table.endLine = line;
  return table;
}

char DetectCsvSeparator(std::string_view text) {
  // How many rows it splits, then into how many cells in all.
  const auto splits = [&](char separator) {
    const CsvTable table = ParseCsv(text, separator, 1, ROWS_FOR_DETECTION);
    std::pair<std::size_t, std::size_t> count{0, 0};
    for (const CsvRow& row : table.rows) {
      count.first += row.cells.size() > 1;
      count.second += row.cells.size() - 1;
    }
    return count;
  };
  return splits(',') > splits(';') ? ',' : ';';
}

bool CsvNeedsQuotes(std::string_view cell, char separator) {
  return std::any_of(cell.begin(), cell.end(), [&](char c) {
    return c == separator || c == '"' || c == '\n' || c == '\r' || c == ',' || c == ';';
  });
}

std::string CsvLine(const std::vector<std::string>& cells, char separator) {
  std::string out;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k > 0) out += separator;
    const std::string& cell = cells[k];
    if (!CsvNeedsQuotes(cell, separator)) {
      out += cell;
      continue;
    }
    out += '"';
    for (const char c : cell) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  out += "\r\n";
  return out;
}
