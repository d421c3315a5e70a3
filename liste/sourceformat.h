// Which reader a source file needs, by its name.
#pragma once

#include "kvtmlreader.h"
#include "sourcelist.h"

#include <optional>
#include <string>
#include <string_view>

enum class SourceFormat { Csv, Tab, Kvtml };

// By the extension, in any case: .csv; .txt or .tsv; .kvtml.
std::optional<SourceFormat> FormatOf(const std::string& file);

SourceList ReadSource(SourceFormat format, std::string_view bytes, const LanguageChoice& languages);
