// `zebrolin-liste test DATEI…`: what the game makes of each word file.
#include "commands.h"
#include "filecheck.h"
#include "fileio.h"

#include <algorithm>

namespace {

int TestOne(const std::string& file, Streams io) {
  const FileRead read = ReadWholeFile(file);
  if (!read.error.empty()) {
    io.err << Located(file, 0, read.error) << "\n";
    return EXIT_NOT_DONE;
  }
  const WordFileCheck check = CheckWordFile(read.bytes);
  if (check.fault) {
    io.err << Located(file, 0, "Fehler dieses Programms: " + *check.fault) << "\n";
    return EXIT_NOT_DONE;
  }
  const std::string count = check.count == 1 ? "1 Eintrag" : std::to_string(check.count) + " Einträge";
  const char* encoding = check.encoding == TextEncoding::Utf8 ? "UTF-8" : "Codepage 850";
  io.out << Located(file, 0, count + ", gezeigt in " + encoding) << "\n";
  for (const Note& finding : check.findings) io.out << Located(file, finding.line, finding.text) << "\n";
  return check.findings.empty() ? EXIT_ALL_WELL : EXIT_SOMETHING_LOST;
}

}  // namespace

int TestCommand(const std::vector<std::string>& files, Streams io) {
  int status = EXIT_ALL_WELL;
  for (const std::string& file : files) status = std::max(status, TestOne(file, io));
  return status;
}
