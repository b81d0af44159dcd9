#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "enemy/flier_field.h"

namespace {

constexpr int CRAWLER = 5, DRONE = 7, FLYING_BOMB = 10, BOMBER = 11;

using test::FlierField;
using test::HALL_FLOOR_ROW;

class CrawlerTest : public FlierField {};

// Engaged, the crawler rolls at 2.4 + 0.3 per difficulty step; with the mech dead it stops.
TEST_F(CrawlerTest, ItChasesFasterOnHigherDifficultiesAndStopsWhenTheMechIsDead) {
  const struct {
    int16_t difficulty;
    int hp;
    double speed;
  } cases[] = {{0, 200, 2.4}, {1, 200, 2.7}, {3, 200, 3.3}, {3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " hp " << c.hp);
    ResetEnemyPool();
    ResetPartPool();
    game.Difficulty = c.difficulty;
    Enemy& e = SpawnInCell(CRAWLER, 2, HALL_FLOOR_ROW - 1);
    Run(e, 2);
    game.hp = c.hp;
    Run(e, 40);
    ASSERT_EQ(e.State, ENEMY_ACTIVE);
    EXPECT_NEAR(e.X - e.PrevX, c.speed, 1e-9);
  }
}

TEST_F(CrawlerTest, SetUpRestsItsTreadsOnTheCellFloor) {
  Enemy& e = SpawnInCell(CRAWLER, 2, HALL_FLOOR_ROW - 1);
  Run(e, 1);
  EXPECT_EQ(e.Hp, 32);
  EXPECT_EQ(e.Score, 500);
  EXPECT_EQ(e.ContactDamage, 1);
  EXPECT_DOUBLE_EQ(e.Y + e.TerrainDown, test::HALL_FLOOR_Y);
  const EnemyPart* near = ListedPartB(e, 0);
  const EnemyPart* far = ListedPartA(e, 0);
  ASSERT_TRUE(near && far);
  EXPECT_EQ(near->Type, 12);
  EXPECT_EQ(far->Type, 12);
}

// Closer than 80 pixels it keeps its heading and rolls on past the mech; farther out it
// turns back: a crawler dodged by a jump comes round again.
TEST_F(CrawlerTest, ItRollsOnPastTheMechAndComesBack) {
  PlaceMech(480, test::MECH_STANDING_Y - 120);  // hovering, out of its reach
  Enemy& e = SpawnInCell(CRAWLER, 8, HALL_FLOOR_ROW - 1);
  Run(e, 1);
  double farthest = 0;
  bool cameBack = false;
  for (int frame = 0; frame < 400 && e.State == ENEMY_ACTIVE; ++frame) {
    Run(e, 1);
    farthest = std::max(farthest, e.X);
    if (farthest > 480 + 80 && e.X < farthest - 40) cameBack = true;
  }
  EXPECT_GT(farthest, 480 + 80);
  EXPECT_LT(farthest, 480 + 200);
  EXPECT_TRUE(cameBack);
}

// Touching the mech sets it off; its blast is what hurts the mech (and anything else near).
TEST_F(CrawlerTest, ItBlowsUpOnTouchingTheMech) {
  Enemy& e = SpawnInCell(CRAWLER, 10, HALL_FLOOR_ROW - 1);
  RunTouching(e, 200);
  EXPECT_EQ(e.State, ENEMY_FREE);
  const PlayerShot* blast = Blast();
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->BlastScale, 1.0);
  EXPECT_NEAR(blast->X, player.X, 40);
  for (int frame = 0; frame < 30; ++frame) UpdatePlayerShots(BLAST_FIRST, BLAST_LAST);
  EXPECT_LT(game.hp, 200);
}

class DroneTest : public FlierField {};

// Each drone keeps to its own side of the mech, about 160 pixels up: odd slots left, even
// slots right.
TEST_F(DroneTest, DronesCircleAboveTheMechOnTheirOwnSides) {
  Enemy* drones[2] = {&Spawn(DRONE, 200, 250), &Spawn(DRONE, 760, 250)};
  double sumX[2] = {}, sumY[2] = {};
  int samples = 0;
  for (int frame = 0; frame < 900; ++frame) {
    for (Enemy* d : drones) Run(*d, 1);
    if (frame >= 300) {
      for (int i = 0; i < 2; ++i) {
        sumX[i] += drones[i]->X - player.X;
        sumY[i] += drones[i]->Y - player.Y;
      }
      ++samples;
    }
  }
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(drones[i]->State, ENEMY_ACTIVE);
    const double side = drones[i]->Slot % 2 != 0 ? -60 : 60;
    EXPECT_NEAR(sumX[i] / samples, side, 50) << "slot " << drones[i]->Slot;
    EXPECT_NEAR(sumY[i] / samples, -160, 50) << "slot " << drones[i]->Slot;
  }
}

// Aimed at, an engaged drone darts across to the mech's other side; then it holds off
// dodging for a long while.
TEST_F(DroneTest, AimedAtItDartsAcrossAndThenHoldsOffDodging) {
  Enemy& e = Spawn(DRONE, 480, 250);
  Run(e, 120);
  ASSERT_EQ(e.Awareness, AWARENESS_ENGAGED);
  const double before = e.X - player.X;
  const auto aimAtDrone = [&]() { player.Aim = AngleTo(player.X, player.Y, e.X, e.Y); };
  aimAtDrone();
  Run(e, 1);
  ASSERT_NE(e.Work[2], 0) << "dashing";
  int dash = 0;
  for (; e.Work[2] != 0 && dash < 100; ++dash) {
    aimAtDrone();
    Run(e, 1);
  }
  EXPECT_EQ(dash, 31);
  EXPECT_GT(std::fabs(e.X - e.PrevX), 6.0) << "at full dodge speed";
  EXPECT_NE(before > 0, e.Work[1] > 0) << "it now keeps to the other side";
  for (int frame = 0; frame < 400; ++frame) {
    aimAtDrone();
    Run(e, 1);
    ASSERT_EQ(e.Work[2], 0) << "no second dodge at frame " << frame;
  }
}

// The pod gun holds its aim and blinks through a wind-up before the round leaves, so the
// round goes where the gun showed even if the mech has moved.
TEST_F(DroneTest, ThePodGunHoldsItsAimThroughAWindUp) {
  Enemy& e = Spawn(DRONE, 480, 250);
  const EnemyPart* pod = nullptr;
  for (int frame = 0; frame < 600; ++frame) {
    Run(e, 1);
    pod = ListedPartB(e, 0);
    if (pod != nullptr && pod->Busy != 0) break;
  }
  ASSERT_NE(pod, nullptr);
  ASSERT_NE(pod->Busy, 0) << "it decided to fire";
  const double aim = pod->TargetAngle;
  PlaceMech(player.X + 200, player.Y);
  bool blinked = false;
  int frames = 0;
  for (; BulletsOut() == 0 && frames < 60; ++frames) {
    Run(e, 1);
    blinked |= pod->Flash > 0;
    EXPECT_DOUBLE_EQ(pod->TargetAngle, aim);
  }
  EXPECT_EQ(frames, 27);
  EXPECT_TRUE(blinked);
  for (const EnemyBullet& b : EnemyBulletPool) {
    if (b.State != BULLET_FREE) {
      EXPECT_NEAR(b.MoveAngle, aim, 1);
    }
  }
}

class FlyingBombTest : public FlierField {
 protected:
  // Frames with the mech's contact test until the bomb is gone; where it went off.
  static void RunUntilGone(Enemy& e, double* lastX, double* lastY) {
    for (int frame = 0; frame < 400 && e.State != ENEMY_FREE; ++frame) {
      *lastX = e.X;
      *lastY = e.Y;
      RunTouching(e, 1);
    }
  }
};

// Shots alone hit its body, but its trip circle still sets it off on the mech.
TEST_F(FlyingBombTest, ItHomesInAndBlowsUpOnTheMech) {
  Enemy& e = Spawn(FLYING_BOMB, 100, 250);
  Run(e, 1);
  EXPECT_EQ(e.HitClass, 3);
  double x = 0, y = 0;
  RunUntilGone(e, &x, &y);
  EXPECT_EQ(e.State, ENEMY_FREE);
  EXPECT_LT(Distance(x, y, player.X, player.Y), 48) << "it went off on the mech";
}

TEST_F(FlyingBombTest, ItBlowsUpOnAWallInItsWay) {
  std::vector<std::string> rows = test::FlierHall();
  for (int row = 0; row < HALL_FLOOR_ROW; ++row) rows[row][10] = '#';
  UseMap(rows);
  Enemy& e = Spawn(FLYING_BOMB, 100, 400);
  double x = 0, y = 0;
  RunUntilGone(e, &x, &y);
  EXPECT_EQ(e.State, ENEMY_FREE);
  EXPECT_NEAR(x, 10 * 32, 8) << "it went off on the wall";
}

class BomberTest : public FlierField {};

// Over the mech the bomber waits 128 frames on EASY, 64 on NORMAL and none on HARD and
// INSANE before its bomb falls.
TEST_F(BomberTest, ItDropsItsBombAfterAWaitSetByTheDifficulty) {
  const struct {
    int16_t difficulty;
    int wait;
  } cases[] = {{0, 128}, {1, 64}, {2, 0}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    ResetEnemyPool();
    ResetMissilePool();
    game.Difficulty = c.difficulty;
    Enemy& e = Spawn(BOMBER, player.X, 280);
    Run(e, 1);
    int frames = 0;
    for (; MissilesOut() == 0 && frames < 300; ++frames) Run(e, 1);
    EXPECT_EQ(frames, c.wait + 1);
    Run(e, 200);
    EXPECT_LE(MissilesOut(), 1) << "one bomb only";
  }
}

TEST_F(BomberTest, ShotDownBeforeDroppingItDropsTheBombAsItFalls) {
  const struct {
    const char* what;
    int framesBeforeKill;
    int bombs;
  } cases[] = {{"still carrying it", 5, 1}, {"already dropped", 120, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEnemyPool();
    ResetMissilePool();
    Enemy& e = Spawn(BOMBER, player.X, 280);
    Run(e, c.framesBeforeKill);
    DamageEnemy(e, 80);
    Run(e, 1);
    EXPECT_EQ(e.State, ENEMY_FREE);
    EXPECT_EQ(MissilesOut(), c.bombs);
  }
}

TEST_F(BomberTest, TheStageClearTakesItDown) {
  Enemy& e = Spawn(BOMBER, 200, 280);
  Run(e, 5);
  game.stageCleared = true;
  Run(e, 2);
  EXPECT_EQ(e.State, ENEMY_FREE);
  EXPECT_EQ(MissilesOut(), 0) << "no bombs after the clear";
}

}  // namespace
