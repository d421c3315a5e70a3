// SPDX-License-Identifier: GPL-3.0-or-later
// The random match's golden sequence, for every test that follows one.
#pragma once

#include "pm.h"

// The entries a random match of ten entries asks after entry 0, in a program
// started afresh: the same in every run.
constexpr LONG FIRST_PICKS_OF_TEN[] = {5, 8, 7, 5, 1};
