// SPDX-License-Identifier: GPL-3.0-or-later
// All-or-nothing writing of a set of files. Each file is written to a
// temporary file in its target's folder and flushed to the disk; only when
// all are written and read back are they put in place, an existing target
// by swapping it with its new version (renameat2 with RENAME_EXCHANGE), so
// that the old one can be swapped back should a later one fail. Where the
// file system cannot swap, the old file is first renamed aside and kept
// there until every new file is in place. Qt's QSaveFile writes and
// renames one file at a time, and cannot hold back the renames of a set.
#include "filewrite.h"

#include "commands.h"
#include "sources.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <tuple>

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
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    case EEXIST: return "eine Datei dieses Namens ist inzwischen entstanden";
    default: return "Fehler " + std::to_string(err);
  }
}

// Who writes, asked once.
uid_t Me() {
  static const uid_t me = ::geteuid();
  return me;
}

// "anna:lehrer", or the numbers where there are no names.
std::string OwnerName(uid_t owner, gid_t group) {
  const struct passwd* user = ::getpwuid(owner);
  const struct group* team = ::getgrgid(group);
  return (user ? std::string(user->pw_name) : std::to_string(owner)) + ":" +
         (team ? std::string(team->gr_name) : std::to_string(group));
}

// What makes two names one file: the file itself when it exists, else its
// folder and its name there.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // empty for an existing file
  bool operator==(const FileIdentity& o) const {
    return std::tie(device, inode, name) == std::tie(o.device, o.inode, o.name);
  }
};

// One file of the set on its way: where it goes, where it is written
// first, and what was there.
struct Pending {
  std::string given;      // the path as the user gave it
  std::string target;     // links followed
  std::string temporary;  // the new file, until it is in place
  std::string old;        // the old file, while it is not at `target`
  bool existed = false;
  bool exchanged = false;  // swapped into place, rather than renamed
  bool linked = false;     // `old` is a second name of the old file
  bool placed = false;     // the new file is at `target`
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  nlink_t links = 0;
  FileIdentity identity;
  std::optional<std::string> ownerLost;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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
  p.given = file.path;
  p.target = file.path;
  struct stat st;
  int found = ::lstat(p.target.c_str(), &st);
  if (found == 0 && S_ISLNK(st.st_mode)) {
    p.target = FollowLinks(file.path);
    found = ::stat(p.target.c_str(), &st);
  }
  if (found != 0) {
    if (errno != ENOENT) return "lässt sich nicht schreiben: " + WriteReason(errno);
    struct stat folder;
    if (::stat(FolderOf(p.target).c_str(), &folder) != 0)
      return "lässt sich nicht schreiben: " + WriteReason(errno);
    const std::size_t slash = p.target.rfind('/');
    p.identity = {folder.st_dev, folder.st_ino,
                  slash == std::string::npos ? p.target : p.target.substr(slash + 1)};
    return "";
  }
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
  p.links = st.st_nlink;
  p.identity = {st.st_dev, st.st_ino, ""};
  return "";
}

bool WriteAll(SystemCalls& system, int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t w = system.Write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// Keeps the old file's owner and group where the system allows (root
// writing a user's file, a user keeping a group of theirs), and notes it
// where it does not.
void KeepOwner(SystemCalls& system, int fd, Pending& p) {
  if (system.ChangeOwner(fd, p.owner, p.group) == 0) return;
  system.ChangeOwner(fd, static_cast<uid_t>(-1), p.group);
  struct stat st;
  if (::fstat(fd, &st) != 0 || (st.st_uid == p.owner && st.st_gid == p.group)) return;
  p.ownerLost = "gehört jetzt " + OwnerName(st.st_uid, st.st_gid) + " statt " + OwnerName(p.owner, p.group) +
                "; Besitzer und Gruppe ließen sich nicht behalten";
}

// Writes the bytes to a new file beside the target, with the target's
// owner and permissions or, for a new file, those the umask leaves, and
// flushes it to the disk.
std::string WriteTemporary(SystemCalls& system, const std::string& bytes, Pending& p) {
  std::string temporary = p.target + ".XXXXXX";
  const int fd = system.MakeTemporary(temporary);
  if (fd < 0) return "lässt sich nicht anlegen: " + WriteReason(errno);
  p.temporary = temporary;
  mode_t mode = p.mode;
  if (p.existed) {
    KeepOwner(system, fd, p);  // first: a change of owner clears the set-id bits
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  std::string problem;
  if (system.ChangeMode(fd, mode) != 0)
    problem = "lässt sich nicht schreiben: " + WriteReason(errno);
  else if (!WriteAll(system, fd, bytes))
    problem = "lässt sich nicht schreiben: " + WriteReason(errno);
  else if (system.Flush(fd) != 0)
    problem = "lässt sich nicht auf den Datenträger bringen: " + WriteReason(errno);
  // The cached pages are dropped, so that the read-back comes from the disk.
  if (problem.empty()) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  if (system.Close(fd) != 0 && problem.empty()) problem = "lässt sich nicht schreiben: " + WriteReason(errno);
  return problem;
}

// Puts a written file in place. An existing target is swapped with it, so
// that the temporary name then holds the old file. Where the file system
// cannot swap, the old file first gets a second name beside it and the
// new one is renamed over the target; without links either (exFAT), the
// old file is renamed aside first: the target is missing for that moment,
// but the old file is never gone. Returns false with errno set when the
// new file is not in place; the old one may then be aside, in `old`.
bool Place(SystemCalls& system, Pending& p, std::vector<WriteNote>& notes) {
  if (!p.existed) {
    if (system.RenameNoReplace(p.temporary, p.target) == 0) {
      p.temporary.clear();
      return p.placed = true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A link fails as that rename would, should a file of the name have
    // appeared since; a plain rename is left where there are no links.
    if (system.Link(p.temporary, p.target) == 0) {
      // A temporary name that stays is tried again with the others, on
      // success as after an undo.
      if (system.Unlink(p.temporary) == 0) p.temporary.clear();
      return p.placed = true;
    }
    if (errno == EEXIST || system.Rename(p.temporary, p.target) != 0) return false;
    p.temporary.clear();
    return p.placed = true;
  }
  if (system.Exchange(p.temporary, p.target) == 0) {
    p.old = p.temporary;
    p.temporary.clear();
    p.exchanged = true;
    return p.placed = true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A free name beside the target, found by making a file of that name.
  std::string aside = p.target + ".XXXXXX";
  const int fd = system.MakeTemporary(aside);
  if (fd < 0) return false;
  system.Close(fd);
  const bool freed = system.Unlink(aside) == 0;
  if (freed && system.Link(p.target, aside) == 0) {
    p.linked = true;
  } else if (system.Rename(p.target, aside) != 0) {
    const int err = errno;
    if (!freed && system.Unlink(aside) != 0)
      notes.push_back(
          {aside, "ist leer und übrig geblieben; ließ sich nicht entfernen: " + WriteReason(errno)});
    errno = err;
    return false;
  }
  p.old = aside;
  if (system.Rename(p.temporary, p.target) != 0) return false;
  p.temporary.clear();
  return p.placed = true;
}

// Undoes a placement: the old file swapped or renamed back, a new one
// removed. Where that fails, notes where the files now are; returns false
// then.
bool Unplace(SystemCalls& system, Pending& p, std::vector<WriteNote>& notes) {
  if (!p.existed) {
    if (!p.placed) return true;
    if (system.Unlink(p.target) == 0) {
      p.placed = false;
      return true;
    }
    notes.push_back(
        {p.given, "ist neu geschrieben und ließ sich nicht wieder entfernen: " + WriteReason(errno)});
    return false;
  }
  if (p.old.empty()) return true;
  if (p.linked && !p.placed) {  // the old file is still at the target too
    if (system.Unlink(p.old) != 0)
      notes.push_back({p.old, "ist ein zweiter Name der alten Fassung von " + p.given +
                                  "; ließ sich nicht entfernen: " + WriteReason(errno)});
    p.old.clear();
    return true;
  }
  if (p.exchanged ? system.Exchange(p.old, p.target) == 0 : system.Rename(p.old, p.target) == 0) {
    if (p.exchanged) p.temporary = p.old;  // now holds the new file
    p.old.clear();
    p.placed = false;
    return true;
  }
  const std::string reason = WriteReason(errno);
  notes.push_back({p.given, (p.placed ? "enthält schon die neue Fassung" : "fehlt") +
                                std::string("; die alte liegt jetzt in ") + p.old +
                                " (ließ sich nicht zurückholen: " + reason + ")"});
  return false;
}

// Removes the temporary files still holding new versions.
void RemoveTemporaries(SystemCalls& system, std::vector<Pending>& pending, std::vector<WriteNote>& notes) {
  for (Pending& p : pending) {
    if (p.temporary.empty()) continue;
    if (system.Unlink(p.temporary) != 0)
      notes.push_back({p.temporary, "ist übrig geblieben (die neue, nicht verwendete Fassung von " + p.given +
                                        "); ließ sich nicht entfernen: " + WriteReason(errno)});
    p.temporary.clear();
  }
}

// Flushes the folders of the targets, so that the new names, not only the
// new files, survive a crash. Returns the folder that failed, or empty.
std::string FlushFolders(SystemCalls& system, const std::vector<Pending>& pending, int& err) {
  std::vector<std::string> folders;
  for (const Pending& p : pending) {
    const std::string folder = FolderOf(p.target);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
    folders.push_back(folder);
    const int fd = system.OpenFolder(folder);
    if (fd < 0) {
      err = errno;
      return folder;
    }
    // Some file systems cannot flush a folder (EINVAL) and need not.
    const bool flushed = system.Flush(fd) == 0 || errno == EINVAL;
    err = errno;
    system.Close(fd);
    if (!flushed) return folder;
  }
  return "";
}

}  // namespace

WriteOutcome WriteFiles(const std::vector<FileToWrite>& files, const ReadBackCheck& check,
                        SystemCalls& system) {
  WriteOutcome outcome;
  std::vector<Pending> pending(files.size());
  for (std::size_t k = 0; k < files.size(); ++k) {
    std::string problem = Prepare(files[k], pending[k]);
    for (std::size_t j = 0; j < k && problem.empty(); ++j) {
      if (pending[j].identity == pending[k].identity)
        problem = "ist dieselbe Datei wie " + files[j].path + " und wird nicht ersetzt";
    }
    if (!problem.empty()) {
      outcome.failure = WriteNote{files[k].path, problem};
      return outcome;
    }
  }
  const auto fail = [&](const std::string& file, const std::string& text) {
    RemoveTemporaries(system, pending, outcome.notes);
    outcome.failure = WriteNote{file, text};
    return outcome;
  };

  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string problem = WriteTemporary(system, files[k].bytes, pending[k]);
    if (!problem.empty()) return fail(files[k].path, problem);
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    const FileRead back = ReadWholeFile(pending[k].temporary);
    const auto difference = back.error.empty()
                                ? check(k, back.bytes)
                                : std::optional<std::string>("lässt sich nicht zurücklesen: " + back.error);
    if (difference) return fail(files[k].path, *difference);
  }

  // Undoes every placement, the last first; an undo that fails marks the
  // outcome changed.
  const auto undo = [&]() {
    bool all = true;
    for (std::size_t j = pending.size(); j-- > 0;) all = Unplace(system, pending[j], outcome.notes) && all;
    int ignored = 0;
    FlushFolders(system, pending, ignored);
    outcome.changed = !all;
  };
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (Place(system, pending[k], outcome.notes)) continue;
    const std::string reason = WriteReason(errno);
    undo();
    return fail(files[k].path, "lässt sich nicht ersetzen: " + reason);
  }
  int err = 0;
  const std::string folder = FlushFolders(system, pending, err);
  if (!folder.empty()) {
    undo();
    return fail(folder, "der Ordner lässt sich nicht auf den Datenträger bringen: " + WriteReason(err));
  }

  // Every new file is in place; the old ones, kept aside under names of
  // their own until now, go, and so do temporary names still on new ones.
  for (Pending& p : pending) {
    if (!p.temporary.empty() && system.Unlink(p.temporary) != 0)
      outcome.notes.push_back({p.temporary, "ist ein zweiter Name von " + p.given +
                                                "; ließ sich nicht entfernen: " + WriteReason(errno)});
    if (!p.old.empty() && system.Unlink(p.old) != 0)
      outcome.notes.push_back({p.old, "ist die alte Fassung von " + p.given +
                                          " und ließ sich nicht entfernen: " + WriteReason(errno)});
    if (p.ownerLost) outcome.notes.push_back({p.given, *p.ownerLost});
    if (p.links > 1)
      outcome.notes.push_back(
          {p.given, "hatte weitere Namen (harte Verknüpfungen); die zeigen weiter auf den alten Inhalt"});
  }
  return outcome;
}

void ReportWriteOutcome(const WriteOutcome& outcome, std::ostream& err) {
  if (outcome.failure) err << Located(outcome.failure->file, 0, outcome.failure->text) << "\n";
  for (const WriteNote& note : outcome.notes) err << Located(note.file, 0, note.text) << "\n";
  if (!outcome.failure) return;
  if (outcome.changed)
    err << PROGRAM_NAME
        << ": nicht alles ließ sich rückgängig machen; wo die Dateien jetzt liegen, steht oben\n";
  else
    err << PROGRAM_NAME << ": nichts geschrieben\n";
}
