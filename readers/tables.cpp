// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated sources and flash-card text exports. The settings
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

}  // namespace

SourceList ReadTabSource(std::string_view bytes, const LanguageChoice& languages, std::size_t limit,
                         HeaderRow headerRow) {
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
      // A character reference may give a bare combining mark.
      for (std::string& cell : row.cells) cell = ComposedText(HtmlToText(cell));
    }
  };
  ReadTableRows(std::string_view(text.utf8).substr(start), settings.separator, line, prepare, declared,
                languages, headerRow, limit, out);
  return out;
}
