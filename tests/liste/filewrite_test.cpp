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

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
    const auto failure = c.sizeLimit
                             ? WithFileSizeLimit(c.sizeLimit, [&] { return WriteFiles(files, c.check); })
                             : WriteFiles(files, c.check);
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
  const auto failure = WriteFiles({{Path("liste.dta"), "neu\r\n"}, {Path("neu.dta"), "n\r\n"}}, AllGood);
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

TEST_F(FileWriteTest, ReadBackSeesTheBytesOnTheDisk) {
  // Catches a check handed the bytes meant instead of those written, which
  // could never find a file the disk gives back otherwise.
  std::vector<std::string> seen;
  const auto failure = WriteFiles({{Path("a.dta"), "eins\r\n"}, {Path("b.dta"), "zwei\r\n"}},
                                  [&](std::size_t, std::string_view bytes) {
                                    seen.emplace_back(bytes);
                                    return std::optional<std::string>();
                                  });
  ASSERT_FALSE(failure);
  EXPECT_EQ(seen, (std::vector<std::string>{"eins\r\n", "zwei\r\n"}));
}

}  // namespace
