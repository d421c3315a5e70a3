// `zebrolin-liste test DATEI…`: what the game makes of each word file.
#include "commands.h"
#include "filecheck.h"
#include "sources.h"

#include <algorithm>

namespace {

// The name as one word for a shell: quoted when it holds anything else
// than letters, digits and a few signs.
std::string ShellWord(const std::string& name) {
  const bool plain = !name.empty() && name.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyz"
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./+-") == std::string::npos;
  // A name that starts like an option is given as a path.
  if (plain) return name[0] == '-' ? "./" + name : name;
  std::string quoted = "'";
  for (const char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int TestOne(const std::string& file, Streams io) {
  const FileRead read = ReadWholeFile(file);
  if (!read.error.empty()) {
    io.err << Located(file, 0, read.error) << "\n";
    return EXIT_NOT_DONE;
  }
  const WordFileCheck check = CheckWordFile(read.bytes);
  const char* encoding = check.encoding == TextEncoding::Utf8 ? "UTF-8" : "Codepage 850";
  io.out << Located(file, 0, EntriesText(static_cast<std::size_t>(check.count)) + ", gezeigt in " + encoding)
         << "\n";
  for (const Note& finding : check.findings) io.out << Located(file, finding.line, finding.text) << "\n";
  if (check.repairable) {
    const std::string name = ShellWord(file);
    io.out << Located(file, 0,
                      "reparieren mit: " + std::string(PROGRAM_NAME) + " import " + name + " -o " + name)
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
