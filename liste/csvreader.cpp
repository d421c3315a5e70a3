// CSV sources: decoded, split into rows, and the rows taken as entries.
#include "csvreader.h"

#include "columns.h"
#include "csvparser.h"
#include "sourcetext.h"

SourceList ReadCsvSource(std::string_view bytes) {
  SourceList out;
  const SourceText text = DecodeSourceText(bytes);
  if (!text.how.empty()) out.remarks.push_back({0, text.how});
  const CsvTable table = ParseCsv(text.utf8, DetectCsvSeparator(text.utf8));
  if (table.failure) {
    out.failure = table.failure;
    return out;
  }
  AddTableRows(table.rows, std::nullopt, out);
  return out;
}
