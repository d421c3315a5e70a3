// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls as the system gives them.
#include "systemcalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

int SystemCalls::MakeTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

int SystemCalls::OpenFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

ssize_t SystemCalls::Write(int fd, const char* bytes, std::size_t size) { return ::write(fd, bytes, size); }

int SystemCalls::Flush(int fd) { return ::fsync(fd); }

int SystemCalls::Close(int fd) { return ::close(fd); }

int SystemCalls::ChangeOwner(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int SystemCalls::ChangeMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int SystemCalls::Exchange(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
}

int SystemCalls::RenameNoReplace(const std::string& from, const std::string& to) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

int SystemCalls::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int SystemCalls::Link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str());
}

int SystemCalls::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

SystemCalls& TheSystem() {
  static SystemCalls real;
  return real;
}
