// SPDX-License-Identifier: GPL-3.0-or-later
// Header rows and the rows of CSV and tab-separated sources as entries.
#include "columns.h"

#include "entryplan.h"
#include "languages.h"
#include "utf8.h"

#include <QChar>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

enum class Role { Blank, Prompt, Word, Answer, Language, Other };

// Names compared as NameKey gives them: those German and English lists
// use for their columns.
constexpr const char* PROMPT_NAMES[] = {"aufgabe",   "frage",       "prompt", "question",
                                        "anweisung", "instruction", "task"};
constexpr const char* WORD_NAMES[] = {
    "wort",      "wörter",       "begriff",          "vorderseite", "vokabel", "vokabeln", "ausdruck",
    "fremdwort", "fremdsprache", "stichwort",        "front",       "word",    "term",     "vocabulary",
    "vocab",     "expression",   "foreign language", "foreign word"};
constexpr const char* ANSWER_NAMES[] = {"antwort",     "lösung",      "loesung",         "rückseite",
                                        "rueckseite",  "übersetzung", "uebersetzung",    "bedeutung",
                                        "erklärung",   "erklaerung",  "muttersprache",   "back",
                                        "answer",      "definition",  "translation",     "meaning",
                                        "explanation", "solution",    "native language", "mother tongue"};

struct HeaderCell {
  Role role = Role::Other;
  std::optional<Language> language;
};

struct Columns {
  int prompt = -1;  // -1: no such column
  int word = -1;
  int answer = -1;

  bool Has(int column) const { return column == prompt || column == word || column == answer; }
};

// Without a header: word, answer and optionally the prompt.
constexpr Columns PLAIN_COLUMNS{2, 0, 1};

template <std::size_t N>
bool OneOf(const std::string& key, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return key == n; });
}

HeaderCell Classify(const std::string& cell) {
  const std::string key = NameKey(cell);
  if (key.empty()) return {Role::Blank, std::nullopt};
  if (OneOf(key, PROMPT_NAMES)) return {Role::Prompt, std::nullopt};
  if (OneOf(key, WORD_NAMES)) return {Role::Word, std::nullopt};
  if (OneOf(key, ANSWER_NAMES)) return {Role::Answer, std::nullopt};
  if (const auto language = LanguageOf(key)) return {Role::Language, language};
  return {Role::Other, std::nullopt};
}

// What a row says as a header: nothing when it is an entry, else the
// columns, or a failure when it names columns but no word or answer.
struct Header {
  Columns columns;
  std::vector<int> unread;  // columns it names that no field takes
  std::string defaultPrompt;
  std::optional<std::string> failure;
  std::string languages;  // "Wort auf Deutsch, Antwort auf Englisch", when languages chose them
};

std::string Quoted(const std::string& text) { return "„" + TrimBlanks(text) + "“"; }

// The language column `wanted` names, or -1 with a failure.
int ChosenLanguage(const std::vector<int>& columns, const std::vector<HeaderCell>& cells,
                   const std::vector<std::string>& names, const std::string& wanted, Header& header) {
  const auto language = LanguageOf(wanted);
  for (const int k : columns) {
    if (language && cells[k].language == language) return k;
    if (NameKey(names[k]) == NameKey(wanted)) return k;
  }
  std::string list;
  for (const int k : columns) list += (list.empty() ? "" : ", ") + TrimBlanks(names[k]);
  header.failure = "die Kopfzeile nennt keine Sprache „" + wanted + "“; sie nennt " + list;
  return -1;
}

// Reads a row as a header. A row is one when its names give a word and an
// answer column; a row of names only (no other text) that gives none of
// them is a header that fails. A name given twice, or two columns of one
// language ("Englisch;English"), make the row an entry, as in a list of
// language names.
std::optional<Header> ReadHeader(const std::vector<std::string>& names, const LanguageChoice& choice,
                                 bool declared) {
  std::vector<HeaderCell> cells;
  for (const std::string& name : names) cells.push_back(Classify(name));
  Header header;
  std::vector<int> languageColumns;
  int others = 0;
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    int* slot = nullptr;
    switch (cells[k].role) {
      case Role::Blank: continue;
      case Role::Prompt: slot = &header.columns.prompt; break;
      case Role::Word: slot = &header.columns.word; break;
      case Role::Answer: slot = &header.columns.answer; break;
      case Role::Language:
        for (const int j : languageColumns) {
          if (cells[j].language == cells[k].language) return std::nullopt;
        }
        languageColumns.push_back(k);
        continue;
      case Role::Other: ++others; continue;
    }
    if (*slot >= 0) return std::nullopt;
    *slot = k;
  }
  Columns& c = header.columns;
  // Languages fill the word and answer columns that no name gave, in their
  // order or as chosen.
  if ((c.word < 0 || c.answer < 0) && !languageColumns.empty()) {
    std::vector<int> free = languageColumns;
    const auto take = [&](int& slot, const std::string& wanted) {
      if (slot >= 0 || header.failure) return;
      if (!wanted.empty()) {
        slot = ChosenLanguage(languageColumns, cells, names, wanted, header);
      } else {
        for (const int k : free) {
          if (k != c.word && k != c.answer) {
            slot = k;
            break;
          }
        }
      }
      free.erase(std::remove(free.begin(), free.end(), slot), free.end());
    };
    take(c.word, choice.from);
    take(c.answer, choice.to);
    if (!header.failure && c.word >= 0 && c.word == c.answer)
      header.failure = "--von und --nach nennen dieselbe Sprache " + Quoted(names[c.word]);
    if (header.failure) return header;
    if (c.word >= 0 && c.answer >= 0 && cells[c.answer].language) {
      header.defaultPrompt = TranslatePrompt(*cells[c.answer].language);
      if (cells[c.word].language) header.languages = "Wort auf " + GermanName(*cells[c.word].language) + ", ";
      header.languages += "Antwort auf " + GermanName(*cells[c.answer].language);
    }
  }
  if (c.word < 0 || c.answer < 0) {
    const int named = static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [](const HeaderCell& h) { return h.role != Role::Blank; }));
    if (!declared && (others > 0 || named < 2)) return std::nullopt;
    header.failure =
        std::string("die Kopfzeile nennt keine Spalte „") + (c.word < 0 ? "Wort" : "Antwort") + "“";
    return header;
  }
  for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
    if (cells[k].role != Role::Blank && !c.Has(k)) header.unread.push_back(k);
  }
  return header;
}

bool IsBlankRow(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return TrimBlanks(c).empty(); });
}

std::string Cell(const std::vector<std::string>& cells, int column) {
  if (column < 0 || column >= static_cast<int>(cells.size())) return "";
  return TrimBlanks(cells[column]);
}

// Takes a header's columns, with remarks on how it was read; false when
// the source fails.
bool TakeHeader(const Header& header, int line, const std::vector<std::string>& names, Columns& columns,
                SourceList& out) {
  if (header.failure) {
    out.failure = Note{line, *header.failure};
    return false;
  }
  columns = header.columns;
  out.defaultPrompt = header.defaultPrompt;
  if (!header.languages.empty()) out.remarks.push_back({line, "Kopfzeile: " + header.languages});
  if (!header.unread.empty()) {
    std::string list;
    for (std::size_t k = 0; k < header.unread.size(); ++k) {
      const bool last = k + 1 == header.unread.size();
      list += (k == 0 ? "" : last ? " und " : ", ") + Quoted(names[header.unread[k]]);
    }
    out.remarks.push_back(
        {line, (header.unread.size() == 1 ? "die Spalte " + list + " gehört zu keinem Feld und wird"
                                          : "die Spalten " + list + " gehören zu keinem Feld und werden") +
                   " nicht gelesen"});
  }
  return true;
}

// A cell that reads as one name: a letter, then letters, digits, hyphens
// or underscores, and no sign an entry would hold (blanks, commas, dots).
bool IsOneWord(const std::string& cell) {
  bool first = true, word = true;
  ForEachCodePoint(cell, [&](char32_t c) {
    word = QChar::isLetter(c) || (!first && (QChar::isDigit(c) || c == '-' || c == '_'));
    first = false;
    return word;
  });
  return word && !first;
}

// Whether a row that is no header still looks like one of names this
// program does not know: two or more cells each of one word, none of which
// comes again anywhere below it. A row that names one field or language
// twice ("Englisch;English") is a list of names, and an entry.
bool LooksLikeNames(std::vector<CsvRow>::const_iterator row, std::vector<CsvRow>::const_iterator end) {
  std::set<std::string> names;
  std::vector<HeaderCell> known;
  for (const std::string& cell : row->cells) {
    const std::string name = TrimBlanks(cell);
    if (name.empty()) continue;
    if (!IsOneWord(name)) return false;
    const HeaderCell h = Classify(name);
    const bool twice = std::any_of(known.begin(), known.end(), [&](const HeaderCell& k) {
      return k.role == h.role && k.language == h.language;
    });
    if (h.role != Role::Other && twice) return false;
    known.push_back(h);
    names.insert(NameKey(name));
  }
  if (names.size() < 2) return false;
  bool below = false;  // a list of one row has no header
  for (++row; row != end; ++row) {
    for (const std::string& cell : row->cells) {
      if (names.count(NameKey(cell)) > 0) return false;
    }
    below = below || !IsBlankRow(row->cells);
  }
  return below;
}

std::string QuotedCells(const std::vector<std::string>& cells) {
  std::string list;
  for (const std::string& cell : cells) {
    if (!TrimBlanks(cell).empty()) list += (list.empty() ? "" : ", ") + Quoted(cell);
  }
  return list;
}

// Rows to parse at a time when they are only counted: memory stays bounded.
constexpr std::size_t ROWS_AT_A_TIME = 4096;

bool HasText(const CsvRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& c) { return !TrimBlanks(c).empty(); });
}

}  // namespace

void AddTableRows(const std::vector<CsvRow>& rows, const std::optional<ColumnNames>& declared,
                  const LanguageChoice& languages, HeaderRow headerRow, SourceList& out) {
  auto row = std::find_if(rows.begin(), rows.end(), [](const CsvRow& r) { return !IsBlankRow(r.cells); });
  Columns columns = PLAIN_COLUMNS;
  std::size_t headerWidth = 0;
  std::optional<Header> header;
  if (declared) {
    if (headerRow != HeaderRow::Guess)
      out.remarks.push_back(
          {0,
           "nennt ihre Spalten in den Einstellungen; --kopfzeile und --keine-kopfzeile gelten hier nicht"});
    header = ReadHeader(*declared, languages, true);
    if (header && header->failure) {
      out.remarks.push_back({0, "die Spaltennamen der Einstellungen: " + *header->failure +
                                    "; die Spalten gelten als Wort, Antwort, Aufgabe"});
      header.reset();
    }
    if (header) TakeHeader(*header, 0, *declared, columns, out);
    headerWidth = header ? declared->size() : 0;
  } else if (row != rows.end() && headerRow != HeaderRow::Entry) {
    header = ReadHeader(row->cells, languages, false);
    if (header) {
      if (!TakeHeader(*header, row->line, row->cells, columns, out)) return;
      headerWidth = row->cells.size();
      ++row;
    } else if (headerRow == HeaderRow::Header) {
      out.remarks.push_back({row->line, "Kopfzeile " + QuotedCells(row->cells) +
                                            " übersprungen; die Spalten gelten als Wort, Antwort, Aufgabe"});
      ++row;
    } else if (LooksLikeNames(row, rows.end())) {
      // Such a row may be a header or a first entry of single words
      // ("Hund;dog"): it stays an entry, as it always was, but not silently.
      out.remarks.push_back(
          {row->line, QuotedCells(row->cells) +
                          " könnte eine Kopfzeile mit unbekannten Spaltennamen sein und wird als Eintrag "
                          "gelesen; ist sie eine Kopfzeile, überspringt import --kopfzeile sie, "
                          "--keine-kopfzeile liest sie ohne diese Meldung als Eintrag"});
    }
  }
  if ((!header || header->languages.empty()) && (!languages.from.empty() || !languages.to.empty()))
    out.remarks.push_back({0, "nennt keine Sprachen; --von und --nach gelten hier nicht"});
  bool extraReported = false;
  for (; row != rows.end(); ++row) {
    if (IsBlankRow(row->cells)) continue;
    for (int k = 0; k < static_cast<int>(row->cells.size()) && !extraReported; ++k) {
      // A header's columns that no field takes are left out as it says.
      const bool named = columns.Has(k) || k < static_cast<int>(headerWidth);
      if (named || TrimBlanks(row->cells[k]).empty()) continue;
      out.losses.push_back({row->line, "Spalte " + std::to_string(k + 1) + " („" + TrimBlanks(row->cells[k]) +
                                           "“) gehört zu keinem Feld; solche Spalten werden nicht gelesen"});
      extraReported = true;
    }
    out.entries.push_back({row->line, Cell(row->cells, columns.prompt), Cell(row->cells, columns.word),
                           Cell(row->cells, columns.answer)});
  }
}

void ReadTableRows(std::string_view text, char separator, int line, const RowPreparation& prepare,
                   const std::optional<ColumnNames>& declared, const LanguageChoice& languages,
                   HeaderRow headerRow, std::size_t limit, SourceList& out) {
  const SourceList before = out;
  for (std::size_t rows = limit == ALL_ENTRIES ? limit : limit + 1;; rows *= 2) {
    CsvTable table = ParseCsv(text, separator, line, rows);
    if (table.failure) {
      out.failure = table.failure;
      return;
    }
    for (CsvRow& row : table.rows) prepare(row);
    out = before;
    AddTableRows(table.rows, declared, languages, headerRow, out);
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
