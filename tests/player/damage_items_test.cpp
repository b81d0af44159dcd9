/*
 * Tests damage, repair, contact knockback and item pickups for the mech, each on a field the
 * PlayerField fixture rebuilds. Damage tests call DamagePlayer, RepairPlayer, TimeOutDrain and
 * ContactPush directly, then read game.hp, player.Invulnerable and the death fields. Item tests
 * drop an item on the mech with SpawnItem and run one fixture Frame, so that UpdateItems can
 * collect it. Table-driven tests call SetUp() again for each case, so that hit points, immunity
 * and item slots left by one case cannot reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/game_state.h"
#include "core/world_state.h"
#include "player/damage.h"
#include "player/items.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/weapons.h"

namespace {

class DamageTest : public test::PlayerField {};

// After a hit the mech is immune for 32 frames; a second hit inside them is ignored.
TEST_F(DamageTest, HitsWithin32FramesAreIgnored) {
  DamagePlayer(20, false);
  EXPECT_EQ(game.hp, 180);
  EXPECT_EQ(player.Invulnerable, 32);
  // Each pass lets one frame go by and then tries another hit. The 32 frames of immunity count
  // down with Frame: hits on frames 1 to 31 are ignored, and the hit on frame 32 lands, taking 180
  // to 160.
  for (int f = 1; f <= 32; ++f) {
    Frame();
    DamagePlayer(20, false);
    EXPECT_EQ(game.hp, f < 32 ? 180 : 160) << "frame " << f;
  }
}

TEST_F(DamageTest, ContactOfOnePointDealsNothingButTheClockDrains) {
  DamagePlayer(1, false);
  DamagePlayer(0, false);
  EXPECT_EQ(game.hp, 200);
  EXPECT_EQ(player.Invulnerable, 0);
  // With the stage timer at zero the drain runs. The loop advances stageFrames by hand instead of
  // calling Frame, so only the drain is measured: 100 frames take 10 points and, unlike a hit,
  // start no immunity.
  game.stageTimer = 0;
  for (int f = 0; f < 100; ++f) {
    game.stageFrames++;
    TimeOutDrain();
  }
  EXPECT_EQ(game.hp, 190);
  EXPECT_EQ(player.Invulnerable, 0);
  EXPECT_GT(game.timeUpPulse, 0);
  EXPECT_LT(game.timeUpPulse, 64);
}

// Whatever arrives, the hit points stay within 0..200.
TEST_F(DamageTest, HitPointsStayInRange) {
  struct Case {
    int start;
    int damage;  // 0: none
    int repair;  // 0: none
    int expected;
  };
  // INT_MIN damage does not heal, and negative repair does nothing. A start of 250, above the
  // maximum, comes back as 200 after either a hit of 20 or a repair of 10.
  const Case cases[] = {
      {200, INT_MAX, 0, 0},  {200, INT_MIN, 0, 200}, {10, 5000, 0, 0},    {150, 0, 100, 200},
      {150, 0, INT_MAX, 200}, {150, 0, -50, 150},    {250, 20, 0, 200},   {250, 0, 10, 200},
  };
  for (const Case& c : cases) {
    // Restores full health, no immunity and no death, so each case's single hit or repair is
    // counted on its own.
    SetUp();
    game.hp = c.start;
    // Every case's damage is dealt with the silent flag set.
    if (c.damage != 0) DamagePlayer(c.damage, true);
    if (c.repair != 0) RepairPlayer(c.repair);
    EXPECT_EQ(game.hp, c.expected) << c.start << " " << c.damage << " " << c.repair;
  }
}

TEST_F(DamageTest, DeathStopsTheClearAndLeavesAWreckUnlessSilent) {
  for (bool silent : {false, true}) {
    SetUp();
    game.stageCleared = true;
    game.clearCounter = 50;
    DamagePlayer(INSTANT_KILL, silent);
    EXPECT_EQ(game.hp, 0);
    EXPECT_EQ(game.DeathCounter, 1);
    EXPECT_FALSE(game.stageCleared);
    EXPECT_EQ(game.clearCounter, 0);
    // For both values of silent, a death zeroes BottomExtent and cancels a stage clear that is
    // counting down. Only the silent death sets Facing to FACING_GONE; otherwise the mech keeps
    // facing right and is left as a wreck.
    EXPECT_EQ(player.BottomExtent, 0);
    EXPECT_EQ(player.Facing, silent ? FACING_GONE : FACING_RIGHT);
    // Nothing more happens to a dead mech.
    DamagePlayer(50, false);
    EXPECT_EQ(game.DeathCounter, 1);
  }
}

TEST_F(DamageTest, Stage17TurnsAFatalBlowIntoItsMachinery) {
  game.Stage = 17;
  world.StageFlag = 0;
  // On stage 17 a fatal blow that is not silent only sets StageFlag to 1 and leaves the hit points
  // at 200. The silent blow that follows does kill.
  DamagePlayer(INSTANT_KILL, false);
  EXPECT_EQ(world.StageFlag, 1);
  EXPECT_EQ(game.hp, 200);
  DamagePlayer(INSTANT_KILL, true);
  EXPECT_EQ(game.hp, 0);
}

TEST_F(DamageTest, ContactPushesTheMech) {
  struct Case {
    double strength;
    int16_t direction;
    double motion;
    bool noPushBack;
    int damage;
    double carried;
    double speed, pushX;
    int16_t angle;
  };
  const Case cases[] = {
      {2, 0, 0, false, 0, 0, 2, 0, 0},          // pushed right by an enemy on the left
      {2, 512, 4, true, 0, 0, 4, 0, 512},       // an enemy that takes no push back drives harder
      {2, 512, 1, true, 10, 0, 3, 0, 512},      // a damaging contact pushes half again as hard
      {0, 512, 4, true, 10, 0, 0, 0, 100},      // a non-pushing enemy stops a knockback
      {2, 0, 0, false, 0, 1.5, 2, 1.5, 0},      // carried along
      {2, 0, 0, false, 0, -1.5, 2, 0, 0},       // not pulled back into the enemy
  };
  for (const Case& c : cases) {
    // The old knockback is set again for each case, so a case that leaves the angle alone shows
    // 100. In the fourth case, zero strength against an enemy that takes no push back gives speed
    // 0 and keeps angle 100.
    player.KnockAngle = 100;
    player.KnockSpeed = 7;
    ContactPush(c.strength, c.direction, c.motion, c.noPushBack, c.damage, c.carried);
    EXPECT_EQ(player.KnockSpeed, c.speed) << c.strength << " " << c.direction;
    EXPECT_EQ(player.PushX, c.pushX) << c.carried;
    EXPECT_EQ(player.KnockAngle, c.angle);
  }
}

class ItemsTest : public test::PlayerField {
 protected:
  // Drops an item on the mech and lets one frame pass; true when it was taken.
  bool Touch(int16_t type) {
    int slot = SpawnItem(type, player.X, player.Y, 0);
    EXPECT_GE(slot, 0);
    Frame();
    // A State of 0 means the pickup freed the item's slot.
    return items[slot].State == 0;
  }
};

TEST_F(ItemsTest, WeaponPickUps) {
  struct Case {
    const char* name;
    int ammo, level;  // of the rifle before; ammo -1 = not owned
    int16_t type;
    bool taken;
    int ammoAfter, levelAfter;
    bool becomesCurrent, bannerNew;
  };
  // A weapon picked up new starts with half its maximum ammunition. In this table, adding 8 to the
  // item type gives level 1 and adding 16 gives level 2. A rifle with 600 rounds turns away any
  // pickup that does not raise its level.
  const int half = MAX_AMMO[WEAPON_RIFLE] / 2;
  const Case cases[] = {
      {"new weapon", -1, 0, WEAPON_RIFLE, true, half, 0, true, true},
      {"new weapon at LEVEL3", -1, 0, 16 + WEAPON_RIFLE, true, half, 2, true, false},
      {"ammunition", 100, 0, WEAPON_RIFLE, true, 100 + half, 0, false, false},
      {"ammunition up to the maximum", 500, 1, WEAPON_RIFLE, true, 600, 1, false, false},
      {"full and same level stays", 600, 1, 8 + WEAPON_RIFLE, false, 600, 1, false, false},
      {"full and lower level stays", 600, 1, WEAPON_RIFLE, false, 600, 1, false, false},
      {"full but an upgrade", 600, 0, 8 + WEAPON_RIFLE, true, 600, 1, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // An ammo value of -1 marks the rifle as not owned.
    game.weapons.ammo[WEAPON_RIFLE] = int16_t(c.ammo);
    game.weapons.level[WEAPON_RIFLE] = int16_t(c.level);
    bool taken = Touch(c.type);
    EXPECT_EQ(taken, c.taken) << c.name;
    EXPECT_EQ(game.weapons.ammo[WEAPON_RIFLE], c.ammoAfter) << c.name;
    EXPECT_EQ(game.weapons.level[WEAPON_RIFLE], c.levelAfter) << c.name;
    EXPECT_EQ(game.weapons.current == WEAPON_RIFLE, c.becomesCurrent) << c.name;
    // The banner and the switch animation are checked only when the pickup makes the rifle
    // current. The "new" banner is expected only for a plain new pickup, not for one that arrives
    // at level 2.
    if (c.becomesCurrent) {
      EXPECT_EQ(game.weaponBanner, WEAPON_BANNER_FRAMES) << c.name;
      EXPECT_EQ(game.weaponBannerNew, c.bannerNew) << c.name;
      EXPECT_EQ(weaponState.SwitchState, SWITCH_LOWERING) << c.name;
    }
  }
}

TEST_F(ItemsTest, RepairsUpToTheMaximum) {
  game.hp = 200;
  EXPECT_FALSE(Touch(ITEM_REPAIR_SMALL));  // stays on the field
  // Removes the repair item left behind at full health. Otherwise it would lie at the mech's feet
  // and be collected on a later frame, which would upset the hit-point sums below.
  ResetItems();
  game.hp = 120;
  EXPECT_TRUE(Touch(ITEM_REPAIR_SMALL));
  // A small repair adds 50 (120 to 170). A large one stops at 200, and the other kind adds 25 (100
  // to 125).
  EXPECT_EQ(game.hp, 170);
  EXPECT_TRUE(Touch(ITEM_REPAIR_LARGE));
  EXPECT_EQ(game.hp, 200);
  game.hp = 100;
  EXPECT_TRUE(Touch(ITEM_REPAIR_OTHER));
  EXPECT_EQ(game.hp, 125);
}

TEST_F(ItemsTest, ItemsOutOfReachStayAndBob) {
  int slot = SpawnItem(ITEM_REPAIR_SMALL, player.X + 200, player.Y, 0);
  // The hit points are set low so that the item would be taken if it were in reach.
  game.hp = 100;
  double lowest = 1e9, highest = -1e9;
  for (int f = 0; f < 64; ++f) {
    Frame();
    lowest = std::min(lowest, items[slot].Y);
    highest = std::max(highest, items[slot].Y);
  }
  EXPECT_EQ(items[slot].State, 2);
  EXPECT_NEAR(highest - lowest, 6, 0.1);
}

TEST_F(ItemsTest, AFullPoolSpawnsNothing) {
  // Slots fill in order from 0, and once all are taken SpawnItem returns -1.
  for (int i = 0; i < ITEM_SLOTS; ++i) EXPECT_EQ(SpawnItem(ITEM_REPAIR_SMALL, 0, 0, 0), i);
  EXPECT_EQ(SpawnItem(ITEM_REPAIR_SMALL, 0, 0, 0), -1);
}

// Items of a retired wave vanish once they are off screen.
TEST_F(ItemsTest, RetiredWavesTakeTheirItems) {
  int near = SpawnItem(ITEM_REPAIR_SMALL, player.X + 100, player.Y, 1);
  int far = SpawnItem(ITEM_REPAIR_SMALL, player.X + 2000, player.Y, 1);
  int later = SpawnItem(ITEM_REPAIR_SMALL, player.X + 2000, player.Y, 3);
  game.hp = 100;
  // The last SpawnItem argument is the wave. Retiring level 2 removes only the off-screen item of
  // wave 1: the nearby wave-1 item and the wave-3 item both stay.
  world.RetireLevel = 2;
  Frame();
  EXPECT_NE(items[near].State, 0);
  EXPECT_EQ(items[far].State, 0);
  EXPECT_NE(items[later].State, 0);
}

}  // namespace
