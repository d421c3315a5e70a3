// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files so that a failure loses nothing: every file is written
// beside its target, flushed to the disk and read back before any target
// is replaced, and a target that cannot be replaced leaves all of them as
// they were.
#pragma once

#include "systemcalls.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct FileToWrite {
  std::string path;
  std::string bytes;
};

// A message about one file: "file: text".
struct WriteNote {
  std::string file;
  std::string text;
};

struct WriteOutcome {
  std::optional<WriteNote> failure;  // the file that could not be written, and why
  // After a failure: some file is not as it was, because an undo failed
  // too; `notes` say where each such file is now.
  bool changed = false;
  // Owners that could not be kept, hard links split, files left over, and
  // after a failed undo where an old file is now.
  std::vector<WriteNote> notes;
};

// Checks the bytes as read back from the disk; returns what is wrong, or
// nothing when they are as meant.
using ReadBackCheck = std::function<std::optional<std::string>(std::size_t index, std::string_view bytes)>;

// Writes all files or none. A target that is a link is written through and
// stays a link; an existing file keeps its permissions, and its owner and
// group where the system allows, and is refused when it is write-protected;
// a folder in the way, and two targets that are one file, are refused.
// Nothing is replaced until every file has been written in full beside
// its target, flushed and passed `check`; should a replacement still fail,
// the ones done before it are undone. No failure, the undo's included,
// removes the only copy of a file that was there.
WriteOutcome WriteFiles(const std::vector<FileToWrite>& files, const ReadBackCheck& check,
                        SystemCalls& system = TheSystem());

// Puts the failure and the notes on `err`, and after a failure whether
// anything was changed.
void ReportWriteOutcome(const WriteOutcome& outcome, std::ostream& err);
