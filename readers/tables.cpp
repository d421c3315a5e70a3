// SPDX-License-Identifier: GPL-3.0-or-later
// CSV and tab-separated sources, and flash-card text exports. The settings
// lines at the top of those may name the separator, say that fields hold
// HTML, give column names, and name columns that hold tags, decks, note
// types or ids, which are no fields of an entry.
#include "tables.h"

#include "columns.h"
#include "csv.h"
#include "entryplan.h"
#include "htmltext.h"
#include "sourcetext.h"
#include "utf8.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

namespace {

struct Settings {
  char separator = '\t';
  bool html = false;
  std::optional<std::string> columnNames;
  std::set<int, std::greater<int>> metadataColumns;  // 0-based, highest first for erasing
};

std::optional<char> SeparatorSetting(const std::string& value) {
  const std::string v = Lowercase(value);
  if (v == "tab") return '\t';
  if (v == "comma") return ',';
  if (v == "semicolon") return ';';
  if (v == "space") return ' ';
  if (v == "pipe") return '|';
  if (v == "colon") return ':';
  if (value.size() == 1) return value[0];
  return std::nullopt;
}

void ApplySetting(const std::string& key, const std::string& value, int line, Settings& s, SourceList& out) {
  if (key == "separator") {
    if (const auto sep = SeparatorSetting(value)) {
      s.separator = *sep;
    } else {
      out.losses.push_back({line, "unbekanntes Trennzeichen „" + value + "“; es bleibt der Tabulator"});
    }
  } else if (key == "html") {
    s.html = Lowercase(value) == "true";
  } else if (key == "columns") {
    s.columnNames = value;
  } else if (key == "tags column" || key == "deck column" || key == "notetype column" ||
             key == "guid column") {
    const int column = std::atoi(value.c_str());
    if (column > 0) s.metadataColumns.insert(column - 1);
  }
}

// Reads the settings lines at the top; returns where the entries begin and
// the line they begin on.
std::size_t ReadSettings(std::string_view text, Settings& s, int& line, SourceList& out) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == '#') {
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view body = text.substr(at + 1, end - at - 1);
    const std::size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
      ApplySetting(NameKey(body.substr(0, colon)), TrimBlanks(body.substr(colon + 1)), line, s, out);
    } else {
      out.losses.push_back(
          {line, "beginnt mit „#“ und ist keine Einstellung „#Name:Wert“; die Zeile wird nicht gelesen"});
    }
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    at = end < text.size() ? end + 1 : end;
    ++line;
  }
  return at;
}

void DropColumns(std::vector<std::string>& cells, const std::set<int, std::greater<int>>& columns) {
  for (const int k : columns) {
    if (k < static_cast<int>(cells.size())) cells.erase(cells.begin() + k);
  }
}

// What is done to each parsed row before it is read as an entry.
using RowPreparation = std::function<void(CsvRow&)>;

// Rows to parse at a time when they are only counted: memory stays bounded.
constexpr std::size_t ROWS_AT_A_TIME = 4096;

bool HasText(const CsvRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& c) { return !TrimBlanks(c).empty(); });
}

// The rows of `text`, from `line` on, as entries. With a limit, the rows are
// read only up to the entry that brings the list to `limit` entries the
// game's table takes (twice as many rows each time, so that all the tries
// together cost at most twice the last), and every later row with text is
// only counted as an entry in `beyond`. A quote never closed fails the
// list wherever it stands.
void AddRows(std::string_view text, char separator, int line, const RowPreparation& prepare,
             const std::optional<ColumnNames>& declared, const LanguageChoice& languages, std::size_t limit,
             SourceList& out) {
  const SourceList before = out;
  for (std::size_t rows = limit == ALL_ENTRIES ? limit : limit + 1;; rows *= 2) {
    CsvTable table = ParseCsv(text, separator, line, rows);
    if (table.failure) {
      out.failure = table.failure;
      return;
    }
    for (CsvRow& row : table.rows) prepare(row);
    out = before;
    AddTableRows(table.rows, declared, languages, out);
    if (out.failure || limit == ALL_ENTRIES) return;
    std::size_t fitting = 0, kept = 0;
    while (kept < out.entries.size() && fitting < limit) fitting += EntryFitsTable(out.entries[kept++]);
    if (fitting < limit && table.end < text.size()) continue;
    out.beyond = out.entries.size() - kept;
    out.entries.resize(kept);
    std::string_view rest = text.substr(table.end);
    int restLine = table.endLine;
    while (!rest.empty()) {
      CsvTable more = ParseCsv(rest, separator, restLine, ROWS_AT_A_TIME);
      if (more.failure) {
        out.failure = more.failure;
        return;
      }
      for (CsvRow& row : more.rows) {
        prepare(row);
        out.beyond += HasText(row);
      }
      rest.remove_prefix(more.end);
      restLine = more.endLine;
    }
    return;
  }
}

}  // namespace

SourceList ReadTabSource(std::string_view bytes, const LanguageChoice& languages, std::size_t limit) {
  SourceList out;
  const SourceText text = DecodeSourceText(bytes);
  if (!text.how.empty()) out.remarks.push_back({0, text.how});
  Settings settings;
  int line = 1;
  const std::size_t start = ReadSettings(text.utf8, settings, line, out);
  std::optional<ColumnNames> declared;
  if (settings.columnNames) {
    CsvTable names = ParseCsv(*settings.columnNames, settings.separator);
    if (!names.rows.empty()) {
      DropColumns(names.rows[0].cells, settings.metadataColumns);
      declared = names.rows[0].cells;
    }
  }
  const auto prepare = [&](CsvRow& row) {
    DropColumns(row.cells, settings.metadataColumns);
    if (settings.html) {
      for (std::string& cell : row.cells) cell = HtmlToText(cell);
    }
  };
  AddRows(std::string_view(text.utf8).substr(start), settings.separator, line, prepare, declared, languages,
          limit, out);
  return out;
}

SourceList ReadCsvSource(std::string_view bytes, const LanguageChoice& languages, std::size_t limit) {
  SourceList out;
  const SourceText text = DecodeSourceText(bytes);
  if (!text.how.empty()) out.remarks.push_back({0, text.how});
  AddRows(
      text.utf8, DetectCsvSeparator(text.utf8), 1, [](CsvRow&) {}, std::nullopt, languages, limit, out);
  return out;
}
