// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers the readers share: UTF-8 pieces, blanks, case and
// composition.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Appends the UTF-8 form of a code point; surrogates and values past
// U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// Calls `each` with the code points of the UTF-8 text in their order
// (U+FFFD for a byte that is no UTF-8) until it returns false.
void ForEachCodePoint(std::string_view utf8, const std::function<bool(char32_t)>& each);

// The text without blanks (spaces, tabs, line breaks, no-break spaces) at
// its start and end: an answer with a trailing blank could never be typed
// right, and a prompt's leading blank is never seen.
std::string TrimBlanks(std::string_view text);

// The valid UTF-8 text with every accent given as a separate combining mark
// composed with its letter where Unicode has one character for both
// (Unicode NFC): a typed answer is always composed, and "e" followed by
// U+0301 would never equal "é".
std::string ComposedText(std::string_view utf8);

// The UTF-8 text case-folded, in every script ("Lösung" and "LÖSUNG",
// "Čeština" and "čeština" alike).
std::string Lowercase(std::string_view utf8);

// A name as cells, headers and settings give it, for comparing: trimmed,
// without a byte order mark, composed and case-folded.
std::string NameKey(std::string_view utf8);
