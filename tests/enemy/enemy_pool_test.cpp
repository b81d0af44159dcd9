#include <gtest/gtest.h>

#include <cstring>

#include "base/game_state.h"
#include "base/state_record.h"
#include "core/stage_display.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"

namespace {

class EnemyPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    ResetEnemyPool();
  }
  static EnemySpawn Of(int type) {
    EnemySpawn spawn;
    spawn.type = type;
    spawn.x = 100;
    spawn.y = 200;
    return spawn;
  }
  static int SlotOf(const Enemy* e) { return e == nullptr ? -1 : int(e - EnemyPool); }
};

// The spawn type picks the class, the class the band, and the first free slot of the band
// is taken; the class's marks rise past it.
TEST_F(EnemyPoolTest, TheSpawnTypePicksClassBandAndSlot) {
  struct Case {
    int type;
    bool alternate;
    uint16_t offset;
    int slot, enemyType, enemyClass;
  };
  const Case cases[] = {
      {10, false, 0, 0, 10, 0},   {70, false, 0, 188, 6, 1},    {-70, false, 0, 188, 6, 1},
      {70, true, 0, 272, 6, 1},   {130, false, 0, 288, 2, 2},   {130, true, 3, 375, 2, 2},
      {200, false, 0, 388, 8, 3}, {64, false, 5, 193, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ResetEnemyPool();
    EnemySpawn spawn = Of(c.type);
    spawn.alternateBand = c.alternate;
    spawn.bandOffset = c.offset;
    Enemy* e = SpawnEnemy(spawn);
    ASSERT_EQ(SlotOf(e), c.slot);
    EXPECT_EQ(e->State, ENEMY_SPAWNED);
    EXPECT_EQ(e->Type, c.enemyType);
    EXPECT_EQ(e->Slot, c.slot);
    EXPECT_EQ(enemyBands.classEnd[c.enemyClass], c.slot + 1);
    EXPECT_EQ((c.alternate ? enemyBands.alternateEnd : enemyBands.mainEnd)[c.enemyClass], c.slot + 1);
    // The next one of the same kind takes the next slot.
    EXPECT_EQ(SlotOf(SpawnEnemy(spawn)), c.slot + 1);
  }
}

TEST_F(EnemyPoolTest, AClearedStageTakesNoNewSoldiersUnlessTheScriptInsists) {
  game.stageCleared = true;
  EXPECT_EQ(SpawnEnemy(Of(70)), nullptr);
  EXPECT_EQ(SpawnEnemy(Of(130)), nullptr);
  EXPECT_NE(SpawnEnemy(Of(-70)), nullptr);
  EXPECT_NE(SpawnEnemy(Of(10)), nullptr) << "scenery still appears";
  EXPECT_NE(SpawnEnemy(Of(200)), nullptr) << "class 3 is not held";
}

// A negative parameter names a slot. It is taken only when it lies inside the band and is
// free; otherwise nothing at all is written.
TEST_F(EnemyPoolTest, AnExplicitSlotIsTakenOnlyWhenItIsInTheBandAndFree) {
  EnemySpawn spawn = Of(70);
  spawn.param = -4;
  Enemy* first = SpawnEnemy(spawn);
  ASSERT_EQ(SlotOf(first), 192);
  EXPECT_EQ(first->Frame, 0) << "the slot request is not a frame";
  const uint32_t serial = first->Serial;
  EXPECT_EQ(SpawnEnemy(spawn), nullptr) << "the slot is taken";
  EXPECT_EQ(first->Serial, serial) << "the living enemy is untouched";

  std::vector<unsigned char> before(sizeof EnemyPool);
  std::memcpy(before.data(), static_cast<const void*>(EnemyPool), sizeof EnemyPool);
  spawn.param = -100;  // 288: past the end of class 1's main band
  EXPECT_EQ(SpawnEnemy(spawn), nullptr);
  EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(EnemyPool), sizeof EnemyPool), 0);
  EXPECT_EQ(enemyBands.classEnd[1], 193);
}

TEST_F(EnemyPoolTest, AFullBandSpawnsNothing) {
  EnemySpawn spawn = Of(70);
  spawn.alternateBand = true;
  for (int i = 0; i < CLASS2_FIRST_SLOT - CLASS1_ALT_FIRST_SLOT; ++i) ASSERT_NE(SpawnEnemy(spawn), nullptr);
  EXPECT_EQ(SpawnEnemy(spawn), nullptr);
  EXPECT_EQ(EnemyPool[CLASS2_FIRST_SLOT].State, ENEMY_FREE) << "class 2 is not borrowed";
}

// A required enemy is counted once when it appears and once when it goes, however it goes;
// scenery can never be required.
TEST_F(EnemyPoolTest, ARequiredEnemyIsCountedOffExactlyOnce) {
  EnemySpawn spawn = Of(70);
  spawn.required = true;
  Enemy* soldier = SpawnEnemy(spawn);
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(world.RequiredKills, 1);
  spawn.type = 10;
  Enemy* scenery = SpawnEnemy(spawn);
  EXPECT_FALSE(scenery->Required);
  EXPECT_EQ(world.RequiredKills, 1);

  ReleaseEnemy(*soldier);
  EXPECT_EQ(world.RequiredKills, 0);
  EXPECT_TRUE(world.KillRegistered);
  EXPECT_EQ(world.KillSerial, 1u);
  EXPECT_EQ(soldier->State, ENEMY_FREE);
  ReleaseEnemy(*soldier);
  ReleaseEnemy(*scenery);
  EXPECT_EQ(world.RequiredKills, 0);
  EXPECT_EQ(world.KillSerial, 1u);
}

TEST_F(EnemyPoolTest, AReferenceToAReleasedEnemyReadsAsGoneEvenWhenItsSlotIsReused) {
  Enemy* first = SpawnEnemy(Of(70));
  const SlotRef ref = RefTo(*first);
  EXPECT_EQ(EnemyOf(ref), first);
  ReleaseEnemy(*first);
  EXPECT_EQ(EnemyOf(ref), nullptr);
  Enemy* second = SpawnEnemy(Of(70));
  ASSERT_EQ(second, first) << "the same slot";
  EXPECT_EQ(EnemyOf(ref), nullptr);
  EXPECT_EQ(EnemyOf(RefTo(*second)), second);
  EXPECT_EQ(EnemyOf(SlotRef{}), nullptr);
  EXPECT_EQ(EnemyOf(SlotRef{int16_t(ENEMY_POOL_SIZE), second->Serial}), nullptr);
}

// The marks only rise during a stage; a new stage puts them back at the starts of the bands
// that stage uses.
TEST_F(EnemyPoolTest, ANewStageFreesEveryEnemyAndPutsTheMarksAtItsBands) {
  EnemySpawn spawn = Of(70);
  Enemy* a = SpawnEnemy(spawn);
  Enemy* b = SpawnEnemy(spawn);
  ReleaseEnemy(*b);
  EXPECT_EQ(enemyBands.mainEnd[1], 190) << "a mark is never lowered during the stage";
  ReleaseEnemy(*a);

  stageDisplay.Class0AltStart = 150;
  stageDisplay.Class3AltStart = 568;
  SpawnEnemy(Of(200));
  ResetEnemyPool();
  for (const Enemy& e : EnemyPool) ASSERT_EQ(e.State, ENEMY_FREE);
  EXPECT_EQ(enemyBands.mainEnd[0], 0);
  EXPECT_EQ(enemyBands.alternateEnd[0], 150);
  EXPECT_EQ(enemyBands.mainEnd[3], 388);
  EXPECT_EQ(enemyBands.alternateEnd[3], 568);
  EnemySpawn scenery = Of(10);
  scenery.alternateBand = true;
  EXPECT_EQ(SlotOf(SpawnEnemy(scenery)), 150);
}

}  // namespace
