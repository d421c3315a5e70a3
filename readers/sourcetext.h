// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a source as UTF-8, whatever encoding the program that saved
// it chose.
#pragma once

#include <string>
#include <string_view>

struct SourceText {
  std::string utf8;
  // How the bytes were read when they were no plain UTF-8; empty otherwise.
  std::string how;
};

// The two code pages a list that is no UTF-8 was written in: code page 850
// by DOS programs and the game itself, Windows-1252 by Windows programs.
enum class EightBitEncoding { Cp850, Windows1252 };

// The one of the two under which the bytes past ASCII read as letters that
// fit their words; `onTie` when neither reads better.
EightBitEncoding GuessEightBitEncoding(std::string_view bytes,
                                       EightBitEncoding onTie = EightBitEncoding::Cp850);

// CSV and tab-separated text: UTF-8 (a byte order mark is dropped), UTF-16
// with its byte order mark, and otherwise code page 850 or Windows-1252 as
// GuessEightBitEncoding tells, Windows-1252 when neither reads better,
// since spreadsheets on German systems write it. Text is composed (NFC).
SourceText DecodeSourceText(std::string_view bytes);

// A word file as written by hand: UTF-8 (a byte order mark is dropped), or
// else code page 850 or Windows-1252, as GuessEightBitEncoding tells.
// Text is composed (NFC).
SourceText DecodeWordFileText(std::string_view bytes);
