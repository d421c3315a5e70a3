// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a word file written by hand, read
// line by line as the companion imports it. The reader must give clean
// UTF-8 entries in line order, read up to a limit as it reads whole, and
// every entry must be written within the game's limits in either encoding
// and read back as meant.
#include "liste_checks.h"
#include "sourcetext.h"
#include "wordfilesource.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KeepCodePagesLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SourceList hand = ReadWordFileSource(bytes);
  CheckSourceList(hand, LineCount(DecodeWordFileText(bytes).utf8));
  CheckWritten(hand, TextEncoding::Utf8);
  CheckLimit(hand, ReadWordFileSource(bytes, 2), 2);
  // Code page 850 costs an iconv conversion a field: checked here, where
  // the reader itself is cheap.
  CheckWritten(hand, TextEncoding::Cp850);
  return 0;
}
