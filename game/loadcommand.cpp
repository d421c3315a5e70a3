// SPDX-License-Identifier: GPL-3.0-or-later
// The load command: open dialog, reading the file, the scan or one of the
// readers of other programs' lists, and enabling the play command.
#include "loadcommand.h"

#include "entryplan.h"
#include "gamecontext.h"
#include "ids.h"
#include "match.h"
#include "practice.h"
#include "shellword.h"
#include "sources.h"
#include "textcodec.h"
#include "wordtable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// How many entries left out or cut a box names; past them it counts.
constexpr std::size_t NAMED_LOSSES = 10;
// How long a name in the box may be, in bytes, before it is shortened.
constexpr std::size_t NAME_BYTES = 40;

std::string ShortName(const EntryLoss& loss) {
  if (loss.name.empty()) return "Zeile " + std::to_string(loss.line);
  if (loss.name.size() <= NAME_BYTES) return "„" + loss.name + "“";
  return "„" + CutUtf8(loss.name, NAME_BYTES) + "…“";
}

// The entries left out or cut, a line for each reason with the names it
// applies to ("Antwort zu lang: „verstehen, verstand, verstanden“"), the
// first NAMED_LOSSES in the order of the file, then how many more.
std::string NamedLosses(const ImportPlan& plan, std::size_t ready) {
  std::vector<const EntryLoss*> losses;
  for (const EntryLoss& loss : plan.entryLosses) {
    // An entry cut but past the table's end is left out, and counted so.
    if (!loss.kept || *loss.kept < ready) losses.push_back(&loss);
  }
  // A reader's own losses come before those of the plan: the file's order
  // is the lines'.
  std::stable_sort(losses.begin(), losses.end(),
                   [](const EntryLoss* a, const EntryLoss* b) { return a->line < b->line; });
  std::vector<std::pair<std::string, std::string>> lines;  // (why, names)
  for (std::size_t k = 0; k < losses.size() && k < NAMED_LOSSES; ++k) {
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == losses[k]->why; });
    if (line == lines.end())
      lines.push_back({losses[k]->why, ShortName(*losses[k])});
    else
      line->second += ", " + ShortName(*losses[k]);
  }
  std::string text;
  for (const auto& [why, names] : lines) text += "\n" + why + ": " + names;
  if (losses.size() > NAMED_LOSSES)
    text += "\nund " + std::to_string(losses.size() - NAMED_LOSSES) + " weitere";
  return text;
}

// One box after a list that lost something on the way into the table: how
// many entries are ready, which were left out or cut and why, and where to
// look for the rest.
void ReportLosses(HWND client, const ImportPlan& plan, const TableSummary& summary) {
  std::string text =
      summary.ready == 1 ? "1 Eintrag ist bereit." : EntriesText(summary.ready) + " sind bereit.";
  const std::string named = NamedLosses(plan, summary.ready);
  const char* end = named.empty() ? "." : ":";
  if (summary.leftOut > 0) {
    text +=
        "\n" + EntriesText(summary.leftOut) + (summary.leftOut == 1 ? " wurde" : " wurden") + " ausgelassen";
    text += summary.cut > 0 ? ", " + std::to_string(summary.cut) + " gekürzt" + end : end;
  } else if (summary.cut > 0) {
    text += "\n" + EntriesText(summary.cut) + (summary.cut == 1 ? " wurde" : " wurden") + " gekürzt" + end;
  } else {
    text += "\nNicht alles aus der Datei wurde übernommen.";
  }
  text += named;
  // Past the table the readers only count: those are missing too.
  const std::size_t missing = plan.entries.size() - summary.ready + plan.unplanned;
  if (missing > 0)
    text += "\nDas Spiel fasst " + std::to_string(WORD_TABLE_SIZE) + " Einträge; " + std::to_string(missing) +
            " weitere der Datei fehlen.";
  text += "\n\nEinzelheiten zeigt der Befehl\nzebrolin-liste test " + ShellWord(fileName);
  WinMessageBox(HWND_DESKTOP, client, text.c_str(), "Laden", 0, MB_OK | MB_INFORMATION);
}

// A list of another program (KVTML, CSV, tab-separated text), or a word
// file written by hand as .txt, straight into the table, as
// `zebrolin-liste import` would write it but for the 4096 bytes, which
// limit the word file, not the table. A list that cannot be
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
  const SourceList list = ReadSource(format, read.bytes, {}, ENTRIES_FOR_THE_TABLE);
  if (list.failure) {
    const std::string where =
        list.failure->line > 0 ? "Zeile " + std::to_string(list.failure->line) + ": " : "";
    ShowError(client,
              "Die Liste „" + name + "“ lässt sich nicht laden:\n" + where + Sentence(list.failure->text));
    return;
  }
  const ImportPlan plan = PlanImport({{fileName, list}}, {}, ENTRIES_FOR_THE_TABLE);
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
  ForgetMissedEntries(client);
  match.currentIndex = 0;
  if (summary.lost) ReportLosses(client, plan, summary);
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
  // KVTML, CSV, tab-separated text and a .txt of records go to their
  // readers and are read whole; a .dta, or a file no reader claims, is read
  // as it always was. What a .txt holds its first bytes tell, as they tell
  // `zebrolin-liste test`.
  static_assert(READ_LIMIT >= FORMAT_HEAD_SIZE, "the bytes read decide what a file is");
  const std::size_t n = ReadUpTo(fd, buffer.data(), buffer.size());
  if (const auto reader = GameReaderOf(fileName, std::string_view(buffer.data(), n))) {
    ReadOtherList(client, fd, *reader);
    ::close(fd);
    return;
  }
  ::close(fd);
  EmptyWordTable(wordTable);
  wordTableEncoding = ScanWordFile(wordTable, buffer.data(), n);
  EnablePlay();
  ForgetMissedEntries(client);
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
