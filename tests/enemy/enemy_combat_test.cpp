#include <gtest/gtest.h>

#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "enemy/enemy_fixture.h"

namespace {

using test::EnemyFixture;

class EnemyCombatTest : public EnemyFixture {};

// The frames on which an enemy that became aware at frame 0 fires, when its update counts
// ActiveTime up and Cooldown down each frame before the behaviour asks the gate.
std::vector<int> FiringFrames(Enemy& e, int interval, int frames) {
  std::vector<int> fired;
  for (int t = 1; t <= frames; ++t) {
    e.ActiveTime = t;
    if (e.Cooldown > 0) e.Cooldown--;
    if (FireGate(e, interval, 0)) fired.push_back(t);
  }
  return fired;
}

TEST_F(EnemyCombatTest, TheFireGateOpensOneScaledIntervalAfterNoticingThenOncePerInterval) {
  game.Difficulty = 1;  // NORMAL
  for (int interval : {60, 7, 0, -5}) {
    SCOPED_TRACE(interval);
    Enemy& e = ActiveEnemy(100, 100);
    const int n = ScaleInterval(interval < 1 ? 1 : interval, 0, false);
    ASSERT_GE(n, 4);
    EXPECT_EQ(FiringFrames(e, interval, 3 * n), (std::vector<int>{n, 2 * n, 3 * n}));
  }
}

TEST_F(EnemyCombatTest, TheBossGaugeShowsTheShareOfHitPointsWhileTheBossIsActiveAndAwake) {
  struct Case {
    int16_t state;
    uint8_t dormant;
    int hp, maxHp;
    bool on;
    int16_t value;
  };
  const Case cases[] = {
      {ENEMY_ACTIVE, 0, 100, 100, true, 150},
      {ENEMY_ACTIVE, 0, 50, 100, true, 75},
      {ENEMY_ACTIVE, 0, 1, 1000, true, 1},  // a sliver while it still stands
      {ENEMY_ACTIVE, 0, 0, 100, true, 0},
      {ENEMY_ACTIVE, 0, 5, 0, true, 75},  // no full value set: out of 10
      {ENEMY_ACTIVE, 1, 50, 100, false, 0},
      {ENEMY_DYING, 0, 50, 100, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp);
    Enemy& e = ActiveEnemy(100, 100);
    e.State = c.state;
    e.Dormant = c.dormant;
    e.Hp = c.hp;
    e.MaxHp = c.maxHp;
    const BossGaugeReading g = BossGaugeOf(e);
    EXPECT_EQ(g.on, c.on);
    EXPECT_EQ(g.value, c.value);
  }
}

// Gunners keep their distance from the mech on their own side but never beyond the view.
TEST_F(EnemyCombatTest, KeepingDistanceStaysInsideTheView) {
  camera.ScrollX = -1000;  // the view spans x 1000..1640
  player.X = player.LagX32 = 1500;
  EXPECT_DOUBLE_EQ(KeepDistanceX(1600, 100, 16, false), 1600);  // on the right, room enough
  EXPECT_DOUBLE_EQ(KeepDistanceX(1600, 300, 16, false), 1624);  // the view's edge less the margin
  EXPECT_DOUBLE_EQ(KeepDistanceX(1200, 300, 16, false), 1200);
}

// A heavy walker breaks the blocks its body touches, of the categories it names.
TEST_F(EnemyCombatTest, AHeavyWalkerBreaksOnlyTheBlocksItTouches) {
  Enemy& walker = ActiveEnemy(100, 100);
  SetHitCircle(walker, 0, 20, 0, 0);
  auto block = [](double x, int category) -> Enemy& {
    EnemySpawn spawn;
    spawn.type = 192 + 13;
    spawn.x = x;
    spawn.y = 100;
    Enemy* b = SpawnEnemy(spawn);
    b->State = ENEMY_ACTIVE;
    b->Category = int16_t(category);
    SetHitCircle(*b, 0, 4, 0, 0);
    SetHitCircle(*b, 1, 16, 0, 0);
    return *b;
  };
  Enemy& touching = block(130, 1);
  Enemy& farAway = block(200, 1);
  Enemy& ordinary = block(110, 0);
  SmashBreakables(walker, 1, -1);
  EXPECT_EQ(touching.State, ENEMY_DESTROYED);
  EXPECT_EQ(farAway.State, ENEMY_ACTIVE);
  EXPECT_EQ(ordinary.State, ENEMY_ACTIVE);
}

TEST_F(EnemyCombatTest, TheMechIsInFrontOnTheSideTheBodyFaces) {
  struct Case {
    double mechX;
    int16_t facing4;
    int16_t mechFacing;
    bool strict;
    bool inFront;
  };
  const Case cases[] = {
      {300, 3, FACING_RIGHT, false, true}, {300, 0, FACING_RIGHT, false, false},
      {20, 0, FACING_RIGHT, false, true},  {20, 1, FACING_RIGHT, false, false},
      {300, 3, FACING_RIGHT, true, false}, {300, 3, FACING_LEFT, true, true},
      {20, 0, FACING_RIGHT, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mechX << " facing4 " << c.facing4 << " strict " << c.strict);
    Enemy& e = ActiveEnemy(100, 100);
    e.Facing4 = c.facing4;
    player.X = c.mechX;
    player.Facing = c.mechFacing;
    EXPECT_EQ(PlayerInFront(e, c.strict), c.inFront);
  }
}

}  // namespace
