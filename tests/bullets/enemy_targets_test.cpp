/*
 * Checks how a spawned enemy's hit circles take hits, first through direct circle tests, then
 * through enemy bullets and a homing missile. The fixture makes one enemy at (400, 200) with a
 * single body circle of radius 10 offset 20 pixels, and each case changes that enemy before it
 * probes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bullets/enemy_targets.h"
#include "bullets/shell_field.h"
#include "enemy/enemy_pool.h"

namespace {

using test::ShellField;

// A class-3 target at (400, 200) whose one body circle sits 20 pixels along its facing.
class Class3TargetTest : public ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    ResetEnemyPool();
    EnemySpawn spawn;
    spawn.type = 200;
    spawn.x = 400;
    spawn.y = 200;
    target = SpawnEnemy(spawn);
    // Stops the fixture early if the pool gives no slot, so no case touches a null target.
    ASSERT_NE(target, nullptr);
    target->State = ENEMY_ACTIVE;
    target->HitClass = 2;
    target->Hp = 100;
    target->HitRadius[0] = 10;
    target->HitOffsetX[0] = 20;
  }
  Enemy* target = nullptr;
};

TEST_F(Class3TargetTest, TheBodyCirclesFollowFacingAndOnlyAShootableBodyCounts) {
  struct Case {
    const char* name;
    std::function<void(Enemy&)> setUp;
    double x;
    bool touches;
  };
  const Case cases[] = {
      {"facing left, circle ahead", [](Enemy&) {}, 420, true},
      {"facing left, other side", [](Enemy&) {}, 380, false},
      {"facing right, mirrored", [](Enemy& e) { e.Facing4 = 3; }, 380, true},
      {"facing right, other side", [](Enemy& e) { e.Facing4 = 3; }, 420, false},
      {"turned a quarter", [](Enemy& e) { e.Angle = 256; }, 400, false},
      {"sunk in a wall", [](Enemy& e) { e.WallEmerge = -2; }, 420, false},
      {"a platform", [](Enemy& e) { e.Category = 2; }, 420, false},
      {"touch only", [](Enemy& e) { e.HitClass = 1; }, 420, false},
      {"destroyed", [](Enemy& e) { e.State = ENEMY_DESTROYED; }, 420, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the fixture again so that each case starts from a fresh enemy and no earlier case's
    // facing, angle or state carries over.
    SetUp();
    c.setUp(*target);
    // The probe has radius 2, so it touches only within 10 + 2 = 12 pixels of the circle. A
    // quarter turn moves the circle to x 400, 20 pixels off the probe's y of 200, so that case
    // misses.
    EXPECT_EQ(CircleTouchesEnemy(*target, c.x, 200, 2), c.touches);
  }
}

// Enemy bullets strike class-3 targets; a bullet that passes terrain passes on through them.
TEST_F(Class3TargetTest, BulletsStrikeClass3Targets) {
  struct Case {
    int16_t terrainMode;
    uint8_t hitsPlayer;
    int hp;
    int16_t state;
  };
  const Case cases[] = {{TERRAIN_ENDS, 1, 70, BULLET_ENDING},
                        {TERRAIN_PASSES, 1, 70, BULLET_ACTIVE},
                        {TERRAIN_ENDS, 0, 100, BULLET_ACTIVE}};
  for (const Case& c : cases) {
    // Folds both case fields into one number so a failure names its case.
    SCOPED_TRACE(c.terrainMode * 10 + c.hitsPlayer);
    SetUp();
    // A bullet with speed 0 sits on the body circle's centre at (420, 200), so one frame decides
    // the hit.
    EnemyBullet* b = Fire(420, 200, ANGLE_RIGHT, 0);
    b->TerrainMode = c.terrainMode;
    b->HitsPlayer = c.hitsPlayer;
    BulletFrame();
    // 100 falling to 70 is a hit of 30; when HitsPlayer is 0 the bullet leaves the target alone
    // and stays active.
    EXPECT_EQ(target->Hp, c.hp);
    EXPECT_EQ(b->State, c.state);
  }
}

TEST_F(Class3TargetTest, AMissileBurstsOnAClass3Target) {
  Missile* m = LaunchMissile(0, 440, 200, ANGLE_LEFT, 0);
  // The loop stops as soon as the missile is destroyed, or after 30 frames from 440 heading left.
  for (int frame = 0; frame < 30 && m->State != MISSILE_DESTROYED; ++frame) MissileFrame();
  EXPECT_EQ(m->State, MISSILE_DESTROYED);
  EXPECT_EQ(target->Hp, 100 - 32);
}

}  // namespace
