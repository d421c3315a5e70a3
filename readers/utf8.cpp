// SPDX-License-Identifier: GPL-3.0-or-later
// Text helpers shared by the readers; case and composition through Qt Core.
#include "utf8.h"

#include <QString>

#include <algorithm>

namespace {

// Trims, composes, folds and walks UTF-8 text, crossing into QString through ToQString and back
// through ToStd where Unicode tables or UTF-16 are needed. Composing and folding skip that
// crossing for pure ASCII. NameKey chains the other helpers into one comparison key. No state is
// kept between calls.
constexpr std::string_view NO_BREAK_SPACE = "\xC2\xA0";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToStd(const QString& s) {
  const QByteArray bytes = s.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  // Surrogates are halves of UTF-16 pairs and have no UTF-8 form of their own.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  out += ToStd(QString::fromUcs4(&c, 1));
}

void ForEachCodePoint(std::string_view utf8, const std::function<bool(char32_t)>& each) {
  const QString text = ToQString(utf8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    // QString holds UTF-16, so a character past U+FFFF takes two units: D83D DE00 reaches the
    // callback once, as U+1F600.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (!each(c)) return;
  }
}

std::string TrimBlanks(std::string_view text) {
  for (;;) {
    if (!text.empty() && IsAsciiBlank(text.front())) {
      text.remove_prefix(1);
    } else if (text.substr(0, NO_BREAK_SPACE.size()) == NO_BREAK_SPACE) {
      text.remove_prefix(NO_BREAK_SPACE.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!text.empty() && IsAsciiBlank(text.back())) {
      text.remove_suffix(1);
    } else if (text.size() >= NO_BREAK_SPACE.size() &&
               text.substr(text.size() - NO_BREAK_SPACE.size()) == NO_BREAK_SPACE) {
      // Both bytes, C2 A0, must match before they go: "à" is C3 A0, and a test of the last byte
      // alone would cut it in half.
      text.remove_suffix(NO_BREAK_SPACE.size());
    } else {
      break;
    }
  }
  return std::string(text);
}

std::string ComposedText(std::string_view utf8) {
  // Most lists are plain ASCII, which is composed as it is.
  if (IsAscii(utf8)) return std::string(utf8);
  return ToStd(ToQString(utf8).normalized(QString::NormalizationForm_C));
}

std::string Lowercase(std::string_view utf8) {
  if (IsAscii(utf8)) {
    std::string out(utf8);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    return out;
  }
  return ToStd(ToQString(utf8).toCaseFolded());
}

std::string NameKey(std::string_view utf8) {
  std::string trimmed = TrimBlanks(utf8);
  std::string_view rest = trimmed;
  // TrimBlanks does not count the mark as a blank, so the text is trimmed once to reach it and
  // again for blanks behind it. The view points into `trimmed`, which must outlive it.
  if (rest.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) rest.remove_prefix(BYTE_ORDER_MARK.size());
  return Lowercase(ComposedText(TrimBlanks(rest)));
}
