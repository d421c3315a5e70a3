// SPDX-License-Identifier: GPL-3.0-or-later
// A menu bar as lines of text, for comparing with the menu a table gives.
#pragma once

#include <string>
#include <vector>

class QMenuBar;

// One line an item, in order: its level (0 bar, 1 submenu), its text, and
// " [submenu]" or " [disabled]" where that holds; "-" for a separator.
std::vector<std::string> MenuLines(const QMenuBar* bar);
