/*
 * Checks stage 12's own enemies on the StageField hall. It covers a carrier that hovers at its
 * place and lowers a lift onto the floor only once the mech is clear of where the lift would come
 * down, and a dropship that waits at its pad until game.stageCleared is set and then frees its
 * slot. Each test spawns one enemy and drives it with Run.
 */
#include <gtest/gtest.h>

#include "enemy/stage_field.h"
#include "player/player.h"

namespace {

class Stage12Test : public test::StageField {
 protected:
  Stage12Test() : StageField(12) {}
};

TEST_F(Stage12Test, TheCarrierComesInAndLowersALiftOntoTheFloorBelow) {
  Enemy& carrier = Spawn(24, 400, 80);
  player.X = 150;  // clear of the belly
  Run(carrier, 200);
  EXPECT_NEAR(carrier.X, 400, 1) << "it hovers over its place";
  Enemy* lift = nullptr;
  // The carrier spawns the lift itself, so the test finds it by scanning the pool from
  // CLASS3_FIRST_SLOT for a live record of type 26; if there are several, the last one wins.
  for (int slot = CLASS3_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
    if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == 26) lift = &EnemyPool[slot];
  }
  ASSERT_NE(lift, nullptr) << "the lift comes out of its belly";
  Run(*lift, 300);
  EXPECT_EQ(lift->Category, 2) << "the mech can stand on it";
  // The floor is at row 15, so 15 * 32 = 480 and the lift must settle with Y = 448.
  EXPECT_DOUBLE_EQ(lift->Y + 32, 15 * 32) << "its feet on the floor";
}

TEST_F(Stage12Test, TheCarrierHoldsItsLiftWhileTheMechIsUnderIt) {
  Enemy& carrier = Spawn(24, 400, 80);
  // Under the belly, where the lift comes out (the carrier hovers 96 lower than its cell
  // and the lift hangs 150 under it).
  player.X = 400;
  // 80 + 96 + 150 = 326, the point under the belly where the lift would appear.
  player.Y = 80 + 96 + 150;
  auto liftOut = [] {
    for (int slot = CLASS3_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
      if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == 26) return true;
    }
    return false;
  };
  Run(carrier, 300);
  EXPECT_FALSE(liftOut()) << "a lift appearing on the mech would crush it";
  // At 526 the mech is still under the carrier, so the lift stays up.
  player.Y += 200;  // on the floor below
  Run(carrier, 2);
  EXPECT_FALSE(liftOut()) << "it would come down on the mech before it could get away";
  player.X = 150;
  Run(carrier, 2);
  EXPECT_TRUE(liftOut()) << "lowered once the mech is out of the way";
}

TEST_F(Stage12Test, TheDropshipWaitsAtThePadUntilTheStageIsWonThenLeaves) {
  // 64 + 25 is type 25 of class 1, by the 64 * class + type encoding the spawns use.
  Enemy& dropship = Spawn(64 + 25, 400, 300);
  Run(dropship, 300);
  EXPECT_NEAR(dropship.Y, 300, 5) << "it waits";
  EXPECT_NEAR(dropship.X, 400, 0.001);
  game.stageCleared = true;
  // Run stops as soon as the slot is freed, so 600 is only an upper bound on the frames it takes
  // to leave.
  Run(dropship, 600);
  EXPECT_EQ(dropship.State, ENEMY_FREE) << "gone once the mech is aboard";
}

}  // namespace
