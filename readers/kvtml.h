// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML vocabulary files (versions 2 and 1) as entries.
#pragma once

#include "sourcelist.h"

#include <string_view>

// With two or more languages, the word is the text in one and the answer the
// text in the other. With one language the word is the hint in the comment
// and the answer the word itself; entries without a hint are skipped.
// Nothing outside the bytes is ever read: no DTD, no external entity.
SourceList ReadKvtmlSource(std::string_view bytes, const LanguageChoice& choice);
