// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a set of files all or nothing: what was there before survives
// every failure byte for byte, links and permissions stay as they were.
#include "filewrite.h"
#include "tempfolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry of a folder: its bytes, or where a link points, and its mode.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    struct stat st;
    ::lstat(e.path().c_str(), &st);
    std::string what = std::to_string(st.st_mode) + ":";
    if (S_ISLNK(st.st_mode))
      what += "-> " + fs::read_symlink(e.path()).string();
    else if (S_ISREG(st.st_mode))
      what += Slurp(e.path());
    entries[e.path().filename()] = what;
  }
  return entries;
}

// How many files the process holds open.
std::ptrdiff_t OpenDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

std::optional<std::string> AllGood(std::size_t, std::string_view) { return std::nullopt; }

using FileWriteTest = TempFolderTest;

// Runs `write` with writes of more than `bytes` failing as on a full disk.
template <typename Write>
auto WithFileSizeLimit(rlim_t bytes, Write write) {
  struct rlimit old;
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = old;
  limited.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  auto result = write();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  return result;
}

TEST_F(FileWriteTest, AFailureAnywhereLeavesEveryFileAsItWas) {
  // Catches the loss of v-1.dta when v-2.dta cannot be written: an old file
  // removed before its replacement is in place, new parts left beside old
  // ones, or a temporary file left behind. The second of two parts fails
  // in each way a user meets: a folder in its place, a write-protected
  // file, a full disk, a read-back that differs.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    rlim_t sizeLimit;  // 0: none
    ReadBackCheck check;
    std::string reason;
  };
  const std::string big(5000, 'x');
  const std::vector<Case> cases = {
      {"FolderInTheWay", [&] { fs::create_directory(Path("v-2.dta")); }, 0, AllGood, "Ordner"},
      {"WriteProtected",
       [&] {
         Put("v-2.dta", "alt 2");
         ::chmod(Path("v-2.dta").c_str(), 0444);
       },
       0, AllGood, "schreibgeschützt"},
      {"DiskFull", [] {}, 1000, AllGood, "lässt sich nicht schreiben"},
      {"ReadBackDiffers", [] {}, 0,
       [](std::size_t k, std::string_view) -> std::optional<std::string> {
         if (k == 1) return std::string("anders");
         return std::nullopt;
       },
       "anders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("v-2.dta"));
    Put("v-1.dta", "alter erster Teil\r\n");
    c.prepare();
    const auto before = Snapshot(Folder());
    const std::vector<FileToWrite> files = {{Path("v-1.dta"), "neu 1\r\n"}, {Path("v-2.dta"), big}};
    const auto failure =
        (c.sizeLimit ? WithFileSizeLimit(c.sizeLimit, [&] { return WriteFiles(files, c.check); })
                     : WriteFiles(files, c.check))
            .failure;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, Path("v-2.dta"));
    EXPECT_NE(failure->text.find(c.reason), std::string::npos) << failure->text;
    EXPECT_EQ(Snapshot(Folder()), before);
    ::chmod(Path("v-2.dta").c_str(), 0644);
  }
}

TEST_F(FileWriteTest, ALinkIsWrittenThroughAndPermissionsStay) {
  // Catches a link replaced by a plain file (the file it named left as it
  // was), and an existing file's permissions reset; a new file gets what
  // the umask leaves.
  fs::create_directory(Path("echt"));
  Put("echt/liste.dta", "alt\r\n");
  ::chmod(Path("echt/liste.dta").c_str(), 0640);
  fs::create_symlink("echt/liste.dta", Path("liste.dta"));
  const mode_t mask = ::umask(022);
  const auto failure =
      WriteFiles({{Path("liste.dta"), "neu\r\n"}, {Path("neu.dta"), "n\r\n"}}, AllGood).failure;
  ::umask(mask);
  ASSERT_FALSE(failure) << failure->text;
  EXPECT_TRUE(fs::is_symlink(Path("liste.dta")));
  EXPECT_EQ(Slurp(Path("echt/liste.dta")), "neu\r\n");
  struct stat st;
  ASSERT_EQ(::stat(Path("echt/liste.dta").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat(Path("neu.dta").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  // Nothing but what was meant is left in either folder.
  EXPECT_EQ(Snapshot(Path("echt")).size(), 1u);
  EXPECT_EQ(Snapshot(Folder()).size(), 3u);
}

// The real system calls, of which the chosen ones fail, as a disk, a lost
// connection or a file system without exchange makes them fail; every
// call is logged with the file it concerns.
class FailingSystem : public SystemCalls {
 public:
  int failAt = 0;           // the call that fails, counted from 1; 0: none
  bool failAfter = false;   // every call after it fails as well
  bool canExchange = true;  // false: renameat2's flags are refused, as on NFS, CIFS, exFAT
  bool canLink = true;      // false: no hard links, as on exFAT
  int calls = 0;
  bool placedBeforeFailure = false;  // a new file was in place when the first failure came
  std::string firstFailure;          // the call that failed first, as logged
  std::vector<std::string> log;

  int MakeTemporary(std::string& pattern) override {
    if (Fails("make", pattern)) return -1;
    const int fd = SystemCalls::MakeTemporary(pattern);
    names_[fd] = pattern;
    return fd;
  }
  int OpenFolder(const std::string& path) override {
    if (Fails("open", path)) return -1;
    const int fd = SystemCalls::OpenFolder(path);
    names_[fd] = path;
    return fd;
  }
  ssize_t Write(int fd, const char* bytes, std::size_t size) override {
    return Fails("write", names_[fd]) ? -1 : SystemCalls::Write(fd, bytes, size);
  }
  // Logged, not done: the order of the calls matters here, and the disk
  // would only make the test slow.
  int Flush(int fd) override { return Fails("flush", names_[fd]) ? -1 : 0; }
  int Close(int fd) override {
    const bool fails = Fails("close", names_[fd]);
    const int closed = SystemCalls::Close(fd);  // Linux closes the descriptor even when close fails
    return fails ? -1 : closed;
  }
  int ChangeOwner(int fd, uid_t owner, gid_t group) override {
    return Fails("chown", names_[fd]) ? -1 : SystemCalls::ChangeOwner(fd, owner, group);
  }
  int ChangeMode(int fd, mode_t mode) override {
    return Fails("chmod", names_[fd]) ? -1 : SystemCalls::ChangeMode(fd, mode);
  }
  int Exchange(const std::string& from, const std::string& to) override {
    if (Fails("exchange", from + " " + to) || Unsupported()) return -1;
    return Placed(SystemCalls::Exchange(from, to));
  }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    if (Fails("rename-new", from + " " + to) || Unsupported()) return -1;
    return Placed(SystemCalls::RenameNoReplace(from, to));
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails("rename", from + " " + to) ? -1 : Placed(SystemCalls::Rename(from, to));
  }
  int Link(const std::string& from, const std::string& to) override {
    if (Fails("link", from + " " + to)) return -1;
    if (canLink) return SystemCalls::Link(from, to);
    errno = EPERM;
    return -1;
  }
  int Unlink(const std::string& path) override {
    return Fails("unlink", path) ? -1 : SystemCalls::Unlink(path);
  }

 private:
  bool Fails(const std::string& call, const std::string& file) {
    log.push_back(call + " " + file);
    ++calls;
    if (failAt == 0 || calls < failAt || (calls > failAt && !failAfter)) return false;
    errno = EIO;
    if (firstFailure.empty()) firstFailure = log.back();
    return true;
  }
  bool Unsupported() {
    if (canExchange) return false;
    errno = EINVAL;
    return true;
  }
  int Placed(int result) {
    if (result == 0 && firstFailure.empty()) placedBeforeFailure = true;
    return result;
  }
  std::map<int, std::string> names_;
};

std::string Report(const WriteOutcome& outcome) {
  std::ostringstream text;
  ReportWriteOutcome(outcome, text);
  return text.str();
}

TEST_F(FileWriteTest, EveryFailingStepLeavesEveryOldFileOrNamesWhereItIs) {
  // Catches an old part deleted when the undo fails (its temporary name,
  // which holds it by then, removed, and "nichts geschrieben" said), a
  // plain rename that drops old part 1 when part 2 fails on a file system
  // without exchange (with or without links), a file left behind
  // unnamed, a failed write, flush or rename reported as success, and a
  // file left open. Each system call of a three-part write over two old
  // parts fails in turn, alone or with every call after it (so that the
  // undo fails too).
  const std::map<std::string, std::string> old = {{"v-1.dta", "alt 1\r\n"}, {"v-2.dta", "alt 2\r\n"}};
  const std::vector<std::string> names = {"v-1.dta", "v-2.dta", "v-3.dta"};
  std::vector<FileToWrite> files;
  for (const std::string& name : names) files.push_back({Path(name), "neu " + name + "\r\n"});

  // Exchange; links without exchange (NFS); neither (exFAT).
  for (const auto& [canExchange, canLink] : {std::pair{true, true}, {false, true}, {false, false}}) {
    for (const bool failAfter : {false, true}) {
      bool undoReached = false;
      bool undoFailed = false;
      for (int step = 1;; ++step) {
        SCOPED_TRACE((canExchange ? "exchange, "
                      : canLink   ? "links, "
                                  : "neither, ") +
                     std::string(failAfter ? "every call from " : "only call ") + std::to_string(step));
        for (const fs::directory_entry& e : fs::directory_iterator(Folder())) fs::remove_all(e.path());
        for (const auto& [name, bytes] : old) Put(name, bytes);
        const std::string oldEntry = Snapshot(Folder()).at("v-1.dta");
        const std::string oldMode = oldEntry.substr(0, oldEntry.find(':') + 1);  // "mode:"
        FailingSystem system;
        system.failAt = step;
        system.failAfter = failAfter;
        system.canExchange = canExchange;
        system.canLink = canLink;
        const std::ptrdiff_t descriptors = OpenDescriptors();
        const WriteOutcome outcome = WriteFiles(files, AllGood, system);
        EXPECT_EQ(OpenDescriptors(), descriptors) << "a file left open";
        const std::string report = Report(outcome);
        const auto now = Snapshot(Folder());
        const auto named = [&](const std::string& name) {
          return report.find(Path(name)) != std::string::npos;
        };
        const auto bytesOf = [&](const std::string& name) {
          const auto at = now.find(name);
          return at == now.end() ? std::string("(fehlt)") : at->second.substr(at->second.find(':') + 1);
        };
        if (!outcome.failure) {
          // A failed write, flush, chmod or rename is never passed over: the
          // new file might then not be on the disk, or not as it was meant.
          const std::string call = system.firstFailure.substr(0, system.firstFailure.find(' '));
          for (const char* essential :
               {"make", "open", "write", "flush", "chmod", "exchange", "rename-new", "rename"}) {
            EXPECT_NE(call, essential) << system.firstFailure << " failed, and success was reported";
          }
          for (const FileToWrite& f : files) EXPECT_EQ(Slurp(f.path), f.bytes);
          // The parts written over keep their permissions.
          for (std::size_t k = 0; k < names.size(); ++k) {
            if (old.count(names[k])) {
              EXPECT_EQ(now.at(names[k]), oldMode + files[k].bytes) << names[k];
            }
          }
          for (const auto& [name, what] : now) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
              EXPECT_TRUE(named(name)) << name << " left unnamed:\n" << report;
            }
          }
          if (system.calls < step) break;  // no call left to fail
          continue;
        }
        undoReached = undoReached || system.placedBeforeFailure;
        undoFailed = undoFailed || outcome.changed;
        EXPECT_EQ(report.find("nichts geschrieben") != std::string::npos, !outcome.changed) << report;
        // Every old file is where it was, or the report names where it is.
        for (const auto& [name, bytes] : old) {
          if (bytesOf(name) == bytes) continue;
          EXPECT_TRUE(outcome.changed) << report;
          bool found = false;
          for (const auto& [other, what] : now) found = found || (bytesOf(other) == bytes && named(other));
          EXPECT_TRUE(found) << name << " lost:\n" << report;
        }
        // Nothing else is left, unless named.
        for (const auto& [name, what] : now) {
          if (old.count(name) && bytesOf(name) == old.at(name)) continue;
          EXPECT_TRUE(named(name)) << name << " left unnamed:\n" << report;
        }
      }
      EXPECT_TRUE(undoReached);
      EXPECT_EQ(undoFailed, failAfter);
    }
  }
}

TEST_F(FileWriteTest, ReadBackSeesTheBytesOnTheDisk) {
  // Catches a check handed the bytes meant instead of those written: a
  // disk that writes other bytes than it was given must be noticed, and
  // the target left as it was.
  class GarblingSystem : public SystemCalls {
    ssize_t Write(int fd, const char* bytes, std::size_t size) override {
      std::string garbled(bytes, size);
      garbled[0] = '?';
      return SystemCalls::Write(fd, garbled.data(), garbled.size());
    }
  } garbling;
  Put("a.dta", "alt\r\n");
  std::vector<std::string> seen;
  const auto failure = WriteFiles(
                           {{Path("a.dta"), "eins\r\n"}},
                           [&](std::size_t, std::string_view bytes) {
                             seen.emplace_back(bytes);
                             return bytes == "eins\r\n" ? std::nullopt : std::optional<std::string>("anders");
                           },
                           garbling)
                           .failure;
  EXPECT_EQ(seen, std::vector<std::string>{"?ins\r\n"});
  ASSERT_TRUE(failure);
  EXPECT_EQ(Slurp(Path("a.dta")), "alt\r\n");
  EXPECT_EQ(Snapshot(Folder()).size(), 1u);
}

TEST_F(FileWriteTest, EachFileIsFlushedBeforeItReplacesItsTargetAndTheFolderAfter) {
  // Catches a target replaced by a file still only in the page cache, which
  // a crash can bring back empty with the old file gone, and new names
  // never flushed with their folder.
  Put("v-1.dta", "alt\r\n");
  FailingSystem system;
  ASSERT_FALSE(
      WriteFiles({{Path("v-1.dta"), "eins\r\n"}, {Path("v-2.dta"), "zwei\r\n"}}, AllGood, system).failure);
  std::size_t lastPlacement = 0;
  for (std::size_t k = 0; k < system.log.size(); ++k) {
    const std::string& call = system.log[k];
    if (call.rfind("exchange ", 0) != 0 && call.rfind("rename-new ", 0) != 0) continue;
    const std::string from = call.substr(call.find(' ') + 1, call.rfind(' ') - call.find(' ') - 1);
    const auto flushed = std::find(system.log.begin(), system.log.begin() + k, "flush " + from);
    EXPECT_NE(flushed, system.log.begin() + k) << from << " not flushed before it was put in place";
    lastPlacement = k;
  }
  ASSERT_GT(lastPlacement, 0u);
  EXPECT_NE(std::find(system.log.begin() + lastPlacement, system.log.end(), "flush " + Folder()),
            system.log.end())
      << "the folder is not flushed after the files are in place";
}

TEST_F(FileWriteTest, AFileMadeMeanwhileIsNotReplacedWithoutExchange) {
  // Catches a plain rename standing in for one that must not replace: on a
  // file system without renameat2's flags, a file another program made
  // under the new name while the list was written would be lost.
  class RacingSystem : public SystemCalls {
   public:
    explicit RacingSystem(std::string made) : made_(std::move(made)) {}
    int RenameNoReplace(const std::string&, const std::string&) override {
      std::ofstream(made_, std::ios::binary) << "von anderswo\r\n";
      errno = EINVAL;
      return -1;
    }

   private:
    std::string made_;
  } racing(Path("neu.dta"));
  const WriteOutcome outcome = WriteFiles({{Path("neu.dta"), "meins\r\n"}}, AllGood, racing);
  ASSERT_TRUE(outcome.failure);
  EXPECT_NE(outcome.failure->text.find("inzwischen entstanden"), std::string::npos) << outcome.failure->text;
  EXPECT_EQ(Slurp(Path("neu.dta")), "von anderswo\r\n");
  EXPECT_EQ(Snapshot(Folder()).size(), 1u);
}

TEST_F(FileWriteTest, ASecondNameLeftOnANewFileGoesWithTheUndo) {
  // Catches a temporary name, linked to a new file where renameat2's flags
  // are refused and not removable at first, left behind after the undo
  // with a note that calls it a name of a file no longer there.
  class NoExchangeSystem : public SystemCalls {
    int RenameNoReplace(const std::string&, const std::string& to) override {
      errno = to.find("b.dta") == std::string::npos ? EINVAL : EIO;
      return -1;
    }
    int Unlink(const std::string& path) override {
      if (unlinks_++ > 0) return SystemCalls::Unlink(path);
      errno = EBUSY;
      return -1;
    }
    int unlinks_ = 0;
  } system;
  const WriteOutcome outcome =
      WriteFiles({{Path("a.dta"), "eins\r\n"}, {Path("b.dta"), "zwei\r\n"}}, AllGood, system);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->file, Path("b.dta"));
  EXPECT_EQ(Report(outcome).find("zweiter Name"), std::string::npos) << Report(outcome);
  EXPECT_FALSE(outcome.changed);
  EXPECT_TRUE(Snapshot(Folder()).empty());
}

TEST_F(FileWriteTest, TargetsThatAreOneFileAreRefused) {
  // Catches part 2 written over part 1 when one is a link to the other or
  // both are names of one file: the second part would replace the first,
  // and the count of entries written would be a lie.
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const std::vector<Case> cases = {
      {"SymbolicLink", [&] { fs::create_symlink("v-1.dta", Path("v-2.dta")); }},
      {"LinkSpelledOtherwise",
       [&] {
         fs::create_symlink("./../" + fs::path(Folder()).filename().string() + "/v-1.dta", Path("v-2.dta"));
       }},
      {"HardLink", [&] { fs::create_hard_link(Path("v-1.dta"), Path("v-2.dta")); }},
      {"LinkToAFileYetToBeMade",
       [&] {
         fs::remove(Path("v-1.dta"));
         fs::create_symlink("v-1.dta", Path("v-2.dta"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const fs::directory_entry& e : fs::directory_iterator(Folder())) fs::remove_all(e.path());
    Put("v-1.dta", "alt\r\n");
    c.prepare();
    const auto before = Snapshot(Folder());
    const auto failure =
        WriteFiles({{Path("v-1.dta"), "eins\r\n"}, {Path("v-2.dta"), "zwei\r\n"}}, AllGood).failure;
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, Path("v-2.dta"));
    EXPECT_NE(failure->text.find("dieselbe Datei wie " + Path("v-1.dta")), std::string::npos)
        << failure->text;
    EXPECT_EQ(Snapshot(Folder()), before);
  }
}

TEST_F(FileWriteTest, AnotherNameOfATargetIsNamed) {
  // Catches a hard link split silently: the other name still holds the old
  // list, and the user would not know.
  Put("liste.dta", "alt\r\n");
  fs::create_hard_link(Path("liste.dta"), Path("kopie.dta"));
  const WriteOutcome outcome = WriteFiles({{Path("liste.dta"), "neu\r\n"}}, AllGood);
  ASSERT_FALSE(outcome.failure);
  ASSERT_EQ(outcome.notes.size(), 1u);
  EXPECT_EQ(outcome.notes[0].file, Path("liste.dta"));
  EXPECT_NE(outcome.notes[0].text.find("harte Verknüpfungen"), std::string::npos);
  EXPECT_EQ(Slurp(Path("liste.dta")), "neu\r\n");
  EXPECT_EQ(Slurp(Path("kopie.dta")), "alt\r\n");
}

TEST_F(FileWriteTest, OwnerAndGroupAreKeptOrTheChangeIsNamed) {
  // Catches a shared file that becomes the writer's own, so that its owner
  // can no longer write it, without a word.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  Put("liste.dta", "alt\r\n");
  ASSERT_EQ(::chown(Path("liste.dta").c_str(), 4321, 4322), 0);
  ASSERT_FALSE(WriteFiles({{Path("liste.dta"), "neu\r\n"}}, AllGood).failure);
  struct stat st;
  ASSERT_EQ(::stat(Path("liste.dta").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);

  class NoChownSystem : public SystemCalls {
    int ChangeOwner(int, uid_t, gid_t) override {
      errno = EPERM;
      return -1;
    }
  } noChown;
  const WriteOutcome outcome = WriteFiles({{Path("liste.dta"), "neuer\r\n"}}, AllGood, noChown);
  ASSERT_FALSE(outcome.failure);
  ASSERT_EQ(outcome.notes.size(), 1u);
  EXPECT_NE(outcome.notes[0].text.find("statt 4321:4322"), std::string::npos) << outcome.notes[0].text;
}

}  // namespace
