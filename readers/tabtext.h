// A tab-separated source as entries, including the plain-text exports of
// flash-card programs with their leading "#key:value" settings.
#pragma once

#include "sourcelist.h"

#include <string_view>

SourceList ReadTabSource(std::string_view bytes, const LanguageChoice& languages = {});
