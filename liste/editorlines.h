// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a file as a text editor shows them: every LF, and every CR
// not followed by LF, ends a line.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct EditorLine {
  enum class Ending { CrLf, Lf, Cr, None };
  std::size_t start = 0;  // first byte
  std::size_t end = 0;    // one past the last byte before the line end
  Ending ending = Ending::None;
  std::size_t next = 0;  // first byte of the next line

  bool Empty() const { return start == end; }
};

std::vector<EditorLine> SplitEditorLines(std::string_view bytes);

// The index of the line that holds byte `offset` (a line end belongs to the
// line it ends); the lines must cover the offset.
std::size_t LineAt(const std::vector<EditorLine>& lines, std::size_t offset);
