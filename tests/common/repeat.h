// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts for word files and typed answers, built from a repeated piece.
#pragma once

#include <cstddef>
#include <string>

// s, times times over.
inline std::string Repeat(const std::string& s, std::size_t times) {
  std::string out;
  out.reserve(s.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += s;
  return out;
}
