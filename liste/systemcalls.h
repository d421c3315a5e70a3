// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls through which files are written, behind one class so
// that a test can make any of them fail, at any step, as a full disk, a
// lost connection or a file system that cannot exchange would.
#pragma once

#include <sys/types.h>

#include <string>

class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  // Each returns what the system call returns, with errno set on failure.
  // Makes a new file from `pattern` ("…XXXXXX"), which becomes its name.
  virtual int MakeTemporary(std::string& pattern);
  virtual int OpenFolder(const std::string& path);
  virtual ssize_t Write(int fd, const char* bytes, std::size_t size);
  virtual int Flush(int fd);
  virtual int Close(int fd);
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group);
  virtual int ChangeMode(int fd, mode_t mode);
  // Swaps two names atomically; EINVAL where the file system cannot.
  virtual int Exchange(const std::string& from, const std::string& to);
  // Renames to a name that must not exist; EINVAL where the file system
  // cannot tell.
  virtual int RenameNoReplace(const std::string& from, const std::string& to);
  virtual int Rename(const std::string& from, const std::string& to);
  // Gives a file a second name; EPERM where the file system has no links.
  virtual int Link(const std::string& from, const std::string& to);
  virtual int Unlink(const std::string& path);
};

// The real ones.
SystemCalls& TheSystem();
