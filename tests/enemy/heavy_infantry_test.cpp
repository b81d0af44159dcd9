// The heavy gunner and the grenadier: how they stand, the rotary gun's spin-up and burst,
// and the grenade that comes down on the mech.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy/infantry_fixture.h"

namespace {

constexpr int HEAVY_GUNNER = 3, GRENADIER = 8;

class HeavyInfantryTest : public test::InfantryField {};

TEST_F(HeavyInfantryTest, SetUpStandsOnTheCellFloorWithItsFeetAndWeapon) {
  struct Case {
    int type, hp, score, foot, jet, weapon;
    double pushBack;
  };
  for (const Case c : {Case{HEAVY_GUNNER, 480, 2100, 4, 22, 5, 0.25}, Case{GRENADIER, 640, 2500, 0, -1, 13, 0.5}}) {
    SCOPED_TRACE(c.type);
    ResetField();
    Enemy& e = Spawn(c.type, 100);
    Run(e, 1);
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    EXPECT_DOUBLE_EQ(e.Y + e.TerrainDown, test::CELL_FLOOR_Y) << "the feet rest on the bottom of the cell";
    EXPECT_EQ(e.Hp, c.hp);
    EXPECT_EQ(e.Score, c.score);
    EXPECT_DOUBLE_EQ(e.PushBack, c.pushBack);
    const EnemyPart* far = ListedPartA(e, 0);
    const EnemyPart* jet = ListedPartA(e, 1);
    const EnemyPart* near = ListedPartB(e, 0);
    const EnemyPart* weapon = ListedPartB(e, 1);
    ASSERT_TRUE(far && near && weapon);
    EXPECT_EQ(far->Type, c.foot);
    EXPECT_EQ(near->Type, c.foot);
    EXPECT_EQ(jet != nullptr ? jet->Type : -1, c.jet);
    EXPECT_EQ(weapon->Type, c.weapon);
  }
}

// The barrels spin up (the sight pictures turn faster and faster) before the first round
// leaves; then a burst of heavy rounds, then a spin-down before the gun rests.
TEST_F(HeavyInfantryTest, TheRotaryGunSpinsUpBeforeItsBurst) {
  Enemy& e = Spawn(HEAVY_GUNNER, 300);
  e.Anchored = 1;
  Run(e, 1);
  const EnemyPart* gun = ListedPartB(e, 1);
  ASSERT_NE(gun, nullptr);
  ASSERT_TRUE(RunUntilBusy(e, gun, 400));
  int windUp = 0;
  std::set<int> windUpPictures;
  for (; BulletsOut() == 0 && windUp < 200; ++windUp) {
    windUpPictures.insert(gun->Frame);
    Frame(e);
  }
  EXPECT_GE(windUp, 40) << "a player sees the barrels spin before the first round";
  EXPECT_EQ(windUpPictures, (std::set<int>{4, 5, 6, 7}));
  BulletLog log;
  int rest = 0;
  for (; gun->Busy != 0 && rest < 200; ++rest) {
    log.Look();
    Frame(e);
  }
  log.Look();
  EXPECT_EQ(log.serials.size(), 6u);
  EXPECT_EQ(log.types, (std::set<int>{3}));
  EXPECT_EQ(gun->Frame, 0) << "back at rest";
}

TEST_F(HeavyInfantryTest, TheRotaryGunHoldsFireBehindAWall) {
  test::BuildTestMap(test::FlatHall(12));
  Enemy& e = Spawn(HEAVY_GUNNER, 300);
  e.Anchored = 1;
  Run(e, 400);
  EXPECT_EQ(BulletsOut(), 0);
}

// The grenadier stops to fire; its grenade comes down on the mech and bursts there, on the
// easiest and the hardest setting alike.
TEST_F(HeavyInfantryTest, TheGrenadeComesDownOnTheMech) {
  for (const int difficulty : {0, 3}) {
    SCOPED_TRACE(difficulty);
    ResetField();
    game.Difficulty = int16_t(difficulty);
    Enemy& e = Spawn(GRENADIER, 200);
    Run(e, 1);
    const EnemyPart* mortar = ListedPartB(e, 1);
    ASSERT_NE(mortar, nullptr);
    ASSERT_TRUE(RunUntilBusy(e, mortar, 600));
    const double standsAt = e.X;
    while (mortar->Busy != 0) {
      Frame(e);
      EXPECT_DOUBLE_EQ(e.X, standsAt) << "it stands still while it fires";
    }
    const PlayerShot* blast = nullptr;
    for (int i = 0; i < 300 && blast == nullptr; ++i) {
      Frame(e);
      for (const PlayerShot& s : playerShots) {
        if (s.State != SHOT_FREE && s.Type == SHOT_BLAST) blast = &s;
      }
    }
    ASSERT_NE(blast, nullptr) << "the grenade burst";
    EXPECT_NEAR(blast->X, player.X, 40) << "on the mech";
  }
}

}  // namespace
