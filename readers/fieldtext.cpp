// SPDX-License-Identifier: GPL-3.0-or-later
// Texts checked and cut for the fields of a word file.
#include "fieldtext.h"

#include "utf8.h"
#include "wordtable.h"

#include <algorithm>
#include <vector>

namespace {

std::string Refusal(Field field, const std::string& why) { return std::string(FieldName(field)) + " " + why; }

// The text with each line break, and the blanks around it, as one blank:
// a spreadsheet's cell or a KVTML text may run over several lines.
std::string JoinLines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", i), text.size());
    const std::string piece = TrimBlanks(std::string_view(text).substr(i, end - i));
    if (!piece.empty()) out += (out.empty() ? "" : " ") + piece;
    i = end + 1;
  }
  return out;
}

// The characters past ASCII that code page 850 holds, sorted; read from
// the code page once.
const std::vector<char32_t>& Cp850Characters() {
  static const std::vector<char32_t> characters = [] {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
    std::vector<char32_t> codes;
    ForEachCodePoint(ToUtf8(high, "CP850"), [&](char32_t c) {
      codes.push_back(c);
      return true;
    });
    std::sort(codes.begin(), codes.end());
    return codes;
  }();
  return characters;
}

// The first character code page 850 cannot hold, or empty.
std::string FirstUnencodable(std::string_view utf8) {
  const std::vector<char32_t>& known = Cp850Characters();
  std::string first;
  ForEachCodePoint(utf8, [&](char32_t c) {
    if (c < 0x80 || std::binary_search(known.begin(), known.end(), c)) return true;
    AppendUtf8(first, c);
    return false;
  });
  return first;
}

}  // namespace

std::size_t FieldLimit(Field field) {
  switch (field) {
    case Field::Prompt: return sizeof(WordEntry::prompt) - 1;
    case Field::Word: return sizeof(WordEntry::word) - 1;
    case Field::Answer: return sizeof(WordEntry::answer) - 1;
  }
  return 0;
}

const char* FieldName(Field field) {
  switch (field) {
    case Field::Prompt: return "Aufgabe";
    case Field::Word: return "Wort";
    case Field::Answer: return "Antwort";
  }
  return "";
}

FieldText PrepareFieldText(std::string_view utf8, Field field, TextEncoding encoding) {
  FieldText f;
  std::string text = TrimBlanks(utf8);
  if (!IsValidUtf8(text.data(), text.size())) {
    f.refusal = Refusal(field, "ist kein gültiges UTF-8");
    f.brief = Refusal(field, "kein UTF-8");
    return f;
  }
  if (text.empty()) {
    f.refusal = Refusal(field, "ist leer");
    f.brief = std::string("ohne ") + FieldName(field);
    return f;
  }
  constexpr std::string_view BREAKING("|#\r\n\0", 5);
  std::size_t bad = text.find_first_of(BREAKING);
  if (bad != std::string::npos && (text[bad] == '\r' || text[bad] == '\n')) {
    text = JoinLines(text);
    f.joined = true;
    bad = text.find_first_of(BREAKING);
  }
  if (bad != std::string::npos) {
    const char c = text[bad];
    const std::string what = c == '\0' ? "ein NUL-Zeichen" : std::string("„") + c + "“";
    f.refusal = Refusal(field, "enthält " + what + ", das den Eintrag zerbräche");
    f.brief = Refusal(field, "mit " + what);
    return f;
  }
  const auto encoded = EncodeText(text, encoding);
  if (!encoded) {
    f.refusal = Refusal(field, "enthält „" + FirstUnencodable(text) + "“, das es in Codepage 850 nicht gibt");
    f.brief = Refusal(field, "nicht in Codepage 850");
    return f;
  }
  f.bytes = *encoded;
  const std::size_t limit = FieldLimit(field);
  if (f.bytes.size() > limit && field == Field::Answer) {
    // Only the whole answer counts as right: a cut one could never be given.
    f.refusal = Refusal(field, "ist " + std::to_string(f.bytes.size()) + " Bytes lang, das Feld fasst " +
                                   std::to_string(limit) + ", und nur die ganze Antwort zählt als richtig");
    f.brief = Refusal(field, "zu lang");
    return f;
  }
  if (f.bytes.size() > limit) {
    const std::size_t was = f.bytes.size();
    f.bytes = encoding == TextEncoding::Utf8 ? CutUtf8(f.bytes, limit) : f.bytes.substr(0, limit);
    while (!f.bytes.empty() && (f.bytes.back() == ' ' || f.bytes.back() == '\t')) f.bytes.pop_back();
    f.cut = std::string(FieldName(field)) + " ist " + std::to_string(was) + " Bytes lang, das Feld fasst " +
            std::to_string(limit) + ": gekürzt zu „" + DecodeText(f.bytes.c_str(), encoding) + "“";
    f.brief = Refusal(field, "gekürzt");
  }
  // The text is valid UTF-8 and any cut keeps it so: it shows as itself.
  f.shown = encoding == TextEncoding::Utf8 ? f.bytes : DecodeText(f.bytes.c_str(), encoding);
  return f;
}
