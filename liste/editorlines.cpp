// SPDX-License-Identifier: GPL-3.0-or-later
// Lines as editors count them.
#include "editorlines.h"

#include <algorithm>

std::vector<EditorLine> SplitEditorLines(std::string_view bytes) {
  std::vector<EditorLine> lines;
  std::size_t at = 0;
  const std::size_t n = bytes.size();
  while (at < n) {
    EditorLine line;
    line.start = at;
    const std::size_t p = std::min(bytes.find_first_of("\r\n", at), n);
    line.end = p;
    if (p >= n) {
      line.ending = EditorLine::Ending::None;
      line.next = n;
    } else if (bytes[p] == '\n') {
      line.ending = EditorLine::Ending::Lf;
      line.next = p + 1;
    } else if (p + 1 < n && bytes[p + 1] == '\n') {
      line.ending = EditorLine::Ending::CrLf;
      line.next = p + 2;
    } else {
      line.ending = EditorLine::Ending::Cr;
      line.next = p + 1;
    }
    lines.push_back(line);
    at = line.next;
  }
  return lines;
}

std::size_t LineAt(const std::vector<EditorLine>& lines, std::size_t offset) {
  const auto it = std::upper_bound(lines.begin(), lines.end(), offset,
                                   [](std::size_t o, const EditorLine& l) { return o < l.start; });
  return static_cast<std::size_t>(it - lines.begin()) - 1;
}
