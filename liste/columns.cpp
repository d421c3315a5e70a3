// Columns of CSV and tab-separated sources, and their rows as entries.
#include "columns.h"

#include "utf8.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(const std::string& cell, const char* name) {
  const std::string a = TrimBlanks(cell);
  const std::string b = name;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsBlankRow(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return TrimBlanks(c).empty(); });
}

std::string Cell(const std::vector<std::string>& cells, int column) {
  if (column < 0 || column >= static_cast<int>(cells.size())) return "";
  return TrimBlanks(cells[column]);
}

}  // namespace

std::optional<Columns> HeaderColumns(const std::vector<std::string>& cells) {
  Columns found;
  bool any = false;
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    if (TrimBlanks(cells[k]).empty()) continue;
    int* slot = SameName(cells[k], "Aufgabe")   ? &found.prompt
                : SameName(cells[k], "Wort")    ? &found.word
                : SameName(cells[k], "Antwort") ? &found.answer
                                                : nullptr;
    if (slot == nullptr || *slot >= 0) return std::nullopt;
    *slot = k;
    any = true;
  }
  if (!any) return std::nullopt;
  return found;
}

void AddTableRows(const std::vector<CsvRow>& rows, const std::optional<Columns>& declared, SourceList& out) {
  auto row = std::find_if(rows.begin(), rows.end(), [](const CsvRow& r) { return !IsBlankRow(r.cells); });
  Columns columns = declared.value_or(PLAIN_COLUMNS);
  if (!declared && row != rows.end()) {
    if (const auto header = HeaderColumns(row->cells)) {
      for (const auto& [column, name] :
           {std::pair{header->word, "Wort"}, std::pair{header->answer, "Antwort"}}) {
        if (column < 0) {
          out.failure = Note{row->line, std::string("die Kopfzeile nennt keine Spalte „") + name + "“"};
          return;
        }
      }
      columns = *header;
      ++row;
    }
  }
  bool extraReported = false;
  for (; row != rows.end(); ++row) {
    if (IsBlankRow(row->cells)) continue;
    for (int k = 0; k < static_cast<int>(row->cells.size()) && !extraReported; ++k) {
      const bool named = k == columns.prompt || k == columns.word || k == columns.answer;
      if (named || TrimBlanks(row->cells[k]).empty()) continue;
      out.losses.push_back({row->line, "Spalte " + std::to_string(k + 1) + " („" + TrimBlanks(row->cells[k]) +
                                           "“) gehört zu keinem Feld; solche Spalten werden nicht gelesen"});
      extraReported = true;
    }
    out.entries.push_back({row->line, Cell(row->cells, columns.prompt), Cell(row->cells, columns.word),
                           Cell(row->cells, columns.answer)});
  }
}
