// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a KVTML source, with the first two
// languages (written in UTF-8) and with a chosen pair (in code page 850).
// The reader must neither crash nor hang (entity expansion included), must
// give clean UTF-8 entries, and every entry must be written within the
// game's limits and read back as meant.
#include "kvtml.h"
#include "liste_checks.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KeepCodePagesLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Line numbers come from the XML reader, which, as XML says, takes
  // CR LF, LF and a lone CR each as a line end.
  const int lines = LineCount(std::string(bytes));
  const SourceList first = ReadKvtmlSource(bytes, {});
  CheckSourceList(first, lines);
  CheckWritten(first, TextEncoding::Utf8);
  const SourceList chosen = ReadKvtmlSource(bytes, {"en", "de"});
  CheckSourceList(chosen, lines);
  CheckWritten(chosen, TextEncoding::Cp850);
  return 0;
}
