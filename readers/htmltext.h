// SPDX-License-Identifier: GPL-3.0-or-later
// Fields of flash-card exports that hold HTML, as the plain text they show.
#pragma once

#include <string>
#include <string_view>

// Drops tags and comments, turns line and block breaks (<br>, <div>, <p>,
// ...) into one line break ('\n') between texts, decodes character
// references (named, decimal, hexadecimal; a no-break space becomes a plain
// one, since a player types that) and folds runs of blanks into one. An
// unknown reference, or a '<' that opens no tag or comment that ends, stays
// as text. Time is linear in the length of the HTML.
std::string HtmlToText(std::string_view html);
