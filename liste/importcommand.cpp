// SPDX-License-Identifier: GPL-3.0-or-later
// `zebrolin-liste import QUELLE… -o ZIEL.dta`: a word file from CSV,
// tab-separated text, KVTML or a word file written by hand. Nothing is
// written unless every source can be read, and then all parts or none;
// everything written is read back with the game's scan.
#include "commands.h"
#include "entryplan.h"
#include "filewrite.h"
#include "sources.h"
#include "wordfiles.h"
#include "wordtable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

namespace {

// The most entries `maxParts` word files can hold. A source is read no
// further than that and the rest only counted, so that a list too large to
// be written costs no more memory than one that can be.
std::size_t EntriesInParts(std::size_t maxParts) {
  const auto perPart = static_cast<std::size_t>(WORD_TABLE_SIZE);
  return maxParts > ALL_ENTRIES / perPart ? ALL_ENTRIES : maxParts * perPart;
}

// Reads every source; false when one cannot be read at all.
bool ReadSources(const ImportRequest& request, std::vector<NamedSource>& sources, Streams io) {
  bool ok = true;
  const std::size_t limit = EntriesInParts(request.maxParts);
  for (const std::string& file : request.sources) {
    const FileRead read = ReadWholeFile(file);
    if (!read.error.empty()) {
      io.err << Located(file, 0, read.error) << "\n";
      ok = false;
      continue;
    }
    const auto format = SourceFormatOf(file, read.bytes);
    if (!format) {
      io.err << Located(file, 0,
                        SpreadsheetHint(file).value_or(
                            "unbekanntes Format; gelesen werden .dta, .txt, .csv, .tsv und .kvtml"))
             << "\n";
      ok = false;
      continue;
    }
    NamedSource source{file, ReadSource(*format, read.bytes, request.languages, limit, request.headerRow)};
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

// "ziel-3.dta" for k = 3 in "ziel.dta", else 0.
int PartNumber(const std::string& name, const std::string& target) {
  const std::string first = PartFileName(target, 1);
  const std::size_t at = first.rfind("-1");
  const std::string before = first.substr(0, at + 1);
  const std::string after = first.substr(at + 2);
  if (name.size() <= before.size() + after.size() || name.compare(0, before.size(), before) != 0 ||
      name.compare(name.size() - after.size(), after.size(), after) != 0)
    return 0;
  const std::string digits = name.substr(before.size(), name.size() - before.size() - after.size());
  if (digits.size() > 6 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

// Files beside the new ones that an earlier import of the same target left
// and that the game would take for part of this list: numbered parts past
// the new ones, or the unnumbered name when the list now has parts. A
// source of this import is the user's own and not named.
std::vector<std::string> StaleParts(const std::string& target, std::size_t parts,
                                    const std::vector<std::string>& sources) {
  namespace fs = std::filesystem;
  std::vector<std::string> stale;
  std::error_code error;
  if (parts > 1 && fs::exists(target, error)) stale.push_back(target);
  const fs::path folder = fs::path(target).parent_path();
  const std::string prefix = folder.empty() ? "" : folder.string() + "/";
  std::vector<std::pair<int, std::string>> numbered;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = prefix + it->path().filename().string();
    const int k = PartNumber(name, target);
    if (k > 0 && static_cast<std::size_t>(k) > (parts > 1 ? parts : 0)) numbered.push_back({k, name});
  }
  std::sort(numbered.begin(), numbered.end());
  for (const auto& [k, name] : numbered) stale.push_back(name);
  stale.erase(std::remove_if(stale.begin(), stale.end(),
                             [&](const std::string& s) {
                               return std::find(sources.begin(), sources.end(), s) != sources.end();
                             }),
              stale.end());
  return stale;
}

}  // namespace

std::optional<std::string> SpreadsheetHint(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = file.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const char* const SHEETS[] = {"xlsx", "xlsm", "xls", "ods", "fods", "numbers"};
  if (std::find(std::begin(SHEETS), std::end(SHEETS), extension) == std::end(SHEETS)) return std::nullopt;
  return "ist eine Tabelle einer Tabellenkalkulation, keine Wortliste; speichere das Blatt dort als CSV "
         "(„Speichern unter“, Dateityp „CSV“), dann liest Zebrolin die CSV-Datei";
}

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
  ImportPlan plan = PlanImport(sources, options);
  if (request.cp850) {
    SkipEntriesReadAsUtf8(plan);
    plan.failures = EmptySourceFailures(sources, plan.entries);
  }
  for (const Finding& remark : plan.remarks)
    io.err << Located(remark.file, remark.note.line, remark.note.text) << "\n";
  for (const Finding& loss : plan.losses)
    io.err << Located(loss.file, loss.note.line, loss.note.text) << "\n";
  lost = lost || !plan.losses.empty();
  if (!plan.failures.empty()) {
    for (const Finding& f : plan.failures) io.err << Located(f.file, f.note.line, f.note.text) << "\n";
    io.err << PROGRAM_NAME << ": nichts geschrieben\n";
    return EXIT_NOT_DONE;
  }

  const std::vector<WordFilePart> parts = PackWordFiles(plan.entries);
  if (parts.size() > request.maxParts) {
    // Entries past what the parts allowed could hold were only counted:
    // their parts are estimated from those packed.
    const std::size_t total = plan.entries.size() + plan.unplanned;
    const std::size_t needed = (parts.size() * total + plan.entries.size() - 1) / plan.entries.size();
    io.err << Located(request.target, 0,
                      EntriesText(total) + " bräuchten " + (plan.unplanned > 0 ? "etwa " : "") +
                          std::to_string(needed) + " Wortdateien zu " + std::to_string(READ_LIMIT) +
                          " Bytes; mehr als " + std::to_string(request.maxParts) +
                          " schreibt import nur mit --teile=" + std::to_string(needed))
           << "\n";
    io.err << PROGRAM_NAME << ": nichts geschrieben\n";
    return EXIT_NOT_DONE;
  }
  std::vector<FileToWrite> files;
  for (std::size_t k = 0; k < parts.size(); ++k)
    files.push_back(
        {parts.size() == 1 ? request.target : PartFileName(request.target, static_cast<int>(k + 1)),
         parts[k].bytes});
  ReadBack readBack;
  const WriteOutcome outcome =
      WriteFiles(files, [&](std::size_t k, std::string_view bytes) -> std::optional<std::string> {
        if (const auto difference = readBack.Check(bytes, plan.entries, parts[k].first, parts[k].count))
          return "Fehler dieses Programms: die Datei gibt nicht, was gemeint war: " + *difference;
        return std::nullopt;
      });
  ReportWriteOutcome(outcome, io.err);
  if (outcome.failure) return EXIT_NOT_DONE;
  lost = lost || !outcome.notes.empty();

  const char* encoding = request.cp850 ? "Codepage 850" : "UTF-8";
  if (parts.size() == 1) {
    io.out << Located(files[0].path, 0,
                      EntriesText(parts[0].count) + " geschrieben (" + encoding + ", " +
                          std::to_string(parts[0].bytes.size()) + " Bytes)")
           << "\n";
  } else {
    io.out << Located(request.target, 0,
                      EntriesText(plan.entries.size()) + " passen nicht in die " +
                          std::to_string(READ_LIMIT) + " Bytes, die das Spiel liest; aufgeteilt in " +
                          std::to_string(parts.size()) + " Dateien (" + encoding + "):")
           << "\n";
    for (std::size_t k = 0; k < parts.size(); ++k)
      io.out << "  " << files[k].path << ": " << EntriesText(parts[k].count) << ", " << parts[k].bytes.size()
             << " Bytes\n";
  }
  for (const std::string& stale : StaleParts(request.target, parts.size(), request.sources))
    io.err << Located(stale, 0, "stammt von einem früheren Import und gehört nicht zu dieser Liste") << "\n";
  return lost ? EXIT_SOMETHING_LOST : EXIT_ALL_WELL;
}
