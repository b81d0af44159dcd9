/*
 * Runs one gate, spawned at cell (10, 5), frame by frame, and watches three things: the collision
 * codes of the three cells in its column, the camera's target limits, and the world's
 * required-kill bookkeeping. A locking gate (param 0) holds the view on the mech's side and stays
 * shut until the required enemies fall. It then rises and drops shut again once the mech has
 * passed. Param 8 opens and shuts the same way but leaves the camera alone. The fixture starts the
 * mech left of the gate, at x 100, with the targets spanning the whole 3200-pixel stage.
 */
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/world_state.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "player/player.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"

namespace {

constexpr int COLUMN = 10, ROW = 5;

class GateTest : public test::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    stageAssets.LoadedEnemyArea = 0;
    SetCameraLimits(0, 3200, 0, 256);
    camera.TargetLeft = 0;
    camera.TargetRight = 3200;
    camera.ScrollX = 0;
    player.X = 100;
  }
  Enemy& SpawnGate(int param) {
    EnemySpawn spawn;
    // Spawn types from 192 up pick class 3, counted from 192, just as 200 gives type 8 in the pool
    // tests. This is type 12.
    spawn.type = 192 + 12;
    spawn.x = COLUMN * 32 + 16;
    spawn.y = ROW * 32 + 16;
    spawn.column = COLUMN;
    spawn.row = ROW;
    spawn.param = int16_t(param);
    Enemy* gate = SpawnEnemy(spawn);
    EXPECT_NE(gate, nullptr);
    return *gate;
  }
  // The soldier is marked required by hand, and the count is raised the way a required spawn does.
  // ReleaseEnemy later counts it off.
  Enemy& RequiredSoldier() {
    Enemy& soldier = ActiveEnemy(200, 100);
    soldier.Required = 1;
    world.RequiredKills++;
    return soldier;
  }
  static void Run(Enemy& gate, int frames) {
    // Only the gate is updated; the soldier never runs.
    for (int i = 0; i < frames; ++i) UpdateEnemy(gate, gate.Slot);
  }
  // The gate counts as shut only when rows 4 to 6 of its column all hold collision code 1.
  static bool ColumnSolid() {
    for (int row = ROW - 1; row <= ROW + 1; ++row) {
      if (stageMap.CollisionCodes[row][COLUMN] != 1) return false;
    }
    return true;
  }
};

TEST_F(GateTest, ALockingGateHoldsTheViewUntilItsEnemiesFallThenShutsBehindTheMech) {
  Enemy& soldier = RequiredSoldier();
  Enemy& gate = SpawnGate(0);
  Run(gate, 30);
  EXPECT_TRUE(ColumnSolid());
  EXPECT_EQ(camera.TargetRight, camera.TargetLeft + 640) << "held on the mech's side, never narrower than the view";
  const double closedY = gate.Y;

  ReleaseEnemy(soldier);  // the last required enemy falls
  Run(gate, 2);           // it notices, then starts to rise
  EXPECT_EQ(camera.TargetRight, stageMap.StageBounds.right);
  EXPECT_FALSE(ColumnSolid());
  Run(gate, 47);
  // The second of the two frames above already rose. So 1 + 47 = 48 frames at 2 pixels each gives
  // the 96.
  EXPECT_DOUBLE_EQ(gate.Y, closedY - 96) << "2 pixels a frame, 48 frames";

  player.X = gate.X + 40;
  Run(gate, 1);  // it notices the mech has passed
  Run(gate, 6);
  // Six frames at 16 pixels bring it back down the same 96.
  EXPECT_DOUBLE_EQ(gate.Y, closedY) << "16 pixels a frame";
  EXPECT_TRUE(ColumnSolid());
  EXPECT_EQ(camera.TargetLeft, std::min(int(gate.X), camera.TargetRight - 640));
}

// Each gate waits for kills made after it was set up: the kill that opened an earlier gate
// does not open it.
TEST_F(GateTest, AKillBeforeTheGateWasSetUpDoesNotOpenIt) {
  Enemy& first = RequiredSoldier();
  ReleaseEnemy(first);
  ASSERT_TRUE(world.KillRegistered);
  Enemy& gate = SpawnGate(0);
  Run(gate, 60);
  EXPECT_TRUE(ColumnSolid());
  // Phase stays at 0: the gate never moved on from waiting.
  EXPECT_EQ(gate.Phase, 0);
}

TEST_F(GateTest, ANonLockingGateNeverTouchesTheView) {
  Enemy& soldier = RequiredSoldier();
  Enemy& gate = SpawnGate(8);
  // A copy taken before the gate runs, so any change to the targets shows.
  const Camera before = camera;
  Run(gate, 10);
  ReleaseEnemy(soldier);
  Run(gate, 60);
  player.X = gate.X + 40;
  Run(gate, 10);
  EXPECT_EQ(camera.TargetLeft, before.TargetLeft);
  EXPECT_EQ(camera.TargetRight, before.TargetRight);
  EXPECT_TRUE(ColumnSolid()) << "but it shuts all the same";
}

TEST_F(GateTest, AGateStopsShotsLikeAShieldAndCarriesNoScore) {
  Enemy& gate = SpawnGate(0);
  Run(gate, 1);
  // Gate set-up leaves it as a shield (Hp -1) with no score. It is also a platform holding a table
  // entry.
  EXPECT_EQ(gate.Hp, -1);
  EXPECT_EQ(gate.Score, 0);
  EXPECT_EQ(gate.Category, 2);
  EXPECT_GE(gate.PlatformEntry, 0);
}

}  // namespace
