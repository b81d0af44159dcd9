/*
 * Exercises the stage-6 scenery band: a type-25 director and a type-33 barrage are spawned into
 * the slots below CLASS1_FIRST_SLOT, and only that range is updated each frame. Live scenery is
 * counted by type to check the sky battle's layers and the barrage's salvos. Each test starts with
 * empty enemy and part pools and game.Stage set to 6.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bullets/shell_field.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"

namespace {

class Stage06Test : public test::ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    game.Stage = 6;
    // Both pools are emptied so each test's counts start from nothing.
    ResetEnemyPool();
    ResetPartPool();
  }
  static int SceneryOfType(int type) {
    int n = 0;
    // Only scenery slots are scanned. A freed slot may still hold an old Type, so State must be
    // checked as well.
    for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
      n += EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == type;
    }
    return n;
  }
  static void RunScenery(int frames) {
    for (int i = 0; i < frames; ++i) UpdateSceneryRange(0, CLASS1_FIRST_SLOT);
  }
};

TEST_F(Stage06Test, TheSkyBattleFillsItsLayersAndNeverTouchesTheMech) {
  EnemySpawn director;
  director.type = 25;
  director.x = 300;
  director.y = 100;
  ASSERT_NE(SpawnEnemy(director), nullptr);
  int ships = 0, allies = 0, tracers = 0, bursts = 0;
  // Counts rise and fall as craft come and go, so each type keeps its peak over the 600 frames.
  for (int frame = 0; frame < 600; ++frame) {
    RunScenery(1);
    ships = std::max(ships, SceneryOfType(26));
    allies = std::max(allies, SceneryOfType(27));
    tracers = std::max(tracers, SceneryOfType(28));
    // Types 29, 30 and 31 are all bursts and are counted together.
    bursts = std::max(bursts, SceneryOfType(29) + SceneryOfType(30) + SceneryOfType(31));
  }
  EXPECT_EQ(ships, 1) << "one battleship in the sky at a time";
  EXPECT_GE(allies, 2) << "allied craft in waves";
  EXPECT_GE(tracers, 3) << "its turrets' tracers";
  EXPECT_GE(bursts, 1) << "bursts on the hull and falling craft";
  for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
    const Enemy& e = EnemyPool[slot];
    if (e.State == ENEMY_FREE) continue;
    EXPECT_EQ(e.HitClass, 0) << "scenery type " << e.Type;
    // The director (type 25) is left out of the far-layer check.
    if (e.Type != 25) {
      EXPECT_GT(e.Layer, 1) << "type " << e.Type << " on a far layer";
    }
  }
}

TEST_F(Stage06Test, TheBarrageWalksSalvosOfImpactsAlongTheFarBankAndTheyFadeOnTheirOwn) {
  EnemySpawn barrage;
  barrage.type = 33;
  barrage.x = 300;
  barrage.y = 100;
  ASSERT_NE(SpawnEnemy(barrage), nullptr);
  int most = 0, salvos = 0;
  bool before = false;
  for (int frame = 0; frame < 480; ++frame) {
    RunScenery(1);
    const int impacts = SceneryOfType(32);
    most = std::max(most, impacts);
    // A salvo is counted on each frame where impacts go from none to some. For example, counts of
    // 0,2,2,0,1 make two salvos, so the overlapping impacts of one salvo count once.
    salvos += impacts > 0 && !before;
    before = impacts > 0;
    for (int slot = 0; slot < CLASS1_FIRST_SLOT; ++slot) {
      const Enemy& e = EnemyPool[slot];
      if (e.State == ENEMY_FREE || e.Type != 32) continue;
      EXPECT_EQ(e.HitClass, 0);
      EXPECT_EQ(e.Layer, 4) << "far behind the fight";
      EXPECT_LE(e.Age, 24) << "an impact shows its six pictures and goes";
    }
  }
  EXPECT_GE(most, 2) << "a salvo's impacts overlap";
  EXPECT_EQ(salvos, 3) << "a salvo every 150 frames";
}

}  // namespace
