#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "player/player.h"
#include "player/player_fixture.h"
#include "player/player_shot.h"
#include "player/weapons.h"

namespace {

class ShotsTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    PointAt(600, 200);
    Frames(2);
  }
  void FillSlots(int first, int last) {
    for (int s = first; s <= last; ++s) SpawnPlayerShot(s, SHOT_BLAST, 0, -5000, -5000, 0, -1, 0.1, true);
  }
};

// Slots outside the pool create nothing and write nowhere.
TEST_F(ShotsTest, SpawningOutsideThePoolDoesNothing) {
  PlayerShot before[PLAYER_SHOT_SLOTS];
  std::memcpy(before, playerShots, sizeof before);
  for (int slot : {-1, PLAYER_SHOT_SLOTS, 1000}) {
    EXPECT_EQ(SpawnPlayerShot(slot, SHOT_RIFLE, 1, 0, 0, 0, -1, 0, true), -1) << slot;
  }
  EXPECT_EQ(std::memcmp(before, playerShots, sizeof before), 0);
  EXPECT_EQ(FirstFreeShotSlot(BLAST_FIRST, BLAST_FIRST - 1), -1);
}

TEST_F(ShotsTest, BlastsTakeTheFirstFreeSlotAndReuseTheLastWhenFull) {
  EXPECT_EQ(SpawnBlast(SHOT_BLAST, 100, 100, 0, 1.0), BLAST_FIRST);
  EXPECT_EQ(SpawnBlast(SHOT_BLAST, 100, 100, 0, 1.0), BLAST_FIRST + 1);
  FillSlots(BLAST_FIRST, BLAST_LAST);
  EXPECT_EQ(SpawnBlast(SHOT_BLAST_ALT, 100, 100, 0, 1.0), BLAST_LAST);
  EXPECT_EQ(playerShots[BLAST_LAST].Type, SHOT_BLAST_ALT);
}

// The barrel test ends shots fired into a wall, never the explosions and fire of enemies.
TEST_F(ShotsTest, BarrelInAWallEndsGunShotsOnly) {
  weaponState.MuzzleClear = false;
  int blast = SpawnBlast(SHOT_BLAST, player.X + 300, player.Y, 0, 1.0);
  int fire = SpawnBlast(SHOT_FIRE, player.X + 200, player.Y - 100, 0, 1.0);
  FireFromMuzzle(0, SHOT_RIFLE, 1, 34, 6, 0);
  UpdatePlayerShots(0, PLAYER_SHOT_SLOTS - 1);
  EXPECT_EQ(playerShots[0].State, SHOT_ENDING);
  EXPECT_EQ(playerShots[blast].State, SHOT_FLYING);
  EXPECT_EQ(playerShots[fire].State, SHOT_FLYING);
}

// Explosions set off by enemies hurt the mech; the blasts of its own grenades do not.
TEST_F(ShotsTest, OnlyEnemyExplosionsHurtThePlayer) {
  struct Case {
    int type;
    bool hurts;
  };
  for (Case c : {Case{SHOT_BLAST, true}, Case{SHOT_BLAST_ALT, true}, Case{SHOT_LOBBED_BLAST, false}}) {
    SetUp();
    if (c.type == SHOT_LOBBED_BLAST) {
      SpawnPlayerShot(80, SHOT_LOBBED_BLAST, 1, player.X, player.Y, 0, -1, 0, true);
    } else {
      SpawnBlast(c.type, player.X, player.Y, 0, 1.0);
    }
    Frames(4);
    EXPECT_EQ(game.hp < 200, c.hurts) << c.type;
  }
}

// A blast deals its damage on every other frame, fading over 32 frames, then frees itself.
TEST_F(ShotsTest, BlastDamageFadesAndItEnds) {
  int slot = SpawnBlast(SHOT_BLAST, player.X + 400, player.Y, 0, 1.0);
  std::vector<int> damage;
  for (int i = 0; i < 40 && playerShots[slot].State != SHOT_FREE; ++i) {
    UpdatePlayerShots(slot, slot);
    if (playerShots[slot].State != SHOT_FREE) damage.push_back(playerShots[slot].Damage);
  }
  ASSERT_EQ(damage.size(), 32u);
  for (int t = 1; t <= 32; ++t) {
    int expected = (t - 1) % 2 == 1 ? 80 * (33 - t) / 32 : 0;
    EXPECT_EQ(damage[t - 1], expected) << "frame " << t;
  }
  EXPECT_EQ(playerShots[slot].State, SHOT_FREE);
  // The rings: the inner ones deal the full damage, the outer ones less.
  SpawnBlast(SHOT_BLAST, 0, 0, 0, 1.0);
  UpdatePlayerShots(BLAST_FIRST, BLAST_FIRST);
  EXPECT_EQ(playerShots[BLAST_FIRST].Points[0].Radius, 8);
  EXPECT_EQ(playerShots[BLAST_FIRST].Points[7].Radius, 64);
  EXPECT_EQ(playerShots[BLAST_FIRST].Points[7].Factor, 0.125);
}

// Bullets fly through terrain; fire spat by enemies burns 96 pixels, then stops on it.
TEST_F(ShotsTest, OnlyFireIsStoppedByTerrain) {
  // The wall at the right end of the floor is 300 pixels from the mech.
  int bullet = SpawnPlayerShot(0, SHOT_RIFLE, 1, player.X, player.Y, 0, -1, 0, true);
  int fire = SpawnBlast(SHOT_FIRE, player.X + 150, player.Y - 40, 0, 1.0);
  bool bulletEnded = false;
  double fireEndX = 0;
  for (int i = 0; i < 80; ++i) {
    UpdatePlayerShots(0, PLAYER_SHOT_SLOTS - 1);
    if (playerShots[bullet].State == SHOT_ENDING && playerShots[bullet].X < 19 * 32) bulletEnded = true;
    if (playerShots[fire].State == SHOT_ENDING && fireEndX == 0) fireEndX = playerShots[fire].X;
  }
  EXPECT_FALSE(bulletEnded);
  EXPECT_GT(fireEndX, 19 * 32);
  EXPECT_LT(fireEndX, 19 * 32 + 8);
}

TEST_F(ShotsTest, FireNearItsStartPassesOverTerrain) {
  // Spat from inside the wall, it burns through before its reach is used up.
  int fire = SpawnBlast(SHOT_FIRE, 19 * 32 + 4, player.Y - 40, 0, 1.0);
  for (int i = 0; i < 10; ++i) UpdatePlayerShots(fire, fire);
  EXPECT_EQ(playerShots[fire].State, SHOT_FLYING);
}

// A grenade that leaves the screen far enough bursts there, quietly, 24 slots on.
TEST_F(ShotsTest, GrenadeLeavingTheScreenBursts) {
  int slot = SpawnPlayerShot(50, SHOT_GRENADE, 2, player.X, player.Y, 0, -1, 0, true);
  int frames = 0;
  while (playerShots[slot + LOBBED_BLAST_OFFSET].State == SHOT_FREE && frames < 200) {
    UpdatePlayerShots(0, 96);
    ++frames;
  }
  const PlayerShot& blast = playerShots[slot + LOBBED_BLAST_OFFSET];
  ASSERT_EQ(blast.Type, SHOT_LOBBED_BLAST);
  EXPECT_EQ(blast.Level, 2);
  EXPECT_TRUE(playerShots[slot].Quiet);
  EXPECT_EQ(playerShots[slot].State, SHOT_FADING);
  UpdatePlayerShots(0, 96);
  EXPECT_NEAR(blast.Points[7].Radius, (0.8 + 0.2 * 2) * 100 * 64 / 100, 1);
}

// The railgun leaves a trail in the first free slot of 48..95; with none free, none.
TEST_F(ShotsTest, RailTrailNeedsAFreeSlot) {
  FillSlots(TRAIL_FIRST, TRAIL_LAST - 1);
  int rail = SpawnPlayerShot(0, SHOT_RAIL, 3, player.X, player.Y, 0, -1, 0, true);
  UpdatePlayerShots(0, 0);
  EXPECT_EQ(playerShots[TRAIL_LAST].Type, SHOT_RAIL_TRAIL);
  EXPECT_EQ(playerShots[TRAIL_LAST].Parent, rail);
  double firstTrailX = playerShots[TRAIL_LAST].X;
  UpdatePlayerShots(0, 0);
  for (int s = TRAIL_FIRST; s < TRAIL_LAST; ++s) EXPECT_EQ(playerShots[s].Type, SHOT_BLAST) << s;
  EXPECT_EQ(playerShots[TRAIL_LAST].X, firstTrailX);
  // The slug lengthens over its first two frames.
  EXPECT_EQ(playerShots[rail].Points[4].Radius, 6);
  EXPECT_EQ(playerShots[rail].Points[7].Along, -84);
  EXPECT_EQ(playerShots[rail].Damage, 90 * 3 + 972);
}

TEST_F(ShotsTest, LightningBeamStopsAtTheWall) {
  Arm(WEAPON_LIGHTNING, 1);
  Fire(true);
  Frames(40);
  const PlayerShot* beam = nullptr;
  for (const PlayerShot& s : playerShots) {
    if (s.State == SHOT_FLYING && s.Type == SHOT_LIGHTNING) beam = &s;
  }
  ASSERT_NE(beam, nullptr);
  EXPECT_NEAR(beam->BeamEndX, 19 * 32, 16);
  EXPECT_EQ(beam->BeamWidth, 4 * 2 + 12);
  EXPECT_GE(beam->Damage, 2);
  int carriers = 0;
  for (const PlayerShot& s : playerShots) carriers += s.State != SHOT_FREE && s.Type == SHOT_BEAM_CARRIER;
  EXPECT_GT(carriers, 0);
  // The beam dies with the charge, about 64 frames after it was fired.
  Fire(false);
  Frames(40);
  for (const PlayerShot& s : playerShots) EXPECT_FALSE(s.State != SHOT_FREE && s.Type == SHOT_LIGHTNING);
}

// Missiles of a burst take the fan patterns in turn, and hunt a target they are offered.
TEST_F(ShotsTest, MissilesFanOutThenHuntTheirTarget) {
  Arm(WEAPON_MISSILE, 0);
  Fire(true);
  std::vector<int> patterns;
  for (int f = 0; f < 60; ++f) {
    Frame();
    for (const PlayerShot& s : playerShots) {
      if (s.State == SHOT_FLYING && s.Type == SHOT_MISSILE && s.Age == 1) patterns.push_back(s.Pattern);
    }
  }
  Fire(false);
  EXPECT_EQ(patterns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
  // A missile offered a target below it turns toward it once it has come round.
  int slot = SpawnPlayerShot(40, SHOT_MISSILE, 1, 100, 100, 0, -1, 0, true);
  double targetX = 400, targetY = 300;
  double nearest = 1e9;
  for (int i = 0; i < 120 && playerShots[slot].State != SHOT_FREE; ++i) {
    OfferHomingTarget(slot, targetX, targetY);
    OfferHomingTarget(slot, 5000, 5000);  // a farther offer does not displace the nearer one
    UpdatePlayerShots(slot, slot);
    nearest = std::min(nearest, Distance(playerShots[slot].X, playerShots[slot].Y, targetX, targetY));
  }
  EXPECT_LT(nearest, 16);
}

// The blade strikes with all its circles on one frame of the sweep: the seventh.
TEST_F(ShotsTest, BladeStrikesOnExactlyOneFrame) {
  for (int facing : {FACING_RIGHT, FACING_LEFT}) {
    SetUp();
    if (facing == FACING_LEFT) {
      PointAt(40, 200);
      Frames(20);
      ASSERT_EQ(player.Facing, FACING_LEFT);
    }
    Blade(true);
    Frame();
    Blade(false);
    std::vector<int> strikes;
    int frames = 0;
    for (int f = 1; f <= 40 && playerShots[BLADE_SLOT].State != SHOT_FREE; ++f) {
      Frame();
      frames = f;
      const PlayerShot& b = playerShots[BLADE_SLOT];
      if (b.State != SHOT_FREE && b.HitsEnemies) {
        strikes.push_back(f);
        EXPECT_EQ(b.Damage, 576);
        EXPECT_EQ(b.DrawAngle, facing == FACING_RIGHT ? 64 : 448);
        EXPECT_EQ(b.Points[7].Radius, 30);
        EXPECT_EQ(b.Points[0].Side > 0, facing == FACING_LEFT);
      }
    }
    EXPECT_EQ(strikes, std::vector<int>{7}) << facing;
    EXPECT_EQ(weaponState.BladeState, -1);
    EXPECT_EQ(weaponState.AimLock, 0);
    EXPECT_GT(frames, 8);
  }
}

TEST_F(ShotsTest, DeadPlayerIsNeverHitByShots) {
  int slot = SpawnBlast(SHOT_BLAST, player.X, player.Y, 0, 1.0);
  UpdatePlayerShots(slot, slot);
  EXPECT_GE(ShotHitsPlayerCircle(player.X, player.Y, 10, slot), 0);
  game.DeathCounter = 1;
  EXPECT_EQ(ShotHitsPlayerCircle(player.X, player.Y, 10, slot), -1);
}

}  // namespace
