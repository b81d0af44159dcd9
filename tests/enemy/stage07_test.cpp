// The machine that guards the bridge of stage 7: its set-up, the plate over its core, its
// beam and rack by difficulty, and its death.
#include <gtest/gtest.h>

#include <cmath>

#include "bullets/shell_field.h"
#include "core/camera.h"
#include "core/world_state.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "enemy/stage07.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "parts/stage07_parts.h"
#include "player/damage.h"

namespace {

constexpr int CLASS2 = 128;
constexpr double CELL_Y = 464;  // the cell on the floor of the test field (its bottom at 480)
constexpr int BEAM = 9, ROCKET = 16;

int CountBullets(int type) {
  int n = 0;
  for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE && b.Type == type;
  return n;
}

// The machine on the open test field, the mech on the same floor in front of it.
class Stage07Test : public test::ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    game.Stage = 7;
    ResetEnemyPool();
    ResetPartPool();
    player.X = 200;
    player.Y = 448;
  }
  static Enemy& Boss(double x = 520) {
    EnemySpawn spawn;
    spawn.type = CLASS2 + 25;
    spawn.x = x;
    spawn.y = CELL_Y;
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  static void Run(Enemy& e, int frames = 1) {
    for (int i = 0; i < frames && e.State != ENEMY_FREE; ++i) UpdateEnemy(e, e.Slot);
  }
  // Runs until the machine braces for its beam; the frames it took.
  static int RunToBrace(Enemy& e) {
    int frames = 0;
    while (e.Work[STAGE07_BRACE_FLAG] == 0 && frames < 600) {
      Run(e);
      ++frames;
    }
    EXPECT_EQ(e.Work[STAGE07_BRACE_FLAG], 1) << "it never braced";
    return frames;
  }
  static EnemyPart& PartB(Enemy& e, int index) {
    EnemyPart* part = ListedPartB(e, index);
    EXPECT_NE(part, nullptr) << "list B " << index;
    return *part;
  }
};

TEST_F(Stage07Test, ItStandsOnItsCellWithItsThirteenParts) {
  Enemy& boss = Boss();
  Run(boss);
  EXPECT_EQ(boss.State, ENEMY_ACTIVE);
  EXPECT_EQ(boss.Hp, 3400);
  EXPECT_DOUBLE_EQ(boss.Y, CELL_Y + 16 - STAGE07_FOOT_DEPTH) << "its feet on the bottom of the cell";
  EXPECT_EQ(boss.PartCountA, 6);
  EXPECT_EQ(boss.PartCountB, 7);
  EXPECT_TRUE(hud.bossGaugeOn);
  // Walking up to the mech, each foot comes down on the floor at every step and never sinks
  // into it.
  for (int i : {2, 5}) {
    const EnemyPart* foot = ListedPartA(boss, i);
    ASSERT_NE(foot, nullptr);
    double lowestSole = -1e9;
    for (int frame = 0; frame < 90; ++frame) {
      Run(boss);
      lowestSole = std::max(lowestSole, foot->Y + STAGE07_FOOT_SOLE);
    }
    EXPECT_NEAR(lowestSole, CELL_Y + 16, 3) << "foot " << i;
  }
}

// Walking into the machine hurts the mech, and the machine stays: a touch that hurts must
// not blow it up as it blows up a crawler.
TEST_F(Stage07Test, TouchingTheMachineHurtsTheMechAndLeavesTheMachineStanding) {
  Enemy& boss = Boss(260);
  Run(boss, 20);
  player.X = boss.X;
  player.Y = boss.Y;
  player.Invulnerable = 0;
  game.hp = MAX_HP;
  for (int frame = 0; frame < 30; ++frame) UpdateEnemyRange(player.X, player.Y, 0, ENEMY_POOL_SIZE);
  EXPECT_EQ(boss.State, ENEMY_ACTIVE) << "the touch did not end it";
  EXPECT_EQ(boss.Hp, 3400);
  EXPECT_EQ(game.hp, MAX_HP - 40) << "one blow; the mech's immunity covers the frames after";
}

// The core is bare exactly while the plate is up: shut, the plate's circles cover all of
// it; up, they leave it clear. Both ways the machine faces.
TEST_F(Stage07Test, ThePlateCoversTheCoreUntilTheMachineBraces) {
  for (double mechX : {200.0, 900.0}) {
    SCOPED_TRACE(mechX < 520 ? "facing left" : "facing right");
    ResetEnemyPool();
    ResetPartPool();
    player.X = mechX;
    Enemy& boss = Boss();
    Run(boss, 2);
    const EnemyPart& core = PartB(boss, STAGE07_CORE);
    const EnemyPart& plate = PartB(boss, STAGE07_PLATE);
    auto covered = [&](double px, double py) {
      for (int i = 0; i < PART_HIT_CIRCLES && plate.HitRadius[i] >= 1; ++i) {
        if (std::hypot(px - PartCircleX(plate, i), py - PartCircleY(plate, i)) < plate.HitRadius[i]) return true;
      }
      return false;
    };
    auto coreCovered = [&](double fraction) {
      const double cx = PartCircleX(core, 0), cy = PartCircleY(core, 0), r = core.HitRadius[0] * fraction;
      for (int a = 0; a < 1024; a += 64) {
        if (!covered(cx + r * CosA(a), cy + r * SinA(a))) return false;
      }
      return covered(cx, cy);
    };
    EXPECT_EQ(core.HitRole, PART_HIT_NONE);
    EXPECT_TRUE(coreCovered(1.0)) << "shut, the plate covers the whole core";
    RunToBrace(boss);
    Run(boss, 16);
    EXPECT_EQ(core.HitRole, PART_HIT_TARGET);
    EXPECT_FALSE(coreCovered(0.0)) << "up, the plate leaves the core's centre clear";
    // After the beam the plate sinks back slowly: the core stays open a while, then shuts.
    int bareAfter = 0;
    while (boss.Work[STAGE07_BRACE_FLAG] == 1) Run(boss);
    while (core.HitRole == PART_HIT_TARGET && bareAfter < 200) {
      Run(boss);
      ++bareAfter;
    }
    EXPECT_GE(bareAfter, 20);
    EXPECT_LT(bareAfter, 64);
    Run(boss, 64);
    EXPECT_TRUE(coreCovered(1.0));
  }
}

TEST_F(Stage07Test, ShotsAtTheBareCoreHurtTheMachineAndOnlyThen) {
  Enemy& boss = Boss();
  Run(boss, 2);
  EnemyPart& core = PartB(boss, STAGE07_CORE);
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, PartCircleX(core, 0), PartCircleY(core, 0), 4, boss, ANSWER_HP, nullptr), NO_HIT)
      << "shut, the core is no target";
  RunToBrace(boss);
  Run(boss, 16);
  EXPECT_EQ(EnemyHitTest(HIT_BY_SHOT, PartCircleX(core, 0), PartCircleY(core, 0), 4, boss, ANSWER_HP, nullptr),
            boss.Hp);
}

// From HARD on the bare core spits fans of shots at the mech; below it only glows.
TEST_F(Stage07Test, TheBareCoreSpitsShotsFromHardOn) {
  for (int16_t difficulty : {1, 2}) {
    SCOPED_TRACE(difficulty);
    ResetEnemyPool();
    ResetPartPool();
    for (EnemyBullet& b : EnemyBulletPool) ResetEnemyBullet(b);
    game.Difficulty = difficulty;
    Enemy& boss = Boss();
    EXPECT_EQ(CountBullets(1), 0);
    RunToBrace(boss);
    EXPECT_EQ(CountBullets(1), 0) << "nothing while the plate covers it";
    Run(boss, 60);
    if (difficulty < 2) {
      EXPECT_EQ(CountBullets(1), 0);
    } else {
      EXPECT_GE(CountBullets(1), 3);
      EXPECT_EQ(CountBullets(1) % 3, 0) << "fans of three";
    }
  }
}

// The beam: one type-9 bullet bound to the gun after its charge, later on the lower rows; on
// HARD and above it sweeps after a mech that moves, below it holds its line.
TEST_F(Stage07Test, TheBeamChargesThenFiresBoundToTheGun) {
  struct Case {
    int16_t difficulty;
    int chargeFrames;
    bool sweeps;
  };
  const Case cases[] = {{0, 140 * 19 / 14 * 9 / 20, false},
                        {1, 140 * 19 / 14 * 9 / 20, false},
                        {2, 140 * 9 / 20, true},
                        {3, 140 * 9 / 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    ResetEnemyPool();
    ResetPartPool();
    for (EnemyBullet& b : EnemyBulletPool) ResetEnemyBullet(b);
    game.Difficulty = c.difficulty;
    player.X = 200;
    Enemy& boss = Boss();
    RunToBrace(boss);
    EnemyPart& gun = PartB(boss, STAGE07_GUN);
    EXPECT_GT(gun.Busy, 0) << "ordered to charge as it braced";
    int frames = 0;
    while (CountBullets(BEAM) == 0 && frames < 400) {
      Run(boss);
      ++frames;
    }
    EXPECT_EQ(frames + 1, c.chargeFrames) << "counting the frame it braced on";
    ASSERT_EQ(CountBullets(BEAM), 1);
    for (const EnemyBullet& b : EnemyBulletPool) {
      if (b.State != BULLET_FREE && b.Type == BEAM) {
        EXPECT_EQ(BoundPartOf(b), &gun);
      }
    }
    const double aimed = gun.TargetAngle;
    player.X = 40;  // the mech dashes away under the beam
    Run(boss, 20);
    EXPECT_EQ(std::fabs(gun.TargetAngle - aimed) > 1, c.sweeps);
    EXPECT_EQ(CountBullets(BEAM), 1) << "one beam a burst";
  }
}

// The rack: the first trigger only arms it; on EASY it never fires; above, a volley is eight
// salvos of three rockets, loosed only once its hatch is open.
TEST_F(Stage07Test, TheRackFiresVolleysAboveEasyOnly) {
  for (int16_t difficulty : {0, 1, 3}) {
    SCOPED_TRACE(difficulty);
    ResetEnemyPool();
    ResetPartPool();
    for (EnemyBullet& b : EnemyBulletPool) ResetEnemyBullet(b);
    game.Difficulty = difficulty;
    Enemy& boss = Boss();
    Run(boss);
    EnemyPart& rack = PartB(boss, STAGE07_RACK);
    int firstRocketAt = -1, hatchAtFirst = -1;
    const int period = ScaleInterval(320, 1, false), salvoEvery = ScaleInterval(9, 1, false);
    const int lastChance = 2 * period + 400;  // past the second trigger and a brace after it
    for (int frame = 0; frame < lastChance && firstRocketAt < 0; ++frame) {
      Run(boss);
      if (CountBullets(ROCKET) > 0) {
        firstRocketAt = frame;
        hatchAtFirst = rack.Frame;
      }
    }
    if (difficulty == 0) {
      EXPECT_EQ(firstRocketAt, -1);
      EXPECT_EQ(rack.Frame, 0) << "its hatch never opened";
      continue;
    }
    ASSERT_GE(firstRocketAt, 0);
    EXPECT_GT(firstRocketAt, period) << "the first trigger is skipped";
    EXPECT_EQ(hatchAtFirst, 3) << "the hatch is open before the first rocket";
    Run(boss, 8 * salvoEvery + 8);
    EXPECT_EQ(CountBullets(ROCKET), 24);
    EXPECT_EQ(rack.Busy, 0);
  }
}

TEST_F(Stage07Test, ShootingOutARackCellTakesTheRackButLeavesTheGun) {
  Enemy& boss = Boss();
  Run(boss, 2);
  EnemyPart& cell = PartB(boss, STAGE07_RACK_CELL);
  EXPECT_GT(cell.Hp, 0);
  DamagePart(cell, cell.Hp);
  Run(boss, 3);
  EXPECT_EQ(ListedPartB(boss, STAGE07_RACK_CELL), nullptr);
  EXPECT_EQ(ListedPartB(boss, STAGE07_RACK), nullptr);
  EXPECT_NE(ListedPartB(boss, STAGE07_GUN), nullptr);
  EXPECT_EQ(boss.State, ENEMY_ACTIVE);
}

// The rocket climbs out, slowing, then tips over and dives at the mech with its damage.
TEST_F(Stage07Test, TheRocketClimbsThenDivesAtTheMech) {
  EnemyBullet* rocket = Fire(600, 200, 832, 8, ROCKET);
  ASSERT_NE(rocket, nullptr);
  BulletFrame();
  EXPECT_EQ(rocket->Damage, 52);
  EXPECT_EQ(rocket->HitRadius[0], 3);
  const double startY = rocket->Y;
  BulletFrames(18);
  EXPECT_LT(rocket->Y, startY - 40) << "it climbed";
  BulletFrames(10);
  ASSERT_EQ(rocket->State, BULLET_ACTIVE);
  const double toMech = std::atan2(HitCircleY(0) - rocket->Y, HitCircleX(0) - rocket->X);
  EXPECT_NEAR(std::atan2(rocket->VY, rocket->VX), toMech, 0.2) << "it dives at the mech";
  EXPECT_GT(rocket->VY, 0);
}

TEST_F(Stage07Test, ItsDeathClearsTheShotsStopsTheMusicAndOpensTheWayOut) {
  const int musicVolume = settings.musicVolume;
  settings.musicVolume = 100;  // silent music is never stopped
  Enemy& boss = Boss();
  Run(boss, 5);
  soundState.MusicRestart = 11;
  boss.State = ENEMY_DESTROYED;
  Run(boss);
  EXPECT_EQ(boss.State, ENEMY_DYING);
  EXPECT_FALSE(hud.bossGaugeOn);
  EXPECT_EQ(world.BulletClearTimer, 16);
  EXPECT_EQ(soundState.MusicRestart, -1);
  settings.musicVolume = musicVolume;
  EXPECT_FALSE(world.ExitPending) << "not before its wreck is done";
  int frames = 0;
  while (boss.State == ENEMY_DYING && frames < 400) {
    game.clearCounter = 1000;
    Run(boss);
    EXPECT_LT(game.clearCounter, 1000) << "the stage clear waits for the wreck";
    ++frames;
  }
  EXPECT_EQ(boss.State, ENEMY_FREE);
  EXPECT_GE(frames, 120);
  EXPECT_TRUE(world.ExitPending);
  EXPECT_EQ(world.ExitDirection, 0) << "out to the right";
}

}  // namespace
