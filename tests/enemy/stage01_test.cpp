#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera.h"
#include "enemy/stage_field.h"
#include "parts/part_pool.h"
#include "stage/stage_assets.h"

namespace {

constexpr int PIT_FIRST = 20, PIT_CELLS = 4;  // a pit in the floor of the field (row 15)
constexpr double PIT_MIDDLE = (PIT_FIRST + PIT_CELLS / 2.0) * 32;
constexpr double FLOOR_TOP = 15 * 32;

class Stage01Test : public test::StageField {
 protected:
  Stage01Test() : StageField(1) {}
  void SetUp() override {
    StageField::SetUp();
    std::vector<std::string> rows = test::OpenField();
    for (int row = 15; row < test::FIELD_ROWS; ++row) rows[row] = std::string(test::FIELD_COLUMNS, '#');
    for (int row = 15; row < test::FIELD_ROWS; ++row) rows[row].replace(PIT_FIRST, PIT_CELLS, PIT_CELLS, '.');
    UseMap(rows);
    shake = Shake{};
    area_ = stageAssets.LoadedEnemyArea;
    stageAssets.LoadedEnemyArea = 0;  // the soldiers of the industrial base
  }
  void TearDown() override { stageAssets.LoadedEnemyArea = area_; }
  // Every enemy on the field, in slot order, as the world runs them.
  static void RunField(int frames) {
    for (int i = 0; i < frames; ++i) {
      for (Enemy& e : EnemyPool) {
        if (e.State != ENEMY_FREE) UpdateEnemy(e, e.Slot);
      }
    }
  }
  static std::vector<Enemy*> Living(int slotFrom, int slotTo, int type) {
    std::vector<Enemy*> found;
    for (int slot = slotFrom; slot < slotTo; ++slot) {
      if (EnemyPool[slot].State != ENEMY_FREE && EnemyPool[slot].Type == type) found.push_back(&EnemyPool[slot]);
    }
    return found;
  }

 private:
  int16_t area_ = 0;
};

TEST_F(Stage01Test, TheCarrierHangsOverThePadThenRoarsAwayAndIsGone) {
  Enemy& carrier = Spawn(24, 300, 200);
  Run(carrier, 60);
  EXPECT_NEAR(carrier.Y, 200, 4) << "it waits over the mech first";
  EXPECT_FALSE(shake.ShakeActive);
  Run(carrier, 40);
  EXPECT_TRUE(shake.ShakeActive) << "its engines shake the ground as it leaves";
  EXPECT_LT(carrier.Y, 200);
  EXPECT_LT(carrier.X, 300) << "away the way it came";
  Run(carrier, 600);
  EXPECT_EQ(carrier.State, ENEMY_FREE);
}

TEST_F(Stage01Test, TheDropshipWaitsOutOfViewUntilTheMechComes) {
  player.X = PIT_MIDDLE - 1200;
  Enemy& dropship = Spawn(25, PIT_MIDDLE, 200);
  RunField(300);
  EXPECT_GT(dropship.X, PIT_MIDDLE + 600) << "still out of view";
  EXPECT_TRUE(Living(CLASS3_FIRST_SLOT, ENEMY_POOL_SIZE, 27).empty()) << "nothing lowered yet";
}

// The whole landing: the platform comes down into the pit and bridges it level with the
// floor (with a thud), the carrier rolls off it toward the mech and lets out its soldiers
// unless the stage is already won, and the dropship leaves.
TEST_F(Stage01Test, TheDropshipBridgesThePitAndItsCarrierUnloadsSoldiers) {
  struct Case {
    bool stageWon;
    size_t soldiers;
  };
  for (const Case& c : {Case{false, 2}, Case{true, 0}}) {
    SCOPED_TRACE(c.stageWon ? "stage won" : "fighting");
    ResetEnemyPool();
    ResetPartPool();
    shake = Shake{};
    game.stageCleared = false;
    player.X = PIT_MIDDLE - 700;
    player.Y = FLOOR_TOP - 40;
    Enemy& dropship = Spawn(25, PIT_MIDDLE - 16, 200);  // half a cell off the middle, as maps place it
    RunField(400);
    const std::vector<Enemy*> platforms = Living(CLASS3_FIRST_SLOT, ENEMY_POOL_SIZE, 27);
    ASSERT_EQ(platforms.size(), 1u);
    const Enemy& platform = *platforms[0];
    EXPECT_EQ(platform.Category, 2) << "the mech can walk across it";
    EXPECT_DOUBLE_EQ(platform.Y - 32, FLOOR_TOP) << "its deck level with the floor";
    EXPECT_LE(platform.X - platform.TerrainHalfWidth, PIT_FIRST * 32.0) << "no crack on the left";
    EXPECT_GE(platform.X + platform.TerrainHalfWidth, (PIT_FIRST + PIT_CELLS) * 32.0) << "nor on the right";
    EXPECT_TRUE(shake.ShakeActive) << "it settles with a thud";
    const std::vector<Enemy*> carriers = Living(CLASS1_FIRST_SLOT, CLASS2_FIRST_SLOT, 26);
    ASSERT_EQ(carriers.size(), 1u);
    const Enemy& carrier = *carriers[0];
    game.stageCleared = c.stageWon;
    RunField(400);
    EXPECT_LT(carrier.X, PIT_MIDDLE - 128) << "it rolled off toward the mech";
    EXPECT_GE(carrier.X - player.X, 190) << "and stopped short of it";
    EXPECT_DOUBLE_EQ(carrier.Y + 44, FLOOR_TOP) << "its tread on the floor";
    EXPECT_EQ(Living(CLASS1_FIRST_SLOT, CLASS2_FIRST_SLOT, 0).size(), c.soldiers);
    RunField(600);
    EXPECT_EQ(dropship.State, ENEMY_FREE) << "the dropship climbs away";
    EXPECT_EQ(platform.State, ENEMY_ACTIVE) << "the bridge stays";
  }
}

// Nothing comes down on the mech: the dropship keeps its load while the mech is where it
// would come out, and the platform stops over a mech boosting up under it.
TEST_F(Stage01Test, TheLoadNeverComesDownOnTheMech) {
  player.X = PIT_MIDDLE;
  player.Y = 200 + 100;  // in the air under the dropship's clamp
  Spawn(25, PIT_MIDDLE, 200);
  RunField(300);
  EXPECT_TRUE(Living(CLASS3_FIRST_SLOT, ENEMY_POOL_SIZE, 27).empty()) << "held while the mech is there";
  player.X = PIT_MIDDLE - 400;
  player.Y = FLOOR_TOP - player.BottomExtent;
  RunField(2);
  const std::vector<Enemy*> platforms = Living(CLASS3_FIRST_SLOT, ENEMY_POOL_SIZE, 27);
  ASSERT_EQ(platforms.size(), 1u) << "let out once the mech moved away";
  Enemy& platform = *platforms[0];
  RunField(10);
  player.X = platform.X + 20;
  player.Y = platform.Y + 32 + 2 + player.TopExtent;  // its head just under the deck
  const double heldAt = platform.Y;
  RunField(30);
  EXPECT_DOUBLE_EQ(platform.Y, heldAt) << "it waits over the mech";
  player.X = PIT_MIDDLE - 400;
  player.Y = FLOOR_TOP - player.BottomExtent;
  RunField(200);
  EXPECT_DOUBLE_EQ(platform.Y - 32, FLOOR_TOP) << "then settles";
}

TEST_F(Stage01Test, StageOnesPartTypeIsALegOrAWheelByItsFirstPicture) {
  player.X = PIT_MIDDLE - 700;
  Enemy& dropship = Spawn(25, PIT_MIDDLE, 200);
  RunField(250);
  const EnemyPart* leg = ListedPartA(dropship, 0);
  ASSERT_NE(leg, nullptr);
  EXPECT_EQ(leg->Frame, 3) << "legs fully out while it lowers its load";
  RunField(50);
  const std::vector<Enemy*> carriers = Living(CLASS1_FIRST_SLOT, CLASS2_FIRST_SLOT, 26);
  ASSERT_EQ(carriers.size(), 1u);
  const EnemyPart* wheel = ListedPartB(*carriers[0], 0);
  ASSERT_NE(wheel, nullptr);
  int first = wheel->Frame, changes = 0;
  for (int i = 0; i < 60; ++i) {
    RunField(1);
    EXPECT_GE(wheel->Frame, 4);
    EXPECT_LE(wheel->Frame, 11);
    if (wheel->Frame != first) ++changes;
    first = wheel->Frame;
  }
  EXPECT_GT(changes, 0) << "the wheels turn as it rolls";
}

}  // namespace
