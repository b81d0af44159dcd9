/*
 * Exercises the stage-10 crane line (type 26), which sends lifts (type 24 in the class-3 band)
 * across a chasm until the wave counter reaches 5. The test is parametrised by difficulty for the
 * spacing and speed of the lifts. Each test frame updates the line and then every lift found by
 * Lifts, so each new lift also starts moving.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/world_state.h"
#include "enemy/stage_field.h"

namespace {

constexpr int LIFT = 3 * 64 + 24;

class Stage10Test : public test::StageField {
 protected:
  Stage10Test() : StageField(10) {}
  static std::vector<Enemy*> Lifts() {
    std::vector<Enemy*> lifts;
    for (Enemy& e : EnemyPool) {
      // Subtracting the pool base gives the slot index, which keeps only class-3 slots.
      if (e.State != ENEMY_FREE && e.Type == 24 && &e - EnemyPool >= CLASS3_FIRST_SLOT) lifts.push_back(&e);
    }
    return lifts;
  }
};

struct LineCase {
  int difficulty;
  int every;
  double speed;
};

class CraneLineTest : public Stage10Test, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CraneLineTest, ItSendsLiftsAcrossTheChasmUntilTheFifthWave) {
  const LineCase c = GetParam();
  game.Difficulty = int16_t(c.difficulty);
  world.WaveCounter = 1;
  Enemy& line = Spawn(26, 1296, 592);
  // The loop covers frames 0..2*every inclusive. With every at 200, lifts appear at frames 0, 200
  // and 400, which makes three.
  for (int frame = 0; frame <= 2 * c.every; ++frame) {
    UpdateEnemy(line, line.Slot);
    for (Enemy* lift : Lifts()) UpdateEnemy(*lift, lift->Slot);
  }
  std::vector<Enemy*> lifts = Lifts();
  ASSERT_EQ(lifts.size(), 3u) << "one at once, then one every " << c.every << " frames";
  Enemy& first = *lifts[0];
  EXPECT_EQ(first.Category, 2) << "the mech stands on it";
  // Y minus TerrainUp is the deck's top.
  EXPECT_DOUBLE_EQ(first.Y - first.TerrainUp, 576) << "its deck level with the dock";
  const double x = first.X;
  UpdateEnemy(first, first.Slot);
  // One update moves the lift by exactly its speed.
  EXPECT_NEAR(first.X - x, c.speed, 1e-9);

  // Wave 5 means the mech is across, and the line's next update frees it.
  world.WaveCounter = 5;
  UpdateEnemy(line, line.Slot);
  EXPECT_EQ(line.State, ENEMY_FREE) << "the line stops once the mech is across";
  first.X = 4464;
  UpdateEnemy(first, first.Slot);
  EXPECT_EQ(first.State, ENEMY_FREE) << "past the far landing the crane takes it off";
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, CraneLineTest,
                         ::testing::Values(LineCase{0, 200, 1.6}, LineCase{1, 200, 1.6}, LineCase{2, 100, 3.2},
                                           LineCase{3, 100, 3.2}));

}  // namespace
