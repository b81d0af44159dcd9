/*
 * Tests the foot soldier and the gunner (class 1, types 0 and 1) in a small hall built from
 * strings. It covers their set-up, the range each keeps from the mech, squad spacing, firing only
 * with a clear line, the carbine's burst and death. SoldierTest sets up its own map, camera limits
 * and mech position, and like the heavy tests it sets every balance factor to 1000 and restores
 * the table in TearDown. Spawn places each soldier in row 6, just above the floor row 7.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/settings.h"
#include "bullets/bullet_pool.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "stage/stage_assets.h"

namespace {

constexpr int FOOT_SOLDIER = 0, GUNNER = 1;
constexpr int FLOOR_ROW = 7, SPAWN_ROW = 6;

// A flat hall 20 cells wide, the floor in the bottom row; `wallColumn` >= 0 puts a wall
// across it there.
std::vector<std::string> Hall(int wallColumn) {
  // Seven open rows, then a solid floor row; a wall column fills rows 0 to 6 of that column.
  std::vector<std::string> rows(FLOOR_ROW, std::string(20, '.'));
  rows.push_back(std::string(20, '#'));
  if (wallColumn >= 0) {
    for (int row = 0; row < FLOOR_ROW; ++row) rows[row][wallColumn] = '#';
  }
  return rows;
}

class SoldierTest : public test::EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    test::BuildTestMap(Hall(-1));
    stageAssets.LoadedEnemyArea = 0;
    // 640 = 20 cells * 32 and 256 = 8 rows * 32, so the camera covers the whole hall.
    SetCameraLimits(0, 640, 0, 256);
    camera.ScrollX = 0;
    game.hp = 200;
    PlaceMech(560, 200);
    // Every difficulty at the hardest factors: intervals and speeds as written.
    savedBalance = balanceTable;
    for (auto& row : balanceTable.balance) {
      for (auto& factor : row) factor = 1000;
    }
  }
  void TearDown() override { balanceTable = savedBalance; }
  BalanceTable savedBalance;
  static void PlaceMech(double x, double y) {
    // All three X values are set together, so none of them still holds the old position.
    player.X = player.LagX8 = player.LagX32 = x;
    player.Y = y;
  }
  static Enemy& Spawn(int type, double x) {
    EnemySpawn spawn;
    spawn.type = 64 + type;
    spawn.x = x;
    spawn.y = SPAWN_ROW * 32 + 16;
    // The cell column is taken from the pixel x, for example 100 / 32 = 3.
    spawn.column = int(x) / 32;
    spawn.row = SPAWN_ROW;
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  static void Run(Enemy& e, int frames) {
    for (int i = 0; i < frames && e.State != ENEMY_FREE; ++i) UpdateEnemy(e, e.Slot);
  }
  static int BulletsOut() {
    int n = 0;
    for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE;
    return n;
  }
};

TEST_F(SoldierTest, SetUpStandsOnTheCellFloorWithItsFeetJetAndWeapon) {
  struct Case {
    int type, foot, weapon;
  };
  // The soldier's feet are part type 0 with weapon 9; the gunner's feet are 18 with weapon 1; both
  // carry jet type 22.
  for (const Case c : {Case{FOOT_SOLDIER, 0, 9}, Case{GUNNER, 18, 1}}) {
    SCOPED_TRACE(c.type);
    ResetEnemyPool();
    ResetPartPool();
    Enemy& e = Spawn(c.type, 100);
    Run(e, 1);
    EXPECT_DOUBLE_EQ(e.Y, 184) << "208 + 16 - 40: the feet rest on the bottom of the cell";
    EXPECT_EQ(e.Hp, 64);
    EXPECT_EQ(e.Score, 800);
    const EnemyPart* near = ListedPartB(e, 0);
    const EnemyPart* far = ListedPartA(e, 0);
    const EnemyPart* jet = ListedPartA(e, 1);
    const EnemyPart* weapon = ListedPartB(e, 1);
    ASSERT_TRUE(near && far && jet && weapon);
    EXPECT_EQ(near->Type, c.foot);
    EXPECT_EQ(far->Type, c.foot);
    EXPECT_EQ(jet->Type, 22);
    EXPECT_EQ(weapon->Type, c.weapon);
  }
}

// Engaged, the foot soldier closes in and the gunner keeps its range; neither walks into the
// mech nor stays where it started.
TEST_F(SoldierTest, EngagedSoldiersWalkToTheirOwnRange) {
  struct Case {
    int type;
    double nearest, farthest;
  };
  // Measured as player.X - e.X with the mech at 560: 32 to 128 for the foot soldier and 150 to 290
  // for the gunner.
  for (const Case c : {Case{FOOT_SOLDIER, 32, 128}, Case{GUNNER, 150, 290}}) {
    SCOPED_TRACE(c.type);
    ResetEnemyPool();
    ResetPartPool();
    // It starts at 60, about 500 pixels from the mech, so reaching its range takes real walking.
    Enemy& e = Spawn(c.type, 60);
    Run(e, 600);
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    EXPECT_EQ(e.Awareness, AWARENESS_ENGAGED);
    const double distance = player.X - e.X;
    EXPECT_GE(distance, c.nearest);
    EXPECT_LE(distance, c.farthest);
  }
}

// Each soldier of a squad keeps its own distance, so the squad fans out instead of standing
// in one heap.
TEST_F(SoldierTest, ASquadFansOutInsteadOfHeapingOnOneSpot) {
  for (const int type : {FOOT_SOLDIER, GUNNER}) {
    SCOPED_TRACE(type);
    ResetEnemyPool();
    ResetPartPool();
    // Spawned 40 pixels apart; after 600 frames their distances from the mech must differ by at
    // least 16.
    Enemy* squad[3] = {&Spawn(type, 40), &Spawn(type, 80), &Spawn(type, 120)};
    for (int frame = 0; frame < 600; ++frame) {
      for (Enemy* e : squad) UpdateEnemy(*e, e->Slot);
    }
    double nearest = 1e9, farthest = -1e9;
    for (const Enemy* e : squad) {
      ASSERT_EQ(e->State, ENEMY_ACTIVE);
      nearest = std::min(nearest, player.X - e->X);
      farthest = std::max(farthest, player.X - e->X);
    }
    EXPECT_GE(farthest - nearest, 16);
  }
}

TEST_F(SoldierTest, WeaponsFireOnlyWithAClearLineAtTheMech) {
  struct Case {
    const char* what;
    int type;
    int wallColumn;
    double mechY;
    bool fires;
  };
  const Case cases[] = {
      {"gunner, open hall", GUNNER, -1, 200, true},
      {"gunner, wall between", GUNNER, 12, 200, false},
      {"soldier, mech level", FOOT_SOLDIER, -1, 200, true},
      {"soldier, wall between", FOOT_SOLDIER, 12, 200, false},
      {"soldier, mech high above", FOOT_SOLDIER, -1, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    test::BuildTestMap(Hall(c.wallColumn));
    // A mech Y of 60 puts it high above a soldier standing on the floor.
    PlaceMech(560, c.mechY);
    Enemy& e = Spawn(c.type, 300);
    // Anchored holds the soldier in place, so its distance to the mech cannot change the outcome.
    e.Anchored = 1;  // stays put, so only the weapon's rules decide
    Run(e, 400);
    EXPECT_EQ(BulletsOut() > 0, c.fires);
  }
}

TEST_F(SoldierTest, TheCarbineFiresABurstOfThreeWhileTheBodyWaitsForIt) {
  Enemy& e = Spawn(FOOT_SOLDIER, 300);
  e.Anchored = 1;
  // The first bullet marks the start of a burst; exactly one must be out at that point.
  for (int frame = 0; frame < 400 && BulletsOut() == 0; ++frame) UpdateEnemy(e, e.Slot);
  ASSERT_EQ(BulletsOut(), 1);
  const EnemyPart* carbine = ListedPartB(e, 1);
  ASSERT_NE(carbine, nullptr);
  int frames = 0;
  // The count covers the frames the carbine stays busy; the burst must end within 40 of them.
  for (; carbine->Busy != 0 && frames < 100; ++frames) {
    EXPECT_NE(carbine->Busy, 0) << "the body sees its weapon busy";
    UpdateEnemy(e, e.Slot);
  }
  EXPECT_EQ(BulletsOut(), 3);
  EXPECT_LT(frames, 40);
  for (const EnemyBullet& b : EnemyBulletPool) {
    if (b.State != BULLET_FREE) {
      // With the mech level on its right, each round's angle must be exactly 0.
      EXPECT_EQ(b.MoveAngle, 0) << "level, at the mech on its right";
    }
  }
  Run(e, 30);
  // Thirty more frames must pass without a new round.
  EXPECT_EQ(BulletsOut(), 3) << "a pause before the next burst";
}

TEST_F(SoldierTest, ADestroyedSoldierScoresExplodesAndTakesItsPartsAlong) {
  Enemy& e = Spawn(GUNNER, 300);
  Run(e, 2);
  const int scoreBefore = game.score;
  // 64 is the soldier's full Hp, so one call kills it and adds its 800 points.
  DamageEnemy(e, 64);
  Run(e, 1);
  EXPECT_EQ(e.State, ENEMY_FREE);
  EXPECT_EQ(game.score - scoreBefore, 800);
  for (const EnemyPart& part : PartPool) EXPECT_EQ(part.State, PART_FREE);
}

}  // namespace
