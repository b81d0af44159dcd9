/*
 * Tests stage 4's elevator, its gunship boss, and the soldiers who ride the elevator. These
 * enemies talk through world instead of calling each other. The elevator publishes
 * world.ElevatorTop and moves world.StageFlag from 0 (waiting) to 1 (rising with the mech) and 2
 * (at the top), ending at 5 once it has fallen and come to rest. The gunship's wreck writes -999
 * into ElevatorTop, which makes the elevator fall, and soldiers free themselves once StageFlag is
 * 3.
 */
#include <gtest/gtest.h>

#include "bullets/missile_pool.h"
#include "core/world_state.h"
#include "enemy/stage_field.h"
#include "media/hud_state.h"

namespace {

// These are added to a type number to give the type for a class-1 or class-2 enemy.
constexpr int CLASS1 = 64, CLASS2 = 128;

// Stage 4 on the open test field (60 x 20 cells, a floor at row 15).
class Stage04Test : public test::StageField {
 protected:
  Stage04Test() : StageField(4) {}
  static int MissilesOut() {
    int n = 0;
    for (const Missile& m : MissilePool) n += m.State != MISSILE_FREE;
    return n;
  }
};

struct FallCase {
  int difficulty;
  // The highest downward VelY expected while the elevator falls.
  double topSpeed;
};

class ElevatorFallTest : public Stage04Test, public ::testing::WithParamInterface<FallCase> {};

TEST_P(ElevatorFallTest, ItLiftsTheMechToTheTopAndFallsOnceTheWreckLandsOnIt) {
  game.Difficulty = int16_t(GetParam().difficulty);
  player.X = 1000;  // not aboard yet
  Enemy& lift = Spawn(CLASS1 + 24, 320, 600);
  Run(lift, 30);
  EXPECT_DOUBLE_EQ(lift.Y, 584) << "it waits for the mech";
  // It settles 16 px above its spawn y (600 to 584) and gives its top as 32 px above its centre,
  // 552.
  EXPECT_DOUBLE_EQ(world.ElevatorTop, 584 - 32);
  EXPECT_EQ(world.StageFlag, 0);

  player.X = lift.X + 100;
  Run(lift);
  EXPECT_EQ(world.StageFlag, 1) << "the mech is aboard: up it goes";
  int frames = 0;
  while (world.StageFlag == 1 && frames < 1000) {
    Run(lift);
    ++frames;
  }
  EXPECT_EQ(world.StageFlag, 2);
  EXPECT_DOUBLE_EQ(lift.Y, 448);
  // The climb from 584 to 448 is 136 px at 0.8 px a frame, 170 frames, within 2.
  EXPECT_NEAR(frames, (584 - 448) / 0.8, 2);
  EXPECT_EQ(world.StageCounter, 0) << "its arrival starts the gunship's clock";

  // This is the same value that the wreck in the gunship test writes.
  world.ElevatorTop = -999;  // the wreck has landed on it
  double topSpeed = 0;
  for (int i = 0; i < 200; ++i) {
    Run(lift);
    topSpeed = std::max(topSpeed, lift.VelY);
  }
  EXPECT_EQ(world.StageFlag, 5) << "it comes to rest";
  EXPECT_GE(lift.Y, 448 + 128);
  // Difficulties 0 and 1 reach 4.8 and difficulties 2 and 3 reach 6.4, within 0.25.
  EXPECT_NEAR(topSpeed, GetParam().topSpeed, 0.25);
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, ElevatorFallTest,
                         ::testing::Values(FallCase{0, 4.8}, FallCase{1, 4.8}, FallCase{2, 6.4}, FallCase{3, 6.4}));

TEST_F(Stage04Test, TheGunshipHuntsThenOpensItsHatchesForASalvoOfSixMissiles) {
  player.X = 320;
  player.Y = 400;
  Enemy& boss = Spawn(CLASS2 + 25, 304, 60);
  Run(boss);
  ASSERT_EQ(boss.State, ENEMY_ACTIVE);
  // Across its A and B part lists the gunship has seven parts.
  EXPECT_EQ(boss.PartCountA + boss.PartCountB, 7) << "two pods, the core, two hatches and two cannons";
  EXPECT_TRUE(hud.bossGaugeOn);
  EXPECT_EQ(hud.bossGauge, 150);
  int salvoAt = -1;
  for (int frame = 0; frame < 700 && salvoAt < 0; ++frame) {
    Run(boss);
    if (boss.Phase == 2) salvoAt = frame;
  }
  // Phase 2 is the salvo; it must begin only after 480 frames of hunting.
  ASSERT_GT(salvoAt, 480) << "a salvo follows every 480 frames of hunting";
  EXPECT_EQ(MissilesOut(), 0);
  Run(boss, 40);
  EXPECT_EQ(ListedPartB(boss, 0)->Busy, 1) << "its hatches stand open";
  EXPECT_GT(ListedPartB(boss, 0)->Frame, 0) << "and show it";
  Run(boss, 40);
  // Six missiles are out 80 frames into the salvo, and by then the gunship is back to phase 1.
  EXPECT_EQ(MissilesOut(), 6);
  EXPECT_EQ(boss.Phase, 1) << "back to the hunt";
}

TEST_F(Stage04Test, TheGunshipsWreckFallsOntoTheElevatorAndSendsItDown) {
  player.X = 320;
  player.Y = 400;
  // A value other than -999 is set first so the test can see the wreck overwrite it.
  world.ElevatorTop = 300;
  Enemy& boss = Spawn(CLASS2 + 25, 304, 60);
  Run(boss, 5);
  // Once the state is forced to ENEMY_DESTROYED, the next update starts the death sequence:
  // ENEMY_DYING, with the boss gauge switched off.
  boss.State = ENEMY_DESTROYED;
  Run(boss);
  EXPECT_EQ(boss.State, ENEMY_DYING);
  EXPECT_FALSE(hud.bossGaugeOn) << "the gauge goes off with its death";
  // The wreck lands and writes ElevatorTop during the dying frames; 200 bounds the wait.
  for (int frame = 0; frame < 200 && boss.State == ENEMY_DYING; ++frame) Run(boss);
  EXPECT_EQ(world.ElevatorTop, -999);
  Run(boss, 2);
  EXPECT_EQ(boss.State, ENEMY_FREE);
}

TEST_F(Stage04Test, TheSoldiersAboardGoDownWithTheFallingElevator) {
  player.X = 900;
  Enemy& soldier = Spawn(CLASS1 + 29, 320, 448);
  world.StageFlag = 2;
  Run(soldier, 10);
  ASSERT_EQ(soldier.State, ENEMY_ACTIVE);
  // Flag 3 means the elevator is falling, and soldiers standing on it free themselves within two
  // updates.
  world.StageFlag = 3;
  Run(soldier, 2);
  EXPECT_EQ(soldier.State, ENEMY_FREE);
}

}  // namespace
