// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows and cells, quoting after RFC 4180, and CSV sources.
#include "csv.h"

#include "columns.h"
#include "sourcetext.h"

#include <algorithm>
#include <iterator>
#include <utility>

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
  struct Split {
    bool twoOrThree = true;  // every row that is not blank has two or three cells
    std::size_t rows = 0;    // rows it splits
    std::size_t cells = 0;   // cells past the first, in all
  };
  const auto split = [&](char separator) {
    const CsvTable table = ParseCsv(text, separator, 1, ROWS_FOR_DETECTION);
    Split s;
    for (const CsvRow& row : table.rows) {
      const std::size_t n = row.cells.size();
      if (n == 1 && row.cells[0].find_first_not_of(" \t") == std::string::npos) continue;
      s.twoOrThree = s.twoOrThree && (n == 2 || n == 3);
      s.rows += n > 1;
      s.cells += n - 1;
    }
    return s;
  };
  // In the order preferred on a tie: commas are common inside texts,
  // semicolons rare, tabs rarer still.
  constexpr char CANDIDATES[] = {'\t', ';', ','};
  Split splits[std::size(CANDIDATES)];
  for (std::size_t k = 0; k < std::size(CANDIDATES); ++k) splits[k] = split(CANDIDATES[k]);
  for (std::size_t k = 0; k < std::size(CANDIDATES); ++k) {
    if (splits[k].twoOrThree && splits[k].rows > 0) return CANDIDATES[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < std::size(CANDIDATES); ++k) {
    const auto key = [&](std::size_t j) { return std::pair{splits[j].rows, splits[j].cells}; };
    if (key(k) > key(best)) best = k;
  }
  return CANDIDATES[best];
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

SourceList ReadCsvSource(std::string_view bytes, const LanguageChoice& languages, std::size_t limit,
                         HeaderRow headerRow) {
  SourceList out;
  const SourceText text = DecodeSourceText(bytes);
  if (!text.how.empty()) out.remarks.push_back({0, text.how});
  ReadTableRows(
      text.utf8, DetectCsvSeparator(text.utf8), 1, [](CsvRow&) {}, std::nullopt, languages, headerRow, limit,
      out);
  return out;
}
