// SPDX-License-Identifier: GPL-3.0-or-later
// The load command: open dialog, reading the file, the scan or one of the
// readers of other programs' lists, and enabling the play command.
#include "loadcommand.h"

#include "entryplan.h"
#include "gamecontext.h"
#include "ids.h"
#include "match.h"
#include "sources.h"
#include "wordtable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// The last name chosen in the dialog, kept from one load to the next.
char fileName[CCHMAXPATH];

constexpr PCSZ NO_MEMORY_TEXT =
    "Speicher konnte nicht reserviert werden.\nPrüfe ob genug Speicher vorhanden ist.";
constexpr PCSZ OPEN_FAILED_TEXT =
    "Datei konnte nicht geöffnet werden.\nPrüfe die Dateiattribute oder Datei wird schon benutzt.";

void ShowError(HWND client, const std::string& text) {
  WinMessageBox(HWND_DESKTOP, client, text.c_str(), "Fehler", 0, MB_OK | MB_ERROR);
}

// A reason as a sentence: with its full stop, which Qt's own texts bring.
std::string Sentence(const std::string& text) {
  return !text.empty() && text.back() == '.' ? text : text + ".";
}

// The name's last part, as a box names a file.
std::string BaseName(const char* name) {
  const char* slash = std::strrchr(name, '/');
  return slash ? slash + 1 : name;
}

// Opens a regular file for reading, or gives -1. Directories, devices, FIFOs
// and sockets are refused before anything is read from them; the open itself
// does not wait for a FIFO's writer.
int OpenRegularFile(const char* name) {
  if (name[0] == '\0') return -1;
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to size bytes; a read error ends the reading and what came
// before it counts.
std::size_t ReadUpTo(int fd, char* buffer, std::size_t size) {
  std::size_t n = 0;
  while (n < size) {
    const ssize_t got = ::read(fd, buffer + n, size - n);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    n += std::size_t(got);
  }
  return n;
}

void EnablePlay() {
  WinSendMsg(gameContext.menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_PLAY, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
}

// One box after a list that lost something on the way into the table: how
// many entries are ready, how many were left out or cut, and where to look.
void ReportLosses(HWND client, const TableSummary& summary) {
  std::string text =
      summary.ready == 1 ? "1 Eintrag ist bereit." : EntriesText(summary.ready) + " sind bereit.";
  if (summary.leftOut > 0) {
    text +=
        "\n" + EntriesText(summary.leftOut) + (summary.leftOut == 1 ? " wurde" : " wurden") + " ausgelassen";
    text += summary.cut > 0 ? ", " + std::to_string(summary.cut) + " gekürzt." : ".";
  } else if (summary.cut > 0) {
    text += "\n" + EntriesText(summary.cut) + (summary.cut == 1 ? " wurde" : " wurden") + " gekürzt.";
  } else {
    text += "\nNicht alles aus der Datei wurde übernommen.";
  }
  text += "\n\nEinzelheiten zeigt der Befehl\nzebrolin-liste test " + ShellWord(fileName);
  WinMessageBox(HWND_DESKTOP, client, text.c_str(), "Laden", 0, MB_OK | MB_INFORMATION);
}

// A list of another program (KVTML, CSV, tab-separated text) straight into
// the table, as `zebrolin-liste import` would write it but for the 4096
// bytes, which limit the word file, not the table. A list that cannot be
// read leaves the words loaded before and the play command as they were.
void ReadOtherList(HWND client, int fd, SourceFormat format) {
  const std::string name = BaseName(fileName);
  const FileRead read = ReadOpenFile(fd);
  if (!read.error.empty()) {
    ShowError(client, "Die Liste „" + name + "“ lässt sich nicht laden:\n" + Sentence(read.error));
    return;
  }
  // Past the entries the table holds, the rest are only counted: a list of
  // any size opens at once.
  const SourceList list = ReadSource(format, read.bytes, {}, WORD_TABLE_SIZE);
  if (list.failure) {
    const std::string where =
        list.failure->line > 0 ? "Zeile " + std::to_string(list.failure->line) + ": " : "";
    ShowError(client,
              "Die Liste „" + name + "“ lässt sich nicht laden:\n" + where + Sentence(list.failure->text));
    return;
  }
  const ImportPlan plan = PlanImport({{fileName, list}}, {}, WORD_TABLE_SIZE);
  if (plan.entries.empty()) {
    ShowError(client, "Die Liste „" + name + "“ enthält keinen Eintrag, der sich spielen lässt.");
    return;
  }
  const TableSummary summary = SummariseForTable(plan);
  EmptyWordTable(wordTable);
  for (std::size_t k = 0; k < summary.ready; ++k) {
    WordEntry& entry = wordTable.entries[k];
    const PlannedEntry& e = plan.entries[k];
    // The plan made every text fit its field.
    std::strncpy(entry.prompt, e.prompt.bytes.c_str(), sizeof entry.prompt - 1);
    std::strncpy(entry.word, e.word.bytes.c_str(), sizeof entry.word - 1);
    std::strncpy(entry.answer, e.answer.bytes.c_str(), sizeof entry.answer - 1);
  }
  wordTable.count = std::int32_t(summary.ready);
  wordTableEncoding = TextEncoding::Utf8;
  EnablePlay();
  match.currentIndex = 0;
  if (summary.lost) ReportLosses(client, summary);
}

// Reads at most READ_LIMIT bytes of the file last chosen into the word table
// and enables the play command; a file that cannot be opened leaves the
// words loaded before as they were. Lists of other programs go to their
// readers. `openFailedText` is the box's text when the file cannot be opened.
void ReadChosenFile(HWND client, const std::string& openFailedText) {
  std::vector<char> buffer;
  try {
    buffer.resize(READ_LIMIT);
  } catch (const std::bad_alloc&) {
    ShowError(client, NO_MEMORY_TEXT);
    match.currentIndex = 0;
    return;
  }

  const int fd = OpenRegularFile(fileName);
  if (fd < 0) {
    // The words loaded before stay whole, so play goes on with them.
    ShowError(client, openFailedText);
    match.currentIndex = 0;
    return;
  }
  // KVTML, CSV and tab-separated files are lists by their names alone, and
  // are read whole; a .txt is one when its first bytes say so. A word file,
  // or a file no reader claims, is read as it always was.
  std::optional<SourceFormat> format = SourceFormatOf(fileName, {});
  const bool listByName = format && *format != SourceFormat::WordFile;
  const std::size_t n = listByName ? 0 : ReadUpTo(fd, buffer.data(), buffer.size());
  if (!listByName) format = SourceFormatOf(fileName, std::string_view(buffer.data(), n));
  if (format && *format != SourceFormat::WordFile) {
    ReadOtherList(client, fd, *format);
    ::close(fd);
    return;
  }
  ::close(fd);
  EmptyWordTable(wordTable);
  wordTableEncoding = ScanWordFile(wordTable, buffer.data(), n);
  EnablePlay();
  match.currentIndex = 0;
}

}  // namespace

void AskFileName(HWND owner, PCSZ title, PCSZ pattern, char* name) {
  FILEDLG fd{};
  fd.cbSize = sizeof fd;
  fd.fl = FDS_OPEN_DIALOG | FDS_CENTER;
  fd.pszTitle = const_cast<PSZ>(title);
  fd.pszOKButton = const_cast<PSZ>("~Laden");
  std::strncpy(fd.szFullFile, pattern, CCHMAXPATH - 1);
  HWND dialog = WinFileDlg(HWND_DESKTOP, owner, &fd);
  if (dialog && fd.lReturn == LONG(DID_OK)) {
    std::strncpy(name, fd.szFullFile, CCHMAXPATH - 1);
    name[CCHMAXPATH - 1] = '\0';
  }
}

void ForgetChosenFileName() { fileName[0] = '\0'; }

void LoadWordFile(HWND client) {
  AskFileName(client, "Lade Datei", "*.dta", fileName);
  ReadChosenFile(client, OPEN_FAILED_TEXT);
}

void LoadNamedWordFile(HWND client, PCSZ name) {
  // A name the buffer cannot hold is refused whole: cut, it would name
  // another file.
  if (std::strlen(name) >= CCHMAXPATH) {
    ShowError(client, "Der Pfad der Datei „" + BaseName(name) + "“ ist länger als die " +
                          std::to_string(CCHMAXPATH - 1) + " Zeichen, die Zebrolin fassen kann.\n" +
                          "Lege die Datei in einen Ordner mit kürzerem Pfad.");
    return;
  }
  std::strncpy(fileName, name, CCHMAXPATH - 1);
  fileName[CCHMAXPATH - 1] = '\0';
  ReadChosenFile(client,
                 "Die Datei „" + BaseName(name) +
                     "“ konnte nicht geöffnet werden.\nPrüfe die Dateiattribute oder ob die Datei schon "
                     "benutzt wird.");
}
