// SPDX-License-Identifier: GPL-3.0-or-later
// All-or-nothing writing of a set of files. Each file is written to a
// temporary file in its target's folder; only when all are written and
// read back are they put in place, an existing target by swapping it with
// its new version (renameat2 with RENAME_EXCHANGE), so that the old one
// can be swapped back should a later one fail. Qt's QSaveFile writes and
// renames one file at a time, and cannot hold back the renames of a set.
#include "filewrite.h"

#include "sources.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

std::string WriteReason(int err) {
  switch (err) {
    case ENOENT: return "den Ordner gibt es nicht";
    case EACCES: return "keine Erlaubnis, dort zu schreiben";
    case EPERM: return "keine Erlaubnis, dort zu schreiben";
    case EISDIR: return "das ist ein Ordner";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "kein Platz mehr auf dem Datenträger (Kontingent erschöpft)";
    case EFBIG: return "die Datei wäre größer, als erlaubt ist";
    case EROFS: return "der Datenträger lässt sich nur lesen";
    default: return "Fehler " + std::to_string(err);
  }
}

// Who writes, asked once.
uid_t Me() {
  static const uid_t me = ::geteuid();
  return me;
}

// One file of the set on its way: where it goes, where it is written
// first, and what was there.
struct Pending {
  std::string target;  // links followed
  std::string temporary;
  bool existed = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  bool placed = false;  // swapped or renamed into place
};

// The file a path names, links followed, also when the last link points
// to a file yet to be made.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer - 1);
    if (n < 0) return current;
    std::string link(buffer, static_cast<std::size_t>(n));
    if (link.empty() || link[0] != '/') {
      const std::size_t slash = current.rfind('/');
      link = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
    }
    current = link;
  }
  return current;
}

// Looks at the target before anything is written; returns why it cannot
// be written, or empty.
std::string Prepare(const FileToWrite& file, Pending& p) {
  p.target = file.path;
  struct stat st;
  int found = ::lstat(p.target.c_str(), &st);
  if (found == 0 && S_ISLNK(st.st_mode)) {
    p.target = FollowLinks(file.path);
    found = ::stat(p.target.c_str(), &st);
  }
  if (found != 0) return errno == ENOENT ? "" : "lässt sich nicht schreiben: " + WriteReason(errno);
  if (S_ISDIR(st.st_mode)) return "lässt sich nicht schreiben: " + WriteReason(EISDIR);
  if (!S_ISREG(st.st_mode)) return "ist keine gewöhnliche Datei und wird nicht ersetzt";
  // The write bits decide even for root, as `rm` asks before removing such
  // a file: whoever protected it meant it to stay. Another's file is asked
  // about as a write to it would be, its access lists included.
  const bool mayWrite =
      st.st_uid == Me() ? (st.st_mode & S_IWUSR) != 0 : ::access(p.target.c_str(), W_OK) == 0;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !mayWrite)
    return "ist schreibgeschützt und wird nicht ersetzt";
  p.existed = true;
  p.mode = st.st_mode & 07777;
  p.owner = st.st_uid;
  p.group = st.st_gid;
  return "";
}

bool WriteAll(int fd, const std::string& bytes, int& err) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      err = errno;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// Writes the bytes to a new file beside the target, with the target's
// permissions or, for a new file, those the umask leaves.
std::string WriteTemporary(const std::string& bytes, Pending& p) {
  std::string temporary = p.target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return "lässt sich nicht anlegen: " + WriteReason(errno);
  p.temporary = temporary;
  mode_t mode = p.mode;
  if (!p.existed) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  // Keeps the owner where allowed (root writing a user's file); an ordinary
  // user cannot give a file away, and needs not.
  static const gid_t group = ::getegid();
  if (p.existed && (p.owner != Me() || p.group != group)) {
    [[maybe_unused]] const int ignored = ::fchown(fd, p.owner, p.group);
  }
  int err = 0;
  const bool written = WriteAll(fd, bytes, err);
  if (::close(fd) != 0 && written) err = errno;
  if (!written || err != 0) return "lässt sich nicht schreiben: " + WriteReason(err);
  return "";
}

// Puts a written file in place: swapped with an existing target, so that
// the temporary name then holds the old file; renamed to a new one.
bool Place(Pending& p) {
  if (p.existed) {
    if (::renameat2(AT_FDCWD, p.temporary.c_str(), AT_FDCWD, p.target.c_str(), RENAME_EXCHANGE) == 0)
      return p.placed = true;
    // A file system that cannot swap: a plain rename still replaces the
    // file whole, though it cannot be undone.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::rename(p.temporary.c_str(), p.target.c_str()) != 0) return false;
    p.temporary.clear();
    return p.placed = true;
  }
  if (::renameat2(AT_FDCWD, p.temporary.c_str(), AT_FDCWD, p.target.c_str(), RENAME_NOREPLACE) == 0 ||
      ((errno == EINVAL || errno == ENOSYS) && ::rename(p.temporary.c_str(), p.target.c_str()) == 0)) {
    p.temporary.clear();
    return p.placed = true;
  }
  return false;
}

// Undoes a placement: the old file swapped back, a new one removed.
void Unplace(Pending& p) {
  if (!p.placed) return;
  if (p.existed && !p.temporary.empty()) {
    ::renameat2(AT_FDCWD, p.temporary.c_str(), AT_FDCWD, p.target.c_str(), RENAME_EXCHANGE);
  } else if (!p.existed) {
    ::unlink(p.target.c_str());
  }
  p.placed = false;
}

void RemoveTemporaries(const std::vector<Pending>& pending) {
  for (const Pending& p : pending) {
    if (!p.temporary.empty()) ::unlink(p.temporary.c_str());
  }
}

}  // namespace

std::optional<WriteFailure> WriteFiles(const std::vector<FileToWrite>& files, const ReadBackCheck& check) {
  std::vector<Pending> pending(files.size());
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string problem = Prepare(files[k], pending[k]);
    if (!problem.empty()) return WriteFailure{files[k].path, problem};
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string problem = WriteTemporary(files[k].bytes, pending[k]);
    if (!problem.empty()) {
      RemoveTemporaries(pending);
      return WriteFailure{files[k].path, problem};
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    const FileRead back = ReadWholeFile(pending[k].temporary);
    const auto difference = back.error.empty()
                                ? check(k, back.bytes)
                                : std::optional<std::string>("lässt sich nicht zurücklesen: " + back.error);
    if (difference) {
      RemoveTemporaries(pending);
      return WriteFailure{files[k].path, *difference};
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (Place(pending[k])) continue;
    const int err = errno;
    for (std::size_t j = 0; j < k; ++j) Unplace(pending[j]);
    RemoveTemporaries(pending);
    return WriteFailure{files[k].path, "lässt sich nicht ersetzen: " + WriteReason(err)};
  }
  // Each temporary name now holds the file it replaced.
  RemoveTemporaries(pending);
  return std::nullopt;
}
