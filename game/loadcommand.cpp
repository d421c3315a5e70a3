// The load command: open dialog, reading the file, the scan, and enabling
// the play command.
#include "loadcommand.h"

#include "gamecontext.h"
#include "ids.h"
#include "match.h"
#include "wordtable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The last name chosen in the dialog, kept from one load to the next.
char fileName[CCHMAXPATH];

constexpr PCSZ NO_MEMORY_TEXT =
    "Speicher konnte nicht reserviert werden.\nPrüfe ob genug Speicher vorhanden ist.";
constexpr PCSZ OPEN_FAILED_TEXT =
    "Datei konnte nicht geöffnet werden.\nPrüfe die Dateiattribute oder Datei wird schon benutzt.";

void ShowError(HWND client, PCSZ text) {
  WinMessageBox(HWND_DESKTOP, client, text, "Fehler", 0, MB_OK | MB_ERROR);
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

// Reads at most READ_LIMIT bytes of the file last chosen into the word table
// and enables the play command; a file that cannot be opened leaves the
// words loaded before as they were.
void ReadChosenFile(HWND client) {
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
    ShowError(client, OPEN_FAILED_TEXT);
    match.currentIndex = 0;
    return;
  }
  EmptyWordTable(wordTable);
  const std::size_t n = ReadUpTo(fd, buffer.data(), buffer.size());
  ::close(fd);

  wordTableEncoding = ScanWordFile(wordTable, buffer.data(), n);
  WinSendMsg(gameContext.menu, MM_SETITEMATTR, MPFROM2SHORT(IDM_PLAY, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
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
  ReadChosenFile(client);
}

void LoadNamedWordFile(HWND client, PCSZ name) {
  std::strncpy(fileName, name, CCHMAXPATH - 1);
  fileName[CCHMAXPATH - 1] = '\0';
  ReadChosenFile(client);
}
