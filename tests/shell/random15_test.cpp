#include <gtest/gtest.h>

#include "base/game_state.h"

// The first draws after seeding with 1 are the classic linear congruential sequence;
// replays and scripted stages depend on these exact values.
TEST(Random15, SeededWithOneGivesTheFixedSequence) {
  SeedRandom15(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
  for (int value : expected) EXPECT_EQ(Random15(), value);
}

TEST(Random15, StateWrapsAsUnsignedAndStaysInRange) {
  SeedRandom15(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    int r = Random15();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}
