// SPDX-License-Identifier: GPL-3.0-or-later
// Texts about the entries of a source.
#include "sourcelist.h"

std::string EntriesText(std::size_t count) {
  return count == 1 ? "1 Eintrag" : std::to_string(count) + " Einträge";
}
