/*
 * Tests stage 3's wall spawner, type 24 of class 0. Each update ages the spawner, releases
 * soldiers into the class-1 slots (counted by Soldiers) and adjusts world.RequiredKills: its first
 * update adds one hold for the spawner itself, each soldier adds one more, and the spawner's own
 * hold goes once it is spent or freed. The soldiers have no updates of their own here, so they
 * stay in their slots as spawned. The spawner's clock stops while hud.trappedReveal is set.
 */
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/state_record.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "media/hud_state.h"

namespace {

class Stage03SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    game.Stage = 3;
    ResetEnemyPool();
    EnemySpawn spawn;
    spawn.type = 24;  // class 0, in the wall
    spawn.x = 400;
    spawn.y = 300;
    spawner = SpawnEnemy(spawn);
  }
  // Soldiers out so far (they have no behaviour in this test and stay as spawned).
  static int Soldiers() {
    int n = 0;
    // The bool from the comparison adds 1 for each slot in the class-1 range that is not free.
    for (int slot = CLASS1_FIRST_SLOT; slot < CLASS2_FIRST_SLOT; ++slot) n += EnemyPool[slot].State != ENEMY_FREE;
    return n;
  }
  Enemy* spawner = nullptr;
};

TEST_F(Stage03SpawnerTest, FourSoldiersComeOut220FramesApartAndTheSpawnerHoldsTheGateTillThen) {
  // The first update puts the spawner's hold on the gate in place, before any soldier comes out.
  UpdateEnemy(*spawner, spawner->Slot);
  EXPECT_EQ(world.RequiredKills, 1) << "the spawner holds the gate";
  std::vector<int> releaseFrames;
  // The loop runs until the spawner frees itself; 1200 frames bounds it, which covers four
  // releases at 220 frames apart.
  for (int frame = 1; frame < 1200 && spawner->State != ENEMY_FREE; ++frame) {
    const int before = Soldiers();
    UpdateEnemy(*spawner, spawner->Slot);
    if (Soldiers() > before) releaseFrames.push_back(frame);
  }
  ASSERT_EQ(releaseFrames.size(), 4u);
  for (size_t i = 1; i < releaseFrames.size(); ++i) EXPECT_EQ(releaseFrames[i] - releaseFrames[i - 1], 220);
  EXPECT_EQ(spawner->State, ENEMY_FREE);
  // At the end the count is 1 + 4 - 1: the spawner's hold is gone and its four soldiers remain.
  EXPECT_EQ(world.RequiredKills, 4) << "now only its four soldiers hold the gate";
  EXPECT_EQ(EnemyPool[CLASS1_FIRST_SLOT + 2].Type, 1) << "the third is the other kind";
  EXPECT_EQ(EnemyPool[CLASS1_FIRST_SLOT].WallEmerge, 2) << "they leave the wall toward the hall";
}

TEST_F(Stage03SpawnerTest, ASpawnerThatEndsEarlyGivesUpItsHoldOnTheGate) {
  UpdateEnemy(*spawner, spawner->Slot);
  while (Soldiers() == 0) UpdateEnemy(*spawner, spawner->Slot);
  // After the first soldier comes out, the count is the spawner's 1 plus the soldier's 1.
  EXPECT_EQ(world.RequiredKills, 2);
  spawner->State = ENEMY_FREE;  // retired, swept or otherwise gone
  // One update after the state is forced to free withdraws the spawner's hold, leaving only the
  // soldier's.
  UpdateEnemy(*spawner, spawner->Slot);
  EXPECT_EQ(world.RequiredKills, 1);
}

TEST_F(Stage03SpawnerTest, ItsClockStandsStillWhileTheTrappedMessageShows) {
  UpdateEnemy(*spawner, spawner->Slot);
  hud.trappedReveal = 10;
  const int age = spawner->Age;
  // 300 frames is longer than the 220-frame gap between releases, so any ageing would show in Age
  // or in a soldier coming out.
  for (int i = 0; i < 300; ++i) UpdateEnemy(*spawner, spawner->Slot);
  EXPECT_EQ(spawner->Age, age);
  EXPECT_EQ(Soldiers(), 0);
}

}  // namespace
