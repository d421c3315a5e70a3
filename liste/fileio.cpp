// Whole-file reading and writing.
#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string Reason(int err) {
  switch (err) {
    case ENOENT: return "die Datei gibt es nicht";
    case EACCES: return "keine Erlaubnis, die Datei zu lesen";
    case EISDIR: return "das ist ein Ordner, keine Datei";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    default: return "die Datei lässt sich nicht lesen (Fehler " + std::to_string(err) + ")";
  }
}

std::string WriteReason(int err) {
  switch (err) {
    case ENOENT: return "den Ordner gibt es nicht";
    case EACCES: return "keine Erlaubnis, dort zu schreiben";
    case EISDIR: return "das ist ein Ordner";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EROFS: return "der Datenträger lässt sich nur lesen";
    default: return "Fehler " + std::to_string(err);
  }
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::size_t limit) {
  FileRead result;
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.error = Reason(errno);
    return result;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) {
    result.error = Reason(errno);
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = Reason(EISDIR);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = "das ist keine gewöhnliche Datei";
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    result.error =
        "die Datei ist größer als " + std::to_string(limit / (1024 * 1024)) + " MB und wird nicht gelesen";
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A file that grows while it is read is read up to the size it had.
  while (got < result.bytes.size()) {
    const ssize_t r = ::read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      result.error = Reason(errno);
      return result;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  result.bytes.resize(got);
  return result;
}

std::string WriteWholeFile(const std::string& path, const std::string& bytes) {
  // Written beside the target and renamed over it. No fsync: it costs a disk
  // wait per file (a split list writes many) and buys only survival of a
  // power cut, which a list made again in a moment does not need.
  std::string temporary = path + ".XXXXXX";
  const Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return "lässt sich nicht anlegen: " + WriteReason(errno);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd.get(), 0666 & ~mask);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      const int err = errno;
      ::unlink(temporary.c_str());
      return "lässt sich nicht schreiben: " + WriteReason(err);
    }
    done += static_cast<std::size_t>(w);
  }
  // Renaming over an existing file makes ext4 write the new one out at once
  // (its guard for programs that skip fsync), a disk wait for every part of
  // a split list; the old file is removed first instead.
  ::unlink(path.c_str());
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return "lässt sich nicht schreiben: " + WriteReason(err);
  }
  return "";
}
