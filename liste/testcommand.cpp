// SPDX-License-Identifier: GPL-3.0-or-later
// `zebrolin-liste test DATEI…`: what the game makes of each word file, and
// of each list of another program it loads.
#include "commands.h"
#include "entryplan.h"
#include "filecheck.h"
#include "shellword.h"
#include "sources.h"
#include "wordtable.h"

#include <algorithm>

namespace {

const char* KindOf(SourceFormat format) {
  switch (format) {
    case SourceFormat::Kvtml: return "KVTML-Liste";
    case SourceFormat::Csv: return "CSV-Liste";
    case SourceFormat::Tab: return "Liste mit Tabulatoren";
    case SourceFormat::WordFile: return "von Hand geschriebene Wortdatei";
  }
  return "";
}

// A list the game reads through the readers: what it loads into the table,
// and everything left out, cut or read otherwise on the way, as the load
// command's box sums it up.
int TestList(const std::string& file, const std::string& bytes, SourceFormat format, Streams io) {
  // As the game, past its table only counted, so that a list of any size
  // costs little memory.
  constexpr std::size_t ENTRIES_TO_PLAN = ENTRIES_FOR_THE_TABLE;
  const SourceList list = ReadSource(format, bytes, {}, ENTRIES_TO_PLAN);
  if (list.failure) {
    for (const Note& remark : list.remarks) io.out << Located(file, remark.line, remark.text) << "\n";
    io.err << Located(file, list.failure->line, list.failure->text) << "\n";
    return EXIT_NOT_DONE;
  }
  const ImportPlan plan = PlanImport({{file, list}}, {}, ENTRIES_TO_PLAN);
  if (plan.entries.empty()) {
    for (const Note& remark : list.remarks) io.out << Located(file, remark.line, remark.text) << "\n";
    io.err << Located(file, 0, "enthält keinen Eintrag, der sich spielen lässt") << "\n";
    return EXIT_NOT_DONE;
  }
  // What the game loads comes first, and how the file was read after it:
  // no encoding stands beside the count to be taken for the file's own.
  const TableSummary summary = SummariseForTable(plan);
  io.out << Located(file, 0, std::string(KindOf(format)) + ": das Spiel lädt " + EntriesText(summary.ready))
         << "\n";
  for (const Note& remark : list.remarks) io.out << Located(file, remark.line, remark.text) << "\n";
  for (const Finding& remark : plan.remarks)
    io.out << Located(file, remark.note.line, remark.note.text) << "\n";
  for (const Finding& loss : plan.losses) io.out << Located(file, loss.note.line, loss.note.text) << "\n";
  if (plan.entries.size() > summary.ready) {
    const std::size_t more = plan.entries.size() - summary.ready - 1 + plan.unplanned;
    io.out << Located(file, plan.entries[summary.ready].line,
                      "das Spiel nimmt nur " + std::to_string(WORD_TABLE_SIZE) + " Einträge: dieser fehlt" +
                          (more > 0 ? ", ebenso " + std::to_string(more) + " weitere" : ""))
           << "\n";
  }
  return summary.lost ? EXIT_SOMETHING_LOST : EXIT_ALL_WELL;
}

// Whether `import` of the bytes as a word file written by hand would write
// a word file.
bool ImportWouldWrite(const std::string& file, const std::string& bytes) {
  const SourceList list = ReadSource(SourceFormat::WordFile, bytes, {});
  return !list.failure && PlanImport({{file, list}}, {}).failures.empty();
}

int TestOne(const std::string& file, Streams io) {
  const FileRead read = ReadWholeFile(file);
  if (!read.error.empty()) {
    io.err << Located(file, 0, read.error) << "\n";
    return EXIT_NOT_DONE;
  }
  // The game reads a .dta, and any file no reader claims, with its scan.
  if (const auto reader = GameReaderOf(file, read.bytes)) return TestList(file, read.bytes, *reader, io);
  const WordFileCheck check = CheckWordFile(read.bytes);
  const char* encoding = check.encoding == TextEncoding::Utf8 ? "UTF-8" : "Codepage 850";
  io.out << Located(file, 0, EntriesText(static_cast<std::size_t>(check.count)) + ", gezeigt in " + encoding)
         << "\n";
  // A spreadsheet's own file is no word file at all: its bytes line by line
  // would tell nothing, the way to a list does.
  if (const auto hint = SpreadsheetHint(file)) {
    io.out << Located(file, 0, *hint) << "\n";
    return EXIT_SOMETHING_LOST;
  }
  for (const Note& finding : check.findings) io.out << Located(file, finding.line, finding.text) << "\n";
  // Only a command that works is named: import reads no name that no
  // reader claims, and writes nothing from a file without a record.
  if (check.repairable && ImportWouldWrite(file, read.bytes)) {
    const std::string name = ShellWord(file);
    if (SourceFormatOf(file, read.bytes))
      io.out << Located(file, 0,
                        "reparieren mit: " + std::string(PROGRAM_NAME) + " import " + name + " -o " + name)
             << "\n";
    else
      io.out << Located(file, 0,
                        "import liest keine Datei mit dieser Endung; eine Kopie mit der Endung .dta "
                        "repariert „" +
                            std::string(PROGRAM_NAME) + " import KOPIE.dta -o KOPIE.dta“")
             << "\n";
  }
  return check.findings.empty() ? EXIT_ALL_WELL : EXIT_SOMETHING_LOST;
}

}  // namespace

int TestCommand(const std::vector<std::string>& files, Streams io) {
  int status = EXIT_ALL_WELL;
  for (const std::string& file : files) status = std::max(status, TestOne(file, io));
  return status;
}
