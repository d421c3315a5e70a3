// Which column of a CSV or tab-separated source holds which field, and the
// rows of such a table as entries.
#pragma once

#include "csvparser.h"
#include "sourcelist.h"

#include <optional>
#include <string>
#include <vector>

struct Columns {
  int prompt = -1;  // -1: no such column
  int word = -1;
  int answer = -1;
};

// Without a header: word, answer and optionally the prompt.
constexpr Columns PLAIN_COLUMNS{2, 0, 1};

// The columns a header row names, when each of its cells that is not blank
// is one of Aufgabe, Wort, Antwort (any case), none of them twice.
std::optional<Columns> HeaderColumns(const std::vector<std::string>& cells);

// Adds the rows as entries, every cell trimmed of blanks; blank rows are
// skipped. Unless `declared` says which column is which, a first row that
// names the columns is the header. A header without a word or an answer
// column fails the source.
void AddTableRows(const std::vector<CsvRow>& rows, const std::optional<Columns>& declared, SourceList& out);
