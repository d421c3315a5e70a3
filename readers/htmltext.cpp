// SPDX-License-Identifier: GPL-3.0-or-later
// HTML fields as plain text.
#include "htmltext.h"

#include "utf8.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace {

// The names HTML gives the characters U+00A0..U+00FF, in order.
constexpr const char* LATIN1_NAMES[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedCharacter {
  const char* name;
  char32_t code;
};
// Names are compared with their case, so "dagger" and "Dagger" differ. The wider and narrower
// spaces map to a plain blank, which HtmlToText then merges with its neighbours.
constexpr NamedCharacter OTHER_NAMES[] = {
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"euro", 0x20AC},   {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"hellip", 0x2026},
    {"bull", 0x2022},   {"trade", 0x2122},  {"OElig", 0x0152},  {"oelig", 0x0153},  {"Scaron", 0x0160},
    {"scaron", 0x0161}, {"Yuml", 0x0178},   {"dagger", 0x2020}, {"Dagger", 0x2021}, {"permil", 0x2030},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"circ", 0x02C6},   {"tilde", 0x02DC},  {"ensp", ' '},
    {"emsp", ' '},      {"thinsp", ' '},
};

// Tags after which the text goes on on a new line.
constexpr const char* BREAKING_TAGS[] = {"br", "p",  "div", "li", "tr", "td", "th",    "h1",         "h2",
                                         "h3", "h4", "h5",  "h6", "ul", "ol", "table", "blockquote", "hr"};

// Counted from the '&' and including the ';'. It keeps the search short when a plain '&' stands in
// a long text.
constexpr std::size_t LONGEST_REFERENCE = 32;

std::optional<char32_t> NamedReference(std::string_view name) {
  // The position in the table gives the code: "szlig" is at index 63, and 0xA0 + 63 is 0xDF, the
  // ß. Index 0, the no-break space, becomes a plain blank.
  for (std::size_t k = 0; k < std::size(LATIN1_NAMES); ++k) {
    if (name == LATIN1_NAMES[k]) return k == 0 ? U' ' : static_cast<char32_t>(0xA0 + k);
  }
  for (const NamedCharacter& c : OTHER_NAMES) {
    if (name == c.name) return c.code;
  }
  return std::nullopt;
}

// Takes what follows the "#": "228" and "xE4" both give 228, the ä, the latter as 14 * 16 + 4.
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  // Eight digits, even hexadecimal ones, cannot overflow the 32 bits of `value`, so the range can
  // be checked after the loop.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  char32_t value = 0;
  for (const char c : digits) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                      ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                      : -1;
    if (d < 0) return std::nullopt;
    value = value * base + d;
  }
  // Zero, surrogates and anything past the end of Unicode are no characters to write; the
  // reference then stays in the text as it was typed.
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value == 0xA0 ? U' ' : value;
}

// The character of the reference at html[0] ('&'), and its length.
std::optional<std::pair<char32_t, std::size_t>> Reference(std::string_view html) {
  const std::size_t semicolon = html.substr(0, LONGEST_REFERENCE).find(';');
  // Below 2 there is nothing between '&' and ';', and body[0] would not exist. For "&amp;" the
  // semicolon is at 4, the body is "amp" and the length is 5.
  if (semicolon == std::string_view::npos || semicolon < 2) return std::nullopt;
  const std::string_view body = html.substr(1, semicolon - 1);
  const auto c = body[0] == '#' ? NumericReference(body.substr(1)) : NamedReference(body);
  if (!c) return std::nullopt;
  return std::pair{*c, semicolon + 1};
}

// `tag` is what stands between the angle brackets and must not be empty; IsTagStart sees to that
// in HtmlToText. Opening and closing tags count alike, and the name ends at the first character
// that is no letter or digit, so "br/", "/p" and "p class=x" are all recognised.
bool IsBreakingTag(std::string_view tag) {
  std::size_t k = tag[0] == '/' ? 1 : 0;
  const std::size_t start = k;
  while (k < tag.size() && std::isalnum(static_cast<unsigned char>(tag[k]))) ++k;
  const std::string name = Lowercase(tag.substr(start, k - start));
  return std::any_of(std::begin(BREAKING_TAGS), std::end(BREAKING_TAGS),
                     [&](const char* t) { return name == t; });
}

// Any other character after '<' leaves it as text, as in "a < b" or "<3".
bool IsTagStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '/' || c == '!'; }

}  // namespace

// Blanks and breaking tags write nothing themselves; they only widen the gap, which `put` writes
// before the next text. "a <br> b&amp;c" becomes "a", a line break and "b&c".
std::string HtmlToText(std::string_view html) {
  std::string out;
  // What stands between the text put so far and the next: nothing, a blank,
  // or a line break, which wins over blanks around it.
  enum class Gap { None, Blank, Break } gap = Gap::None;
  const auto put = [&](std::string_view s) {
    // Without text before it a gap is dropped, so the result never starts with one, and a gap at
    // the end is never written.
    if (gap != Gap::None && !out.empty()) out += gap == Gap::Break ? '\n' : ' ';
    gap = Gap::None;
    out += s;
  };
  // Relies on the order of the enumerators: None, Blank, Break.
  const auto widen = [&](Gap g) { gap = std::max(gap, g); };
  // Once a search for a tag's or a comment's end has failed, no later one
  // can succeed: remembering that keeps a cell full of unclosed tags linear.
  bool tagEndLeft = true, commentEndLeft = true;
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<' && i + 1 < html.size() && IsTagStart(html[i + 1])) {
      const bool comment = html.substr(i, 4) == "<!--";
      bool& endLeft = comment ? commentEndLeft : tagEndLeft;
      const std::size_t end = !endLeft  ? std::string_view::npos
                              : comment ? html.find("-->", i + 4)
                                        : html.find('>', i + 1);
      if (end != std::string_view::npos) {
        // Other tags and comments leave no gap, so "Hun<b>d</b>" stays one word.
        if (!comment && IsBreakingTag(html.substr(i + 1, end - i - 1))) widen(Gap::Break);
        i = end + (comment ? 3 : 1);
        continue;
      }
      // With no end found, the '<' falls through and is put as text.
      endLeft = false;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
      widen(Gap::Blank);
      ++i;
      continue;
    }
    if (c == '&') {
      // A decoded character goes straight to the output and is not read again: "&lt;b&gt;" gives
      // the text "<b>", not a tag. What is no known reference falls through, and its '&' is put as
      // text.
      if (const auto ref = Reference(html.substr(i))) {
        i += ref->second;
        if (ref->first == U' ') {
          widen(Gap::Blank);
          continue;
        }
        std::string s;
        AppendUtf8(s, ref->first);
        put(s);
        continue;
      }
    }
    // Works byte by byte. The later bytes of a UTF-8 character match none of the cases above, and
    // the gap is already used up by its first byte, so nothing gets in between them.
    put(html.substr(i, 1));
    ++i;
  }
  return out;
}
