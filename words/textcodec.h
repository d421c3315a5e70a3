// SPDX-License-Identifier: GPL-3.0-or-later
// Word file texts between their file encoding and the UTF-8 the window
// shows and the keyboard gives. Files are UTF-8 or DOS code page 850.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Cp850 };

// True when the n bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing past U+10FFFF, no character cut short.
bool IsValidUtf8(const char* bytes, std::size_t n);

// The bytes in a character set as iconv names it ("WINDOWS-1252",
// "UTF-16LE") as UTF-8. What the set has no character for, and a sequence
// cut short, becomes U+FFFD, for each `unit` bytes (2 in UTF-16).
std::string ToUtf8(std::string_view bytes, const char* charset, std::size_t unit = 1);

// The encoding of a loaded file from the bytes read: UTF-8 when they are
// valid UTF-8, allowing the last character to be cut short by the read
// limit; code page 850 otherwise.
TextEncoding DetectEncoding(const char* bytes, std::size_t n);

// A NUL-terminated field as UTF-8 for display; the result is always valid
// UTF-8. In a UTF-8 file a field can still hold bytes that are no UTF-8 (the
// scan skips the byte after each CR, which may start a character): each
// such byte is read as code page 850.
std::string DecodeText(const char* text, TextEncoding encoding);

// Typed UTF-8 text as the bytes a field of the given encoding would hold,
// for comparing with an answer. Empty when the text has a character that
// code page 850 cannot hold: such a text equals no answer, and no stand-in
// byte could promise that, since a field may hold any byte but NUL.
std::optional<std::string> EncodeText(const std::string& utf8, TextEncoding encoding);

// How many of the n bytes of UTF-8 text to keep so that at most maxBytes
// remain and no well-formed character is split.
std::size_t Utf8CutLength(const char* text, std::size_t n, std::size_t maxBytes);

// The text cut to at most maxBytes bytes by Utf8CutLength.
std::string CutUtf8(const std::string& text, std::size_t maxBytes);
