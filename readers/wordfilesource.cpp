// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-written word files, read line by line as an editor shows them.
#include "wordfilesource.h"

#include "entryplan.h"
#include "sourcetext.h"
#include "utf8.h"

// Walks the decoded text once, cutting each line at its first bar and the first hash after it into
// trimmed prompt, word and answer. The line number advances for blank and rejected lines too, so
// reports match an editor.
SourceList ReadWordFileSource(std::string_view bytes, std::size_t limit) {
  SourceList out;
  const SourceText text = DecodeWordFileText(bytes);
  if (!text.how.empty()) out.remarks.push_back({0, text.how});
  const std::string_view all = text.utf8;
  int line = 1;
  std::size_t fitting = 0;
  for (std::size_t at = 0; at < all.size(); ++line) {
    std::size_t end = all.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view content = all.substr(at, end - at);
    // At the end of the text this steps one past it, which ends the loop.
    at = end + (all.substr(end, 2) == "\r\n" ? 2 : 1);
    if (TrimBlanks(content).empty()) continue;
    if (fitting == limit) {
      ++out.beyond;
      continue;
    }
    const std::size_t bar = content.find('|');
    // A missing bar passes npos on, so one test covers both separators. "a#b|c#d" gives "a#b", "c"
    // and "d".
    const std::size_t hash = bar == std::string_view::npos ? bar : content.find('#', bar + 1);
    if (hash == std::string_view::npos) {
      out.losses.push_back({line, "ist kein Eintrag Aufgabe|Wort#Antwort und wird nicht gelesen",
                            "kein Eintrag Aufgabe|Wort#Antwort"});
      ++out.skipped;
      continue;
    }
    out.entries.push_back({line, TrimBlanks(content.substr(0, bar)),
                           TrimBlanks(content.substr(bar + 1, hash - bar - 1)),
                           TrimBlanks(content.substr(hash + 1))});
    // An entry that does not fit stays in the list but uses up none of the limit.
    if (limit != ALL_ENTRIES) fitting += EntryFitsTable(out.entries.back());
  }
  return out;
}
