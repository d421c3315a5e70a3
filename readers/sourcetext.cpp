// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of sources to UTF-8, through the word code's iconv conversion.
#include "sourcetext.h"

#include "textcodec.h"
#include "utf8.h"

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view UTF16LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16BE_BOM = "\xFE\xFF";

std::string_view WithoutUtf8Bom(std::string_view bytes) {
  if (bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM) bytes.remove_prefix(UTF8_BOM.size());
  return bytes;
}

// Letters of the Latin alphabets, as far as either code page holds them.
bool IsLetter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

bool IsCapital(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x152 || c == 0x160 || c == 0x178 || c == 0x17D;
}

// The letters German and its neighbours write most, which either code page
// holds in another place: the other code page reads them as signs or as
// rarer letters.
constexpr std::u32string_view COMMON_LETTERS = U"äöüßÄÖÜéèêëàâáçñíìîïóòôúùûÉÈÀÇ";

// How well the text reads where it is no ASCII: two points for a common
// letter, one for another letter, one off for any other sign and for a
// capital inside a word ("cafÚ").
int LetterScore(std::string_view utf8) {
  int score = 0;
  char32_t previous = ' ';
  ForEachCodePoint(utf8, [&](char32_t c) {
    if (c >= 0x80) {
      const bool misplaced = IsCapital(c) && IsLetter(previous) && !IsCapital(previous);
      if (!IsLetter(c) || misplaced)
        score -= 1;
      else
        score += COMMON_LETTERS.find(c) != std::u32string_view::npos ? 2 : 1;
    }
    previous = c;
    return true;
  });
  return score;
}

const char* CharsetName(EightBitEncoding encoding) {
  return encoding == EightBitEncoding::Cp850 ? "CP850" : "WINDOWS-1252";
}

}  // namespace

SourceText DecodeSourceText(std::string_view bytes) {
  bytes = WithoutUtf8Bom(bytes);
  if (IsValidUtf8(bytes.data(), bytes.size())) return {ComposedText(bytes), ""};
  if (bytes.substr(0, 2) == UTF16LE_BOM)
    return {ComposedText(ToUtf8(bytes.substr(2), "UTF-16LE", 2)), "als UTF-16 gelesen"};
  if (bytes.substr(0, 2) == UTF16BE_BOM)
    return {ComposedText(ToUtf8(bytes.substr(2), "UTF-16BE", 2)), "als UTF-16 gelesen"};
  const EightBitEncoding encoding = GuessEightBitEncoding(bytes, EightBitEncoding::Windows1252);
  return {ComposedText(ToUtf8(bytes, CharsetName(encoding))),
          encoding == EightBitEncoding::Cp850 ? "kein gültiges UTF-8, als Codepage 850 gelesen"
                                              : "kein gültiges UTF-8, als Windows-1252 gelesen"};
}

EightBitEncoding GuessEightBitEncoding(std::string_view bytes, EightBitEncoding onTie) {
  const int cp850 = LetterScore(ToUtf8(bytes, CharsetName(EightBitEncoding::Cp850)));
  const int windows = LetterScore(ToUtf8(bytes, CharsetName(EightBitEncoding::Windows1252)));
  if (cp850 == windows) return onTie;
  return windows > cp850 ? EightBitEncoding::Windows1252 : EightBitEncoding::Cp850;
}

SourceText DecodeWordFileText(std::string_view bytes) {
  bytes = WithoutUtf8Bom(bytes);
  if (IsValidUtf8(bytes.data(), bytes.size())) return {ComposedText(bytes), ""};
  const EightBitEncoding encoding = GuessEightBitEncoding(bytes);
  return {ComposedText(ToUtf8(bytes, CharsetName(encoding))),
          encoding == EightBitEncoding::Cp850
              ? "kein UTF-8, als Codepage 850 gelesen"
              : "kein UTF-8, sieht nach Windows-1252 aus und wird so gelesen"};
}
