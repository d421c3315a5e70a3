// The check that a written word file gives exactly the entries meant.
#pragma once

#include "importplan.h"

#include <optional>
#include <string>
#include <string_view>

// Scans the bytes as the game does and compares count, bytes and shown text
// of every field with entries[first .. first+count); returns the first
// difference in words, or nothing when all agree.
std::optional<std::string> CheckReadBack(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                         std::size_t first, std::size_t count);
