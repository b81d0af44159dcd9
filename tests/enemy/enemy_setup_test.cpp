/*
 * Exercises the enemy set-up helpers on soldiers made by the fixture's ActiveEnemy: hit points and
 * the score they imply, damage, the ledge probe, the hit-circle list, first facing toward the
 * mech, and the platform table behind SetCategory. Each table case spawns its own enemy, so what
 * one case changes is not read by the next.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/game_state.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_pool.h"

namespace {

using test::EnemyFixture;

class EnemySetupTest : public EnemyFixture {};

// The expected scores are 100 times the whole part of the root, never below 100. For example 2400
// has a root of about 48.99, giving 4800, and 14800 gives 12100. With the score flag off, or with
// a negative value such as the shield's -1, the Score of 7 set beforehand stays.
TEST_F(EnemySetupTest, ScoreGrowsWithTheRootOfTheHitPoints) {
  struct Case {
    int hp;
    bool withScore;
    int score;
  };
  const Case cases[] = {
      {0, true, 100},     {1, true, 100},     {32, true, 500},   {64, true, 800},     {99, true, 900},
      {100, true, 1000},  {2400, true, 4800}, {14800, true, 12100}, {64, false, 7},  {-1, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    Enemy& e = ActiveEnemy(100, 100);
    e.Score = 7;
    SetHp(e, c.hp, c.withScore);
    EXPECT_EQ(e.Hp, c.hp);
    EXPECT_EQ(e.MaxHp, c.hp);
    EXPECT_EQ(e.Score, c.score);
  }
}

// Only a hit that brings the hit points to zero destroys the enemy and adds its score. A smaller
// hit sets Flash to 128 and scores nothing, an amount of zero or below changes nothing, and a
// shield's -1 ignores damage.
TEST_F(EnemySetupTest, DamageDestroysAndScoresOnlyWhenTheHitPointsRunOut) {
  struct Case {
    int hp, amount;
    int hpAfter;
    int16_t state;
    int16_t flash;
    int scoreGained;
  };
  const Case cases[] = {
      {5, 5, 0, ENEMY_DESTROYED, 0, 300},  // its score is 100 * trunc(sqrt(9)) from the set-up below
      {5, 4, 1, ENEMY_ACTIVE, 128, 0},
      {5, 0, 5, ENEMY_ACTIVE, 0, 0},
      {5, -3, 5, ENEMY_ACTIVE, 0, 0},
      {-1, 50, -1, ENEMY_ACTIVE, 0, 0},  // a shield
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " hit for " << c.amount);
    Enemy& e = ActiveEnemy(100, 100);
    // SetHp(9) first fixes the score at 300. The next line then overwrites Hp alone, so every case
    // scores the same on destruction.
    SetHp(e, 9, true);
    e.Hp = c.hp;
    const int32_t scoreBefore = game.score;
    DamageEnemy(e, c.amount);
    EXPECT_EQ(e.Hp, c.hpAfter);
    EXPECT_EQ(e.State, c.state);
    EXPECT_EQ(e.Flash, c.flash);
    EXPECT_EQ(game.score - scoreBefore, c.scoreGained);
  }
}

// A negative last argument makes the probe copy the first value, which is also the contact
// half-width. A value of zero or more is used as given.
TEST_F(EnemySetupTest, ANegativeProbeLooksHalfABodyAhead) {
  Enemy& e = ActiveEnemy(100, 100);
  SetBoxes(e, 12, 30, 4, -1);
  EXPECT_EQ(e.LedgeProbe, 12);
  EXPECT_EQ(e.ContactHalfWidth, 12);
  EXPECT_EQ(e.TerrainDown, 4);
  SetBoxes(e, 12, 30, 4, 40);
  EXPECT_EQ(e.LedgeProbe, 40);
}

// Indices 16 and -1 change no circle while 15 is accepted, so the list runs from 0 to 15. The last
// argument becomes HitOffsetY.
TEST_F(EnemySetupTest, HitCirclesPastTheListAreIgnored) {
  Enemy& e = ActiveEnemy(100, 100);
  const Enemy before = e;
  SetHitCircle(e, 16, 9, 1, 1);
  SetHitCircle(e, -1, 9, 1, 1);
  EXPECT_EQ(0, std::memcmp(before.HitRadius, e.HitRadius, sizeof e.HitRadius));
  SetHitCircle(e, 15, 9, 2, 3);
  EXPECT_EQ(e.HitRadius[15], 9);
  EXPECT_EQ(e.HitOffsetY[15], 3);
}

// A map enemy faces the mech and is buried on the far side of its wall.
TEST_F(EnemySetupTest, FaceTargetOnceBuriesTheEnemyAwayFromTheMech) {
  struct Case {
    double mechX, mechY;
    bool vertical;
    int16_t facingX, wallEmerge, facing4, facing6;
  };
  // FacingX, Facing4 and Facing6 follow which side the mech is on in x. WallEmerge follows x for a
  // horizontal emergence and y for a vertical one: the mech below at y 300 gives +2, and above at
  // y 10 gives -2.
  const Case cases[] = {
      {300, 100, false, 1, 2, 3, 5},
      {10, 100, false, -1, -2, 0, 0},
      {10, 300, true, -1, 2, 0, 0},  // below: it leaves downward
      {300, 10, true, 1, -2, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mechX << "," << c.mechY);
    Enemy& e = ActiveEnemy(100, 100);
    e.EmergeVertical = c.vertical;
    player.X = c.mechX;
    player.Y = c.mechY;
    FaceTargetOnce(e);
    EXPECT_EQ(e.FacingX, c.facingX);
    EXPECT_EQ(e.WallEmerge, c.wallEmerge);
    EXPECT_EQ(e.Facing4, c.facing4);
    EXPECT_EQ(e.Facing6, c.facing6);
  }
}

// A platform takes a table entry and lets shots pass; with the table full the enemy is
// released and its set-up is told to stop.
TEST_F(EnemySetupTest, APlatformWithoutRoomIsReleasedAndItsSetUpStops) {
  // Table entries are handed out in order from 0. Each platform gets Hp -99, the value that lets
  // shots through.
  for (int i = 0; i < PLATFORM_TABLE_SIZE; ++i) {
    Enemy& e = ActiveEnemy(100, 100);
    ASSERT_TRUE(SetCategory(e, 2));
    EXPECT_EQ(e.PlatformEntry, i);
    EXPECT_EQ(e.Hp, -99);
  }
  EXPECT_EQ(PlatformTable.used, PLATFORM_TABLE_SIZE);
  EnemySpawn spawn;
  spawn.type = 64;
  spawn.required = true;
  Enemy* last = SpawnEnemy(spawn);
  ASSERT_NE(last, nullptr);
  const int16_t requiredBefore = world.RequiredKills;
  // With no free entry the call returns false and releases the enemy. The release counts off the
  // required kill that its spawn added.
  EXPECT_FALSE(SetCategory(*last, 2));
  EXPECT_EQ(last->State, ENEMY_FREE);
  EXPECT_EQ(world.RequiredKills, requiredBefore - 1);  // counted off like any other exit
  // Category 1 takes no table entry, so it succeeds even with the table full.
  EXPECT_TRUE(SetCategory(ActiveEnemy(100, 100), 1));
}

}  // namespace
