// SPDX-License-Identifier: GPL-3.0-or-later
// What the game makes of a word file, and every place where that differs
// from what the file seems to say.
#pragma once

#include "sourcelist.h"
#include "textcodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WordFileCheck {
  TextEncoding encoding = TextEncoding::Utf8;
  int count = 0;
  // By line, as editors count lines; empty when the game reads every line
  // as written.
  std::vector<Note> findings;
  // Whether `zebrolin-liste import` of the file writes what it seems to
  // say as the game reads it: other line ends, blank lines, a byte order
  // mark, Windows-1252.
  bool repairable = false;
};

// Reads the bytes (the whole file) as the game does and compares.
WordFileCheck CheckWordFile(std::string_view bytes);

// A field's text for a message: decoded, with control characters written
// as escapes so that a message stays on one line.
std::string ShownText(const char* field, TextEncoding encoding);
