// The area's bullets and shells: how each type sets up, the lobbed grenade coming down where
// it was aimed on every difficulty, and shells ending in one blast.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bullets/bullet_behaviours.h"
#include "bullets/shell_field.h"
#include "player/player_shot.h"

namespace {

using test::ShellField;

constexpr int FLOOR_ROW = 11;
constexpr double FLOOR_Y = FLOOR_ROW * 32;

class ShellTest : public ShellField {
 protected:
  // The open field with its floor raised into the view, where a shell that strikes it is
  // seen to burst.
  void SetUp() override {
    ShellField::SetUp();
    std::vector<std::string> rows = test::OpenField();
    rows[15] = rows[0];
    rows[FLOOR_ROW] = std::string(test::FIELD_COLUMNS, '#');
    UseMap(rows);
    ResetBulletPool();
    ResetPlayerShots();
  }
  static int BlastsOut() {
    int n = 0;
    for (const PlayerShot& s : playerShots) n += s.State != SHOT_FREE && s.Type == SHOT_BLAST;
    return n;
  }
  static const PlayerShot* FirstBlast() {
    for (const PlayerShot& s : playerShots) {
      if (s.State != SHOT_FREE && s.Type == SHOT_BLAST) return &s;
    }
    return nullptr;
  }
};

// Every bullet type the area's guns fire has a behaviour in every area that shares it, and
// sets up with its own size and damage: shells do no harm themselves (their blast does).
TEST_F(ShellTest, EachTypeSetsUpWithItsSizeAndDamage) {
  struct Case {
    int type;
    int radius;
    int damage;
  };
  const Case cases[] = {{1, 3, 30}, {3, 5, 34}, {4, 4, 0}, {5, 3, 30}, {6, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const int area : {0, 1, 3}) EXPECT_NE(BulletBehaviourFor(c.type, area, 2), nullptr) << "area " << area;
    ResetBulletPool();
    EnemyBullet* b = Fire(100, 100, ANGLE_RIGHT, 1, c.type);
    ASSERT_NE(b, nullptr);
    BulletFrame();
    EXPECT_EQ(b->State, BULLET_ACTIVE);
    EXPECT_EQ(b->HitRadius[0], c.radius);
    EXPECT_EQ(b->Damage, c.damage);
  }
}

// Aimed with the ballistic solver, the grenade falls by the gravity the solver assumed, so it
// comes down on the spot it was aimed at on every difficulty (longer flights on EASY).
TEST_F(ShellTest, TheGrenadeComesDownWhereItWasAimed) {
  const double fromX = 100, fromY = FLOOR_Y - 100, toX = 420, toY = FLOOR_Y - 10;
  for (int difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(difficulty);
    SetUp();
    game.Difficulty = int16_t(difficulty);
    player.X = 1000;  // out of the way: only the floor stops it
    double speed = 0;
    const int16_t angle = BallisticAim(toX, toY, fromX, fromY, 60, &speed);
    EnemyBullet* b = Fire(fromX, fromY, angle, speed, 6);
    ASSERT_NE(b, nullptr);
    int frames = 0;
    do {
      BulletFrame();
      ++frames;
    } while (b->State == BULLET_ACTIVE && frames < 200);
    EXPECT_NEAR(b->X, toX, 24) << "it comes down where it was aimed";
    const int flight = 60 * (9 - difficulty) / 6;
    EXPECT_GE(frames, flight - 2);
    EXPECT_LE(frames, flight + 12);
    EXPECT_EQ(b->State, BULLET_ENDING);
    EXPECT_GT(std::cos(b->DrawAngle * 2 * M_PI / 1024), 0) << "still pointing the way it flew";
  }
}

// A shell ends in exactly one blast where it struck, however long its impact frames play.
TEST_F(ShellTest, ShellsEndInOneBlastWhereTheyStrike) {
  for (const int type : {4, 6}) {
    SCOPED_TRACE(type);
    SetUp();
    player.X = 1000;
    EnemyBullet* b = Fire(200, FLOOR_Y - 40, ANGLE_DOWN, 4, type);
    ASSERT_NE(b, nullptr);
    for (int i = 0; i < 40 && b->State != BULLET_FREE; ++i) BulletFrame();
    EXPECT_EQ(b->State, BULLET_FREE) << "the impact played out";
    ASSERT_EQ(BlastsOut(), 1);
    EXPECT_NEAR(FirstBlast()->X, 200, 1);
    EXPECT_NEAR(FirstBlast()->Y, FLOOR_Y, 8) << "on the floor it struck";
  }
}

}  // namespace
