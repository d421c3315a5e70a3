// Small UTF-8 helpers the readers share: appending a code point and
// trimming blanks.
#pragma once

#include <string>
#include <string_view>

// Appends the UTF-8 form of a code point; surrogates and values past
// U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// The text without blanks (spaces, tabs, line breaks, no-break spaces) at
// its start and end: an answer with a trailing blank could never be typed
// right, and a prompt's leading blank is never seen.
std::string TrimBlanks(std::string_view text);

// The length of the character whose first byte is `lead` in valid UTF-8.
std::size_t Utf8CharLength(char lead);
