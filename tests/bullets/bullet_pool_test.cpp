/*
 * Tests the enemy bullet and missile pools directly, mostly without running frames. It covers the
 * fields set at spawn and the split of each pool into a lower half for small shooters and an upper
 * half for big ones. It also covers refusals after the stage is cleared or far off screen, the
 * flight and impact frame cycles, part binding that notices a reused slot, and missile damage.
 */
#include <gtest/gtest.h>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/state_record.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "parts/part_pool.h"

namespace {

class BulletPoolTest : public ::testing::Test {
 protected:
  // Each test starts from empty pools and a 4000-by-2000 camera area at scroll 0.
  void SetUp() override {
    BuildAngleTables();
    state::ResetGameState();
    ResetBulletPool();
    ResetMissilePool();
    ResetPartPool();
    SetCameraLimits(0, 4000, 0, 2000);
    camera.ScrollX = 0;
    camera.ScrollY = 0;
  }
  // In these tests shooter slot 200 lands in the lower half, and 288, 300 and 400 in the upper.
  static BulletSpawn At(double x, double y, int shooter = 200) {
    BulletSpawn spawn;
    spawn.x = x;
    spawn.y = y;
    spawn.speed = 2;
    spawn.angle = 256;
    spawn.type = 1;
    spawn.shooterSlot = shooter;
    return spawn;
  }
};

TEST_F(BulletPoolTest, ABulletStartsAtItsOriginFlyingItsWay) {
  BulletSpawn spawn = At(100, 100);
  spawn.speedIsFinal = true;
  // 1024 + 256.7 is one full turn past 256.7, so the stored angles come out wrapped and whole at
  // 256; at angle 256 all of speed 2 goes into VY.
  spawn.angle = 1024 + 256.7;
  EnemyBullet* b = SpawnBullet(spawn);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->State, BULLET_NEW);
  EXPECT_EQ(b->MoveAngle, 256);
  EXPECT_EQ(b->DrawAngle, 256);
  EXPECT_NEAR(b->VX, 0, 1e-9);
  EXPECT_NEAR(b->VY, 2, 1e-9);
  EXPECT_EQ(b->AnimFrame, 4);
  EXPECT_EQ(b->HitRadius[0], 2);
  EXPECT_EQ(b->OriginX, 100);
  EXPECT_EQ(b->TrailX, NO_TRAIL);
  EXPECT_EQ(b->Slot, b - EnemyBulletPool);

  // Without speedIsFinal the speed is scaled by ScaleSpeed(2, 0), and the unscaled 2 stays in
  // BaseSpeed.
  spawn.speedIsFinal = false;
  EnemyBullet* scaled = SpawnBullet(spawn);
  EXPECT_DOUBLE_EQ(scaled->Speed, ScaleSpeed(2, 0) * 2);
  EXPECT_EQ(scaled->BaseSpeed, 2);
}

// Small shooters fill the lower half first, big ones the upper; a full half borrows the
// other; with both full the shot is dropped.
TEST_F(BulletPoolTest, EachShooterPrefersItsHalfAndBorrowsTheOther) {
  EXPECT_EQ(SpawnBullet(At(10, 10, 200)) - EnemyBulletPool, 0);
  EXPECT_EQ(SpawnBullet(At(10, 10, 288)) - EnemyBulletPool, BULLET_HALF);
  for (int i = 1; i < BULLET_HALF; ++i) ASSERT_NE(SpawnBullet(At(10, 10, 200)), nullptr);
  // With the lower half full, the small shooter borrows the first free upper slot, BULLET_HALF +
  // 1, because BULLET_HALF already holds the big shot.
  EXPECT_EQ(SpawnBullet(At(10, 10, 200)) - EnemyBulletPool, BULLET_HALF + 1);
  // Big shots then fill every remaining slot in both halves.
  while (SpawnBullet(At(10, 10, 400)) != nullptr) {
  }
  EXPECT_EQ(SpawnBullet(At(10, 10, 200)), nullptr);
  for (const EnemyBullet& b : EnemyBulletPool) EXPECT_NE(b.State, BULLET_FREE);
}

TEST_F(BulletPoolTest, WhoMayStillFireOnceTheMechReachedTheExit) {
  game.stageCleared = true;
  struct Case {
    int type;
    bool force;
    bool fired;
  };
  // After the clear a type 1 shot is refused unless forced, while BULLET_TYPE_AFTER_CLEAR fires
  // anyway.
  const Case cases[] = {{1, false, false}, {1, true, true}, {BULLET_TYPE_AFTER_CLEAR, false, true}};
  for (const Case& c : cases) {
    BulletSpawn spawn = At(10, 10);
    spawn.type = c.type;
    spawn.force = c.force;
    EXPECT_EQ(SpawnBullet(spawn) != nullptr, c.fired) << c.type << " " << c.force;
  }
}

TEST_F(BulletPoolTest, AnOnScreenOnlyBulletIsNotFiredFarOffScreen) {
  // x 660 is 20 past the 640-wide view: margin 16 refuses the shot, while margin -1 accepts it and
  // marks it as seen.
  BulletSpawn spawn = At(640 + 20, 100);
  spawn.onScreenOnly = true;
  spawn.margin = 16;
  EXPECT_EQ(SpawnBullet(spawn), nullptr);
  spawn.margin = -1;
  EnemyBullet* b = SpawnBullet(spawn);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->SeenOnScreen, 1);
  spawn.onScreenOnly = false;
  EXPECT_EQ(SpawnBullet(spawn)->SeenOnScreen, 0);
}

TEST_F(BulletPoolTest, FlightAndImpactFramesLoopAndEnd) {
  EnemyBullet b;
  b.State = BULLET_ACTIVE;
  b.AnimFrame = 4;
  std::vector<int> frames;
  for (b.FrameCounter = 0; b.FrameCounter < 10; ++b.FrameCounter) {
    AnimateBullet(b);
    frames.push_back(b.AnimFrame);
  }
  // Flight frames cycle through 4..7, stepping every second frame.
  EXPECT_EQ(frames, (std::vector<int>{5, 5, 6, 6, 7, 7, 4, 4, 5, 5}));
  b.State = BULLET_ENDING;
  int frame = 0;
  // The frame < 100 limit ends the loop if the bullet never frees.
  for (b.FrameCounter = 1; b.State != BULLET_FREE && frame < 100; ++b.FrameCounter, ++frame) AnimateBulletDeath(b);
  EXPECT_EQ(b.State, BULLET_FREE);
  EXPECT_EQ(frame, 12) << "four impact frames, a step every third frame";
}

TEST_F(BulletPoolTest, ABulletBoundToAPartLosesItWhenThatSpawnIsGone) {
  const int slot = SpawnPart(0, 1, 0, 0, 0, nullptr, nullptr, 0);
  ASSERT_GE(slot, 0);
  EnemyBullet* beam = SpawnBullet(At(10, 10));
  BindBulletToPart(beam, PartPool[slot], 12, -3, 7);
  EXPECT_EQ(BoundPartOf(*beam), &PartPool[slot]);
  EXPECT_EQ(beam->AuxCounter, 7);
  ResetPart(PartPool[slot]);
  // The new part reuses the freed slot, so BoundPartOf must treat it as a different spawn and
  // return nullptr.
  SpawnPart(0, 1, 0, 0, 0, nullptr, nullptr, 0);  // another part takes the slot
  EXPECT_EQ(BoundPartOf(*beam), nullptr);
  // Binding a null bullet must do nothing.
  BindBulletToPart(nullptr, PartPool[slot], 0, 0, 0);  // a failed spawn binds nothing
}

TEST_F(BulletPoolTest, MissilesPreferTheirLaunchersHalfAndStopAtTheExit) {
  Missile* small = LaunchMissile(0, 10, 10, 0, 200);
  Missile* big = LaunchMissile(0, 10, 10, 0, 300);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(small - MissilePool, 0);
  EXPECT_EQ(big - MissilePool, MISSILE_HALF);
  EXPECT_EQ(small->State, MISSILE_LAUNCHED);
  EXPECT_EQ(small->CullMargin, -1);
  EXPECT_EQ(small->HitClass, 2);
  // Launcher slot 0 falls in the lower half; looping until nullptr fills both halves.
  while (LaunchMissile(1, 0, 0, 0, 0) != nullptr) {
  }
  for (const Missile& m : MissilePool) EXPECT_NE(m.State, MISSILE_FREE);
  ResetMissilePool();
  game.stageCleared = true;
  EXPECT_EQ(LaunchMissile(0, 10, 10, 0, 200), nullptr);
}

TEST_F(BulletPoolTest, AMissileFlashesWhenItSurvivesAndIsDestroyedWhenItDoesNot) {
  Missile m;
  m.State = MISSILE_FLYING;
  m.Hp = 10;
  DamageMissile(m, 4);
  // Surviving a hit sets Flash to 128; the next 6 damage uses up the remaining Hp and destroys the
  // missile.
  EXPECT_EQ(m.Flash, 128);
  EXPECT_EQ(m.State, MISSILE_FLYING);
  DamageMissile(m, 6);
  EXPECT_EQ(m.State, MISSILE_DESTROYED);
  Missile shielded;
  shielded.State = MISSILE_FLYING;
  // With Hp -1 even 99 damage leaves the missile flying.
  shielded.Hp = -1;
  DamageMissile(shielded, 99);
  EXPECT_EQ(shielded.State, MISSILE_FLYING);
}

}  // namespace
