// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a CSV source. The reader must give
// clean UTF-8 entries in line order, read up to a limit as it reads whole,
// quoting must read back what it wrote, and every entry must be written
// within the game's limits in UTF-8 and read back as meant.
#include "csv.h"
#include "liste_checks.h"
#include "sourcetext.h"
#include "tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Rows written with CsvLine must parse back to the same cells.
void CheckQuoting(const std::string& text, char separator) {
  const CsvTable table = ParseCsv(text, separator);
  if (table.failure) return;
  std::string written;
  for (const CsvRow& row : table.rows) written += CsvLine(row.cells, separator);
  const CsvTable again = ParseCsv(written, separator);
  CHECK(!again.failure);
  CHECK(again.rows.size() == table.rows.size());
  for (std::size_t k = 0; k < table.rows.size(); ++k) CHECK(again.rows[k].cells == table.rows[k].cells);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KeepCodePagesLoaded();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const SourceText text = DecodeSourceText(bytes);
  CHECK(IsValid(text.utf8));

  const SourceList csv = ReadCsvSource(bytes);
  CheckSourceList(csv, LineCount(text.utf8));
  CheckWritten(csv, TextEncoding::Utf8);
  // A small limit, so that short inputs reach past it.
  CheckLimit(csv, ReadCsvSource(bytes, {}, 2), 2);
  CheckQuoting(text.utf8, DetectCsvSeparator(text.utf8));
  return 0;
}
