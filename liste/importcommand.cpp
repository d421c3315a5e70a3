// `zebrolin-liste import QUELLE… -o ZIEL.dta`: a word file from CSV,
// tab-separated text or KVTML. Nothing is written unless every source can
// be read; everything written is read back with the game's scan.
#include "commands.h"
#include "fileio.h"
#include "importplan.h"
#include "readback.h"
#include "sourceformat.h"
#include "wordfilewriter.h"
#include "wordtable.h"

#include <cstdio>
#include <filesystem>

namespace {

// Reads every source; false when one cannot be read at all.
bool ReadSources(const ImportRequest& request, std::vector<NamedSource>& sources, Streams io) {
  bool ok = true;
  for (const std::string& file : request.sources) {
    const auto format = FormatOf(file);
    if (!format) {
      io.err << Located(file, 0, "unbekanntes Format; gelesen werden .csv, .txt, .tsv und .kvtml") << "\n";
      ok = false;
      continue;
    }
    const FileRead read = ReadWholeFile(file);
    if (!read.error.empty()) {
      io.err << Located(file, 0, read.error) << "\n";
      ok = false;
      continue;
    }
    NamedSource source{file, ReadSource(*format, read.bytes, request.languages)};
    for (const Note& remark : source.list.remarks) io.err << Located(file, remark.line, remark.text) << "\n";
    if (source.list.failure) {
      io.err << Located(file, source.list.failure->line, source.list.failure->text) << "\n";
      ok = false;
      continue;
    }
    sources.push_back(std::move(source));
  }
  return ok;
}

std::string Entries(std::size_t count) {
  return count == 1 ? "1 Eintrag" : std::to_string(count) + " Einträge";
}

// Writes the parts and reads each back from disk with the game's scan; on
// any difference the files written are removed again.
bool WriteParts(const std::vector<WordFilePart>& parts, const std::vector<std::string>& names,
                const std::vector<PlannedEntry>& entries, Streams io) {
  std::vector<std::string> written;
  bool ok = true;
  for (std::size_t k = 0; k < parts.size() && ok; ++k) {
    const std::string error = WriteWholeFile(names[k], parts[k].bytes);
    if (!error.empty()) {
      io.err << Located(names[k], 0, error) << "\n";
      ok = false;
      break;
    }
    written.push_back(names[k]);
    const FileRead back = ReadWholeFile(names[k]);
    const auto difference = back.error.empty()
                                ? CheckReadBack(back.bytes, entries, parts[k].first, parts[k].count)
                                : std::optional<std::string>("lässt sich nicht zurücklesen: " + back.error);
    if (difference) {
      io.err << Located(
                    names[k], 0,
                    "Fehler dieses Programms, nichts geschrieben: die Datei gibt nicht, was gemeint war: " +
                        *difference)
             << "\n";
      ok = false;
    }
  }
  if (!ok) {
    for (const std::string& name : written) std::remove(name.c_str());
  }
  return ok;
}

}  // namespace

int ImportCommand(const ImportRequest& request, Streams io) {
  ImportOptions options;
  options.encoding = request.cp850 ? TextEncoding::Cp850 : TextEncoding::Utf8;
  options.prompt = request.prompt;
  bool lost = false;
  if (!request.prompt.empty()) {
    const FieldText prompt = PrepareFieldText(request.prompt, Field::Prompt, options.encoding);
    if (prompt.refusal) {
      io.err << PROGRAM_NAME << ": --aufgabe: " << *prompt.refusal << "\n";
      return EXIT_NOT_DONE;
    }
    if (prompt.cut) {
      io.err << PROGRAM_NAME << ": --aufgabe: " << *prompt.cut << "\n";
      lost = true;
    }
  }

  std::vector<NamedSource> sources;
  if (!ReadSources(request, sources, io)) return EXIT_NOT_DONE;
  const ImportPlan plan = PlanImport(sources, options);
  for (const Finding& loss : plan.losses)
    io.err << Located(loss.file, loss.note.line, loss.note.text) << "\n";
  lost = lost || !plan.losses.empty();
  if (!plan.failures.empty()) {
    for (const Finding& f : plan.failures) io.err << Located(f.file, f.note.line, f.note.text) << "\n";
    io.err << PROGRAM_NAME << ": nichts geschrieben\n";
    return EXIT_NOT_DONE;
  }

  const std::vector<WordFilePart> parts = PackWordFiles(plan.entries);
  std::vector<std::string> names;
  for (std::size_t k = 0; k < parts.size(); ++k)
    names.push_back(parts.size() == 1 ? request.target
                                      : PartFileName(request.target, static_cast<int>(k + 1)));
  if (!WriteParts(parts, names, plan.entries, io)) return EXIT_NOT_DONE;

  const char* encoding = request.cp850 ? "Codepage 850" : "UTF-8";
  if (parts.size() == 1) {
    io.out << Located(names[0], 0,
                      Entries(parts[0].count) + " geschrieben (" + encoding + ", " +
                          std::to_string(parts[0].bytes.size()) + " Bytes)")
           << "\n";
  } else {
    io.out << Located(request.target, 0,
                      Entries(plan.entries.size()) + " passen nicht in die " + std::to_string(READ_LIMIT) +
                          " Bytes, die das Spiel liest; aufgeteilt in " + std::to_string(parts.size()) +
                          " Dateien (" + encoding + "):")
           << "\n";
    for (std::size_t k = 0; k < parts.size(); ++k)
      io.out << "  " << names[k] << ": " << Entries(parts[k].count) << ", " << parts[k].bytes.size()
             << " Bytes\n";
    const std::string stale = PartFileName(request.target, static_cast<int>(parts.size() + 1));
    std::error_code ignored;
    if (std::filesystem::exists(stale, ignored))
      io.err << Located(stale, 0, "stammt von früher und gehört nicht zu dieser Liste") << "\n";
  }
  return lost ? EXIT_SOMETHING_LOST : EXIT_ALL_WELL;
}
