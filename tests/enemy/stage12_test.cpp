#include <gtest/gtest.h>

#include "enemy/stage_field.h"

namespace {

class Stage12Test : public test::StageField {
 protected:
  Stage12Test() : StageField(12) {}
};

TEST_F(Stage12Test, TheCarrierComesInAndLowersALiftOntoTheFloorBelow) {
  Enemy& carrier = Spawn(24, 400, 80);
  Run(carrier, 200);
  EXPECT_NEAR(carrier.X, 400, 1) << "it hovers over its place";
  Enemy* lift = nullptr;
  for (int slot = CLASS3_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
    if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == 26) lift = &EnemyPool[slot];
  }
  ASSERT_NE(lift, nullptr) << "the lift comes out of its belly";
  Run(*lift, 300);
  EXPECT_EQ(lift->Category, 2) << "the mech can stand on it";
  EXPECT_DOUBLE_EQ(lift->Y + 32, 15 * 32) << "its feet on the floor";
}

TEST_F(Stage12Test, TheDropshipWaitsAtThePadUntilTheStageIsWonThenLeaves) {
  Enemy& dropship = Spawn(64 + 25, 400, 300);
  Run(dropship, 300);
  EXPECT_NEAR(dropship.Y, 300, 5) << "it waits";
  EXPECT_NEAR(dropship.X, 400, 0.001);
  game.stageCleared = true;
  Run(dropship, 600);
  EXPECT_EQ(dropship.State, ENEMY_FREE) << "gone once the mech is aboard";
}

}  // namespace
