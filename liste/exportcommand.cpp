// SPDX-License-Identifier: GPL-3.0-or-later
// `zebrolin-liste export DATEI.dta [-o DATEI.csv]`: the entries the game
// reads, as CSV for a spreadsheet. Entries that an import of that CSV would
// not give back unchanged are reported.
#include "commands.h"
#include "csv.h"
#include "editorlines.h"
#include "fieldtext.h"
#include "filewrite.h"
#include "sources.h"
#include "wordtable.h"

#include <memory>

namespace {

constexpr char UTF8_BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// Why a field would come back otherwise from an import, or empty.
std::string RoundTripProblem(const char* bytes, Field field, TextEncoding encoding) {
  const std::string shown = DecodeText(bytes, encoding);
  const FieldText back = PrepareFieldText(shown, field, encoding);
  if (back.refusal) return *back.refusal;
  if (back.shown != shown)
    return std::string(FieldName(field)) + " „" + shown + "“ käme als „" + back.shown + "“ zurück";
  return "";
}

}  // namespace

int ExportCommand(const std::string& file, const std::string& target, Streams io) {
  const FileRead read = ReadWholeFile(file);
  if (!read.error.empty()) {
    io.err << Located(file, 0, read.error) << "\n";
    return EXIT_NOT_DONE;
  }
  auto table = std::make_unique<WordTable>();
  EmptyWordTable(*table);
  ScanPlaces places;
  const TextEncoding encoding = ScanWordFile(*table, read.bytes.data(), read.bytes.size(), &places);
  const std::vector<EditorLine> lines = SplitEditorLines(read.bytes);

  bool lost = false;
  std::string csv = target.empty() ? "" : UTF8_BYTE_ORDER_MARK;
  csv += CsvLine({"Aufgabe", "Wort", "Antwort"}, ',');
  for (int k = 0; k < table->count; ++k) {
    const WordEntry& e = table->entries[k];
    csv += CsvLine(
        {DecodeText(e.prompt, encoding), DecodeText(e.word, encoding), DecodeText(e.answer, encoding)}, ',');
    const int line = static_cast<int>(LineAt(lines, places.records[k].start)) + 1;
    for (const auto& [text, field] : {std::pair{e.prompt, Field::Prompt}, std::pair{e.word, Field::Word},
                                      std::pair{e.answer, Field::Answer}}) {
      const std::string problem = RoundTripProblem(text, field, encoding);
      if (problem.empty()) continue;
      io.err << Located(file, line, "kommt beim Import nicht unverändert zurück: " + problem) << "\n";
      lost = true;
      break;
    }
  }
  if (table->count == 0) {
    io.err << Located(file, 0, "das Spiel findet in der Datei keinen Eintrag") << "\n";
    lost = true;
  }
  if (encoding == TextEncoding::Cp850 && table->count > 0)
    io.err << Located(file, 0, "ist in Codepage 850 geschrieben; beim Import mit --cp850 wird es wieder so")
           << "\n";

  if (target.empty()) {
    io.out << csv;
  } else {
    const WriteOutcome outcome = WriteFiles({{target, csv}}, [&](std::size_t, std::string_view back) {
      return back == csv ? std::nullopt
                         : std::optional<std::string>("lässt sich nicht wie geschrieben lesen");
    });
    ReportWriteOutcome(outcome, io.err);
    if (outcome.failure) return EXIT_NOT_DONE;
    lost = lost || !outcome.notes.empty();
    io.out << Located(target, 0, EntriesText(static_cast<std::size_t>(table->count)) + " geschrieben")
           << "\n";
  }
  return lost ? EXIT_SOMETHING_LOST : EXIT_ALL_WELL;
}
