// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's random numbers: the sequence every run draws, and the entry a
// number stands for.
#include "firstpicks.h"
#include "match.h"
#include "startstate.h"
#include "wordtable.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, NumbersAfterStartAreTheSameEveryRun) {
  // Catches another generator, a seed other than 1, or a state wider than 32 bits.
  ResetGame();
  for (ULONG expected : {16838u, 5758u, 10113u, 17515u, 31051u}) EXPECT_EQ(NextRandom(), expected);
}

TEST(RandomTest, FirstFivePicksOfTenEntries) {
  // Catches a change in how a number becomes an entry (rounding, order of operations).
  ResetGame();
  for (LONG expected : FIRST_PICKS_OF_TEN) EXPECT_EQ(RandomIndex(10, NextRandom()), expected);
}

TEST(RandomTest, RandomIndexAtTheEdges) {
  // Catches an index outside the table at the ends of the number range or
  // for an empty table.
  struct Case {
    LONG count;
    ULONG r;
    LONG index;
  };
  const Case cases[] = {
      {0, 0, 0},
      {0, 32767, 0},
      {-1, 16000, 0},
      {1, 0, 0},
      {1, 32767, 0},
      {10, 0, 9},
      {10, 32767, 0},
      {2, 32766, 1},
      {WORD_TABLE_SIZE, 0, WORD_TABLE_SIZE - 1},
      {WORD_TABLE_SIZE, 32766, 1},
      {WORD_TABLE_SIZE, 32767, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RandomIndex(c.count, c.r), c.index) << "count " << c.count << ", r " << c.r;
}

TEST(RandomTest, EveryNumberGivesAnEntryOfTheTableAndOnlyTheLargestGivesEntryZero) {
  // Catches an index that leaves the table for some number, or entry 0
  // drawn more often than the design allows.
  for (LONG count : {1, 2, 3, 10, WORD_TABLE_SIZE}) {
    for (ULONG r = 0; r <= 32767; ++r) {
      const LONG i = RandomIndex(count, r);
      ASSERT_GE(i, 0) << "count " << count << ", r " << r;
      ASSERT_LT(i, count) << "count " << count << ", r " << r;
      if (count >= 2) {
        ASSERT_EQ(i == 0, r == 32767) << "count " << count << ", r " << r;
      }
    }
  }
}

}  // namespace
