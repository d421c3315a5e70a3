// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files so that a failure loses nothing: every file is written
// beside its target and read back before any target is replaced, and a
// target that cannot be replaced leaves all of them as they were.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileToWrite {
  std::string path;
  std::string bytes;
};

struct WriteFailure {
  std::string file;  // the one that failed, as given
  std::string text;  // why, in German
};

// Checks the bytes as read back from the disk; returns what is wrong, or
// nothing when they are as meant.
using ReadBackCheck = std::function<std::optional<std::string>(std::size_t index, std::string_view bytes)>;

// Writes all files or none. A target that is a link is written through and
// stays a link; an existing file keeps its permissions and is refused when
// it is write-protected; a folder in the way is refused. Nothing is
// replaced until every file has been written in full beside its target and
// passed `check`; should a replacement still fail, the ones done before it
// are undone. Returns the failure, or nothing when all was written.
std::optional<WriteFailure> WriteFiles(const std::vector<FileToWrite>& files, const ReadBackCheck& check);
