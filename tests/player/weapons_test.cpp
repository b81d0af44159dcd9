#include <gtest/gtest.h>

#include <vector>

#include "base/game_state.h"
#include "player/arsenal.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/player_shot.h"
#include "player/weapons.h"

namespace {

constexpr int KEY_1 = 2;  // SELECT HANDGUN; keys 2..8 select the others
constexpr int KEY_E = 18;  // NEXT WEAPON

class WeaponsTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    PointAt(600, 200);
    Frames(2);
  }
  // Frames (counted from 1) on which the held trigger fired a shot.
  std::vector<int> FireFrames(int frames) {
    std::vector<int> fired;
    Fire(true);
    for (int f = 1; f <= frames; ++f) {
      Frame();
      if (weaponState.Recoil == 6) fired.push_back(f);
    }
    Fire(false);
    return fired;
  }
  int CountShots(int type) {
    int n = 0;
    for (const PlayerShot& s : playerShots) n += s.State != SHOT_FREE && s.Type == type;
    return n;
  }
};

struct Cadence {
  int weapon, level;
  int cooldown;      // frames from the last shot of a burst to the next
  int burst, gap;    // shots per burst and frames between them
  int shotType;
  int shotsPerPull;  // projectiles per shot
};

const Cadence CADENCES[] = {
    {WEAPON_HANDGUN, 0, 16, 1, 0, SHOT_HANDGUN, 1},   {WEAPON_HANDGUN, 1, 13, 1, 0, SHOT_HANDGUN, 1},
    {WEAPON_HANDGUN, 2, 10, 1, 0, SHOT_HANDGUN, 1},   {WEAPON_RIFLE, 0, 36, 12, 4, SHOT_RIFLE, 1},
    {WEAPON_RIFLE, 1, 28, 12, 4, SHOT_RIFLE, 1},      {WEAPON_RIFLE, 2, 20, 12, 4, SHOT_RIFLE, 1},
    {WEAPON_SHOTGUN, 0, 28, 1, 0, SHOT_PELLET, 6},    {WEAPON_SHOTGUN, 1, 24, 1, 0, SHOT_PELLET, 8},
    {WEAPON_SHOTGUN, 2, 20, 1, 0, SHOT_PELLET, 10},   {WEAPON_GRENADE, 0, 44, 1, 0, SHOT_GRENADE, 1},
    {WEAPON_GRENADE, 1, 38, 1, 0, SHOT_GRENADE, 1},   {WEAPON_GRENADE, 2, 32, 1, 0, SHOT_GRENADE, 1},
    {WEAPON_ROCKET, 0, 40, 1, 0, SHOT_ROCKET, 1},     {WEAPON_ROCKET, 1, 36, 1, 0, SHOT_ROCKET, 1},
    {WEAPON_ROCKET, 2, 32, 1, 0, SHOT_ROCKET, 1},     {WEAPON_MISSILE, 0, 100, 8, 8, SHOT_MISSILE, 1},
    {WEAPON_MISSILE, 1, 80, 8, 8, SHOT_MISSILE, 1},   {WEAPON_MISSILE, 2, 60, 8, 8, SHOT_MISSILE, 1},
    {WEAPON_LIGHTNING, 0, 128, 1, 0, SHOT_LIGHTNING, 1}, {WEAPON_LIGHTNING, 1, 114, 1, 0, SHOT_LIGHTNING, 1},
    {WEAPON_LIGHTNING, 2, 100, 1, 0, SHOT_LIGHTNING, 1}, {WEAPON_RAILGUN, 0, 64, 1, 0, SHOT_RAIL, 1},
    {WEAPON_RAILGUN, 1, 56, 1, 0, SHOT_RAIL, 1},      {WEAPON_RAILGUN, 2, 48, 1, 0, SHOT_RAIL, 1},
};

// Every firearm at every level: when it fires while the trigger is held, what it creates,
// and what it spends.
TEST_F(WeaponsTest, EveryFirearmKeepsItsCadenceAmmunitionAndLevel) {
  for (const Cadence& c : CADENCES) {
    SetUp();
    Arm(c.weapon, c.level);
    std::vector<int> expected;
    for (int t = 1, shot = 0; t <= 320; ++shot) {
      expected.push_back(t);
      t += (shot + 1) % c.burst == 0 ? c.cooldown : c.gap;
    }
    Fire(true);
    Frame();
    std::string name = std::string(WEAPON_NAMES[c.weapon]) + " level " + std::to_string(c.level + 1);
    EXPECT_EQ(CountShots(c.shotType), c.shotsPerPull) << name;
    for (const PlayerShot& s : playerShots) {
      if (s.State == SHOT_FREE || s.Type != c.shotType) continue;
      EXPECT_EQ(s.Level, c.level + 1) << name;
    }
    std::vector<int> fired = FireFrames(319);
    fired.insert(fired.begin(), 0);
    for (int& f : fired) f += 1;
    EXPECT_EQ(fired, expected) << name;
    int spent = c.weapon == WEAPON_HANDGUN ? 0 : int(fired.size());
    EXPECT_EQ(game.weapons.ammo[c.weapon], MAX_AMMO[c.weapon] - spent) << name;
  }
}

TEST_F(WeaponsTest, EmptyFirearmFallsBackToTheHandgun) {
  struct Case {
    int weapon;
    int framesBeforeSwitch;  // the lightning gun waits for its beam to die
  };
  for (Case c : {Case{WEAPON_RIFLE, 1}, Case{WEAPON_LIGHTNING, 64}}) {
    SetUp();
    Arm(c.weapon, 0);
    game.weapons.ammo[c.weapon] = 1;
    Fire(true);
    Frame();
    Fire(false);
    ASSERT_EQ(game.weapons.ammo[c.weapon], 0);
    int frames = 0;
    while (game.weapons.current == c.weapon && frames < 200) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(game.weapons.current, WEAPON_HANDGUN) << WEAPON_NAMES[c.weapon];
    EXPECT_EQ(frames, c.framesBeforeSwitch) << WEAPON_NAMES[c.weapon];
    EXPECT_EQ(weaponState.SwitchState, SWITCH_LOWERING);
  }
}

// A change lowers the old arm for 24 frames and raises the new one for 8; the trigger then
// stays locked for 32 more frames.
TEST_F(WeaponsTest, SwitchingLowersThenRaisesTheArm) {
  GiveWeapon(WEAPON_RIFLE, 0);
  Key(KEY_1 + WEAPON_RIFLE, true);
  Frame();
  Key(KEY_1 + WEAPON_RIFLE, false);
  EXPECT_EQ(game.weapons.current, WEAPON_RIFLE);
  EXPECT_EQ(weaponState.PreviousCode, WeaponCode(WEAPON_HANDGUN, 0));
  std::vector<int> states;
  Fire(true);
  int firstShot = -1;
  for (int f = 1; f <= 70; ++f) {
    Frame();
    states.push_back(weaponState.SwitchState);
    if (firstShot < 0 && weaponState.Recoil == 6) firstShot = f;
  }
  for (int f = 1; f <= 40; ++f) {
    int expected = f < 24 ? SWITCH_LOWERING : f < 32 ? SWITCH_RAISING : SWITCH_READY;
    EXPECT_EQ(states[f - 1], expected) << "frame " << f;
  }
  EXPECT_EQ(firstShot, 63);
}

TEST_F(WeaponsTest, WheelAndKeysSkipFirearmsWithoutAmmunition) {
  GiveWeapon(WEAPON_SHOTGUN, 0);
  GiveWeapon(WEAPON_RAILGUN, 0);
  game.weapons.ammo[WEAPON_RIFLE] = 0;  // owned but empty
  struct Step {
    int wheel;
    bool next;
    int expected;
  };
  const Step steps[] = {{0, true, WEAPON_SHOTGUN}, {0, true, WEAPON_RAILGUN}, {0, true, WEAPON_HANDGUN},
                        {1, false, WEAPON_RAILGUN}, {1, false, WEAPON_SHOTGUN}, {-1, false, WEAPON_RAILGUN}};
  for (const Step& s : steps) {
    In().wheel = s.wheel;
    Key(KEY_E, s.next);
    Frame();
    In().wheel = 0;
    Key(KEY_E, false);
    Frame();
    EXPECT_EQ(game.weapons.current, s.expected);
  }
  // A select key of an empty firearm does nothing.
  Key(KEY_1 + WEAPON_RIFLE, true);
  Frame();
  EXPECT_EQ(game.weapons.current, WEAPON_RAILGUN);
}

// With no firearm holding ammunition (even the handgun, as a damaged save may have it) the
// search gives up after a full round instead of spinning forever.
TEST_F(WeaponsTest, CyclingWithNoAmmunitionAnywhereStops) {
  for (int w = 0; w < WEAPON_COUNT; ++w) game.weapons.ammo[w] = -1;
  game.weapons.ammo[WEAPON_HANDGUN] = 0;
  Key(KEY_E, true);
  Frame();
  EXPECT_EQ(game.weapons.current, WEAPON_HANDGUN);
  EXPECT_EQ(weaponState.SwitchState, SWITCH_READY);
}

// The press that confirmed RESUME in the pause menu does not fire until it is let go.
TEST_F(WeaponsTest, ResumeGuardIgnoresTheConfirmingPress) {
  game.resumeGuard = true;
  Fire(true);
  Frames(20);
  EXPECT_EQ(weaponState.Recoil, 0);
  Fire(false);
  Frame();
  EXPECT_FALSE(game.resumeGuard);
  std::vector<int> fired = FireFrames(1);
  EXPECT_EQ(fired, std::vector<int>{1});
}

// No shot leaves the gun while the blade is out, and the gun needs 32 frames to come back.
TEST_F(WeaponsTest, BladeSwingHoldsTheGun) {
  Blade(true);
  Frame();
  Blade(false);
  EXPECT_EQ(weaponState.BladeTimer, 23);
  Fire(true);
  int firstShot = -1;
  for (int f = 1; f <= 80 && firstShot < 0; ++f) {
    Frame();
    if (weaponState.Recoil == 6) firstShot = f;
  }
  EXPECT_EQ(firstShot, 23 + 32);
}

// A shotgun blast needs a block of ten free slots; without one nothing is fired or spent.
TEST_F(WeaponsTest, ShotgunWithoutAFreeBlockDoesNotFire) {
  Arm(WEAPON_SHOTGUN, 2);
  for (int s = 5; s < 50; s += 10) SpawnPlayerShot(s, SHOT_HANDGUN, 1, 0, 0, 0, -1, 0, true);
  Fire(true);
  Frame();
  EXPECT_EQ(game.weapons.ammo[WEAPON_SHOTGUN], MAX_AMMO[WEAPON_SHOTGUN]);
  int pellets = 0;
  for (const PlayerShot& s : playerShots) pellets += s.State != SHOT_FREE && s.Type == SHOT_PELLET;
  EXPECT_EQ(pellets, 0);
}

}  // namespace
