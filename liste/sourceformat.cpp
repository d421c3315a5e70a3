// Source formats by extension.
#include "sourceformat.h"

#include "csvreader.h"
#include "tabreader.h"

#include <cctype>

std::optional<SourceFormat> FormatOf(const std::string& file) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = file.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "csv") return SourceFormat::Csv;
  if (extension == "txt" || extension == "tsv") return SourceFormat::Tab;
  if (extension == "kvtml") return SourceFormat::Kvtml;
  return std::nullopt;
}

SourceList ReadSource(SourceFormat format, std::string_view bytes, const LanguageChoice& languages) {
  switch (format) {
    case SourceFormat::Csv: return ReadCsvSource(bytes);
    case SourceFormat::Tab: return ReadTabSource(bytes);
    case SourceFormat::Kvtml: return ReadKvtmlSource(bytes, languages);
  }
  return {};
}
