#include <gtest/gtest.h>

#include <cmath>

#include "core/camera.h"
#include "core/world_state.h"
#include "enemy/stage_field.h"
#include "media/hud_state.h"
#include "media/sound.h"

namespace {

constexpr int CLASS2 = 128;
constexpr double CELL_Y = 464;  // the cell on the floor of the test field (its bottom at 480)

// The walking machine on the open test field, the mech on the same floor.
class Stage11Test : public test::StageField {
 protected:
  Stage11Test() : StageField(11) {}
  void SetUp() override {
    StageField::SetUp();
    player.Y = 448;
    camera.ScrollY = -100;  // the view on the floor
  }
  static Enemy& Boss(double x) { return Spawn(CLASS2 + 24, x, CELL_Y); }
};

// The boss is spawned 600 pixels from the mech at x 200.
TEST_F(Stage11Test, ItStandsOnItsCellWithItsEightPartsAndCallsItsOwnMusic) {
  player.X = 200;
  Enemy& boss = Boss(800);
  Run(boss);
  EXPECT_EQ(boss.State, ENEMY_ACTIVE);
  EXPECT_EQ(boss.Hp, 11600);
  // 464 + 16 - 79 = 401, so the body sits 79 above the cell's bottom.
  EXPECT_DOUBLE_EQ(boss.Y, CELL_Y + 16 - 79) << "its feet on the bottom of the cell";
  EXPECT_EQ(boss.PartCountA + boss.PartCountB, 8);
  // The spawn restarts the music at index 0.
  EXPECT_EQ(soundState.MusicRestart, 0);
  EXPECT_TRUE(hud.bossGaugeOn);
}

class DashTest : public Stage11Test, public ::testing::WithParamInterface<int> {};

TEST_P(DashTest, ItDashesAtTheMechFasterOnHarderDifficulties) {
  game.Difficulty = int16_t(GetParam());
  player.X = 100;
  Enemy& boss = Boss(560);
  Run(boss, 20);
  ASSERT_EQ(boss.Awareness, AWARENESS_ENGAGED) << "it has seen the mech";
  // Forcing Phase 2 starts a dash without waiting for its own choice.
  boss.Phase = 2;  // a dash decided
  double fastest = 0;
  for (int i = 0; i < 60; ++i) {
    const double before = boss.X;
    Run(boss);
    // The largest single-frame step over 60 frames is taken as the dash speed.
    fastest = std::max(fastest, std::fabs(boss.X - before));
  }
  // The expected speeds are 4.8, 5.4, 6.0 and 6.6 for difficulties 0 to 3, each within 0.5.
  EXPECT_NEAR(fastest, 4.8 + 0.6 * GetParam(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, DashTest, ::testing::Values(0, 1, 2, 3));

TEST_F(Stage11Test, ItsWreckBurnsOnTheGroundThenTheWayOutOpens) {
  player.X = 200;
  Enemy& boss = Boss(800);
  Run(boss, 5);
  boss.State = ENEMY_DESTROYED;
  Run(boss);
  EXPECT_EQ(boss.State, ENEMY_DYING);
  EXPECT_FALSE(hud.bossGaugeOn);
  int frames = 0;
  // The 400-frame cap ends the loop if the wreck never finishes.
  while (boss.State == ENEMY_DYING && frames < 400) {
    Run(boss);
    ++frames;
  }
  EXPECT_EQ(boss.State, ENEMY_FREE);
  // The wreck burns for at least 64 frames before its slot is freed.
  EXPECT_GE(frames, 64);
  EXPECT_TRUE(world.ExitPending);
  EXPECT_EQ(world.ExitDirection, 0) << "out to the right";
}

}  // namespace
