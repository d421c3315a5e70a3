// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as tab-separated text, a flash-card
// export with settings lines and HTML fields among them. The reader must
// give clean UTF-8 entries in line order, read up to a limit as it reads
// whole, and every entry must be written within the game's limits in UTF-8
// and read back as meant; HTML must become clean text.
#include "csv.h"
#include "htmltext.h"
#include "liste_checks.h"
#include "sourcetext.h"
#include "tables.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KeepCodePagesLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SourceText text = DecodeSourceText(bytes);

  const SourceList tab = ReadTabSource(bytes);
  CheckSourceList(tab, LineCount(text.utf8));
  CheckWritten(tab, TextEncoding::Utf8);
  CheckLimit(tab, ReadTabSource(bytes, {}, 2), 2);

  const std::string plain = HtmlToText(text.utf8);
  CHECK(IsValid(plain));
  // Breaks and blanks are folded, never put at either end.
  CHECK(plain.empty() ||
        (plain.front() != ' ' && plain.front() != '\n' && plain.back() != ' ' && plain.back() != '\n'));
  return 0;
}
