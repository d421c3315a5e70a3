// SPDX-License-Identifier: GPL-3.0-or-later
// A text made ready for one field of a word file: checked, encoded and cut
// to fit, or refused with the reason.
#pragma once

#include "textcodec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class Field { Prompt, Word, Answer };

// How many bytes the field holds, its NUL not counted.
std::size_t FieldLimit(Field field);

// "Aufgabe", "Wort" or "Antwort".
const char* FieldName(Field field);

struct FieldText {
  std::string bytes;  // as the file holds them
  std::string shown;  // as the game shows them, in UTF-8
  // Why the text cannot be written (a '|', '#' or NUL would break the
  // record, a character the encoding lacks, nothing left after trimming,
  // an answer too long for its field); the entry must then be skipped.
  std::optional<std::string> refusal;
  // Set when the text was cut to fit: what was cut, and to what.
  std::optional<std::string> cut;
  // The refusal or the cut in a few words, as a list of entries names it
  // ("Antwort zu lang").
  std::string brief;
  // Whether line breaks in the text became blanks.
  bool joined = false;
};

// Trims blanks, turns line breaks into blanks, checks and encodes the UTF-8
// text. A prompt or word longer
// than its field is cut at a character boundary, blanks the cut leaves at
// its end are dropped too, and nothing is added; an answer that long is
// refused.
FieldText PrepareFieldText(std::string_view utf8, Field field, TextEncoding encoding);
