// A CSV source (comma or semicolon, detected) as entries.
#pragma once

#include "sourcelist.h"

#include <string_view>

SourceList ReadCsvSource(std::string_view bytes);
