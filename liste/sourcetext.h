// The text of a CSV or tab-separated source as UTF-8, whatever encoding the
// program that saved it chose.
#pragma once

#include <string>
#include <string_view>

struct SourceText {
  std::string utf8;
  // How the bytes were read when they were no plain UTF-8; empty otherwise.
  std::string how;
};

// UTF-8 (a byte order mark is dropped), UTF-16 with its byte order mark,
// and otherwise Windows-1252, which spreadsheets on German systems write.
SourceText DecodeSourceText(std::string_view bytes);
