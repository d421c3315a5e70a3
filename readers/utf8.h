// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers the readers share: UTF-8 pieces, blanks and case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends the UTF-8 form of a code point; surrogates and values past
// U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// The length of the character whose first byte is `lead` in valid UTF-8.
std::size_t Utf8CharLength(char lead);

// The text without blanks (spaces, tabs, line breaks, no-break spaces) at
// its start and end: an answer with a trailing blank could never be typed
// right, and a prompt's leading blank is never seen.
std::string TrimBlanks(std::string_view text);

// The text with ASCII and Latin-1 capitals in lower case ("Lösung" and
// "LÖSUNG" alike); other characters stay as they are.
std::string Lowercase(std::string_view utf8);

// A name as cells, headers and settings give it, for comparing: trimmed,
// without a byte order mark, in lower case.
std::string NameKey(std::string_view utf8);
