// SPDX-License-Identifier: GPL-3.0-or-later
// Source formats, whole-file reading and the reader for each format.
#include "sources.h"

#include "csv.h"
#include "kvtml.h"
#include "tables.h"
#include "utf8.h"
#include "wordfilesource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Chooses a reader by a file's extension, looking into the content only for .txt, and runs that
// reader on bytes already in memory. Loading is separate: ReadWholeFile opens the path and hands
// the descriptor to ReadOpenFile, which checks kind and size before it reads. Failures to load
// come back as German text in FileRead, while a reader reports its own through the SourceList.
constexpr int LINES_FOR_DETECTION = 20;

// Whether a .txt holds tab-separated text rather than word file records:
// UTF-16 (as spreadsheets save "Unicode text"), a first line of settings
// ("#separator:tab"), or more of its first lines with tabs than records. A
// record is one whatever else it holds: tabs may line up its fields.
bool LooksLikeTabText(std::string_view head) {
  if (head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF") return true;
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  const std::string_view first = head.substr(0, head.find_first_of("\r\n"));
  if (!first.empty() && first[0] == '#' && first.find(':') != std::string_view::npos) return true;
  int tabs = 0, records = 0;
  for (int lines = 0; !head.empty() && lines < LINES_FOR_DETECTION;) {
    const std::size_t end = std::min(head.find_first_of("\r\n"), head.size());
    const std::string_view line = head.substr(0, end);
    // The last line may have no line break, so the step past it is clamped to what is left. Of a
    // "\r\n" only the "\r" is removed here; the "\n" then gives an empty line, which is skipped
    // and not counted.
    head.remove_prefix(std::min(end + 1, head.size()));
    if (TrimBlanks(line).empty()) continue;
    ++lines;
    // A record needs a '#' after its first '|', as in "Tier|Hund#dog". A line with neither that
    // nor a tab counts for neither side.
    const std::size_t bar = line.find('|');
    if (bar != std::string_view::npos && line.find('#', bar + 1) != std::string_view::npos)
      ++records;
    else if (line.find('\t') != std::string_view::npos)
      ++tabs;
  }
  // A tie, including 0 to 0 for an empty file, means a word file.
  return tabs > records;
}

std::string Extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // A dot before the last '/' belongs to a folder: "lists.csv/words" has no extension.
  if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return "";
  return Lowercase(name.substr(dot + 1));
}

std::string ReadReason(int err) {
  switch (err) {
    case ENOENT: return "die Datei gibt es nicht";
    case EACCES: return "keine Erlaubnis, die Datei zu lesen";
    case EISDIR: return "das ist ein Ordner, keine Datei";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    default: return "die Datei lässt sich nicht lesen (Fehler " + std::to_string(err) + ")";
  }
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice, and by then the number could belong to another
  // file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<SourceFormat> SourceFormatOf(const std::string& name, std::string_view head) {
  const std::string extension = Extension(name);
  if (extension == "dta") return SourceFormat::WordFile;
  if (extension == "csv") return SourceFormat::Csv;
  if (extension == "tsv") return SourceFormat::Tab;
  if (extension == "kvtml") return SourceFormat::Kvtml;
  if (extension == "txt")
    return LooksLikeTabText(head.substr(0, FORMAT_HEAD_SIZE)) ? SourceFormat::Tab : SourceFormat::WordFile;
  return std::nullopt;
}

std::optional<SourceFormat> GameReaderOf(const std::string& name, std::string_view head) {
  if (Extension(name) == "dta") return std::nullopt;
  return SourceFormatOf(name, head);
}

SourceList ReadSource(SourceFormat format, std::string_view bytes, const LanguageChoice& languages,
                      std::size_t limit, HeaderRow headerRow) {
  SourceList list;
  switch (format) {
    case SourceFormat::WordFile: list = ReadWordFileSource(bytes, limit); break;
    case SourceFormat::Csv: list = ReadCsvSource(bytes, languages, limit, headerRow); break;
    case SourceFormat::Tab: list = ReadTabSource(bytes, languages, limit, headerRow); break;
    case SourceFormat::Kvtml: list = ReadKvtmlSource(bytes, languages); break;
  }
  const bool table = format == SourceFormat::Csv || format == SourceFormat::Tab;
  // Added after the switch, because the reader's result replaces the whole list.
  if (headerRow != HeaderRow::Guess && !table)
    list.remarks.insert(list.remarks.begin(),
                        {0, "hat keine Kopfzeile; --kopfzeile und --keine-kopfzeile gelten hier nicht"});
  return list;
}

FileRead ReadWholeFile(const std::string& path, std::size_t limit) {
  // O_NONBLOCK keeps open from waiting on a FIFO that has no writer, so ReadOpenFile gets to
  // refuse it; O_NOCTTY keeps a terminal from becoming the controlling one.
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return FileRead{{}, ReadReason(errno)};
  return ReadOpenFile(fd.get(), limit);
}

FileRead ReadOpenFile(int fd, std::size_t limit) {
  FileRead result;
  struct stat st;
  // Asks the open descriptor, not the path, so the checks and the reading concern the same file
  // even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    result.error = ReadReason(errno);
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = ReadReason(EISDIR);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = "das ist keine gewöhnliche Datei";
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    // The limit is shown in whole units of 1024 * 1024 bytes, rounded down: 67108864 gives 64.
    result.error =
        "die Datei ist größer als " + std::to_string(limit / (1024 * 1024)) + " MB und wird nicht gelesen";
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A file that grows while it is read is read up to the size it had.
  while (got < result.bytes.size()) {
    const ssize_t r =
        ::pread(fd, result.bytes.data() + got, result.bytes.size() - got, static_cast<off_t>(got));
    // A signal interrupted the call before it read anything, so the same range is asked for again.
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      result.error = ReadReason(errno);
      return result;
    }
    // The file became shorter since fstat; the resize below cuts off the unfilled rest, which
    // would otherwise stay as zero bytes.
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  result.bytes.resize(got);
  return result;
}
