/*
 * Checks the falling bomb, missile type 1, as it drops with a fall speed that grows each frame and
 * at a faster rate on higher difficulties. It also checks that it is dropped when launched far
 * above the view, and that it bursts into a blast shot on the floor or on the mech. The tests
 * change game.Difficulty, and TearDown puts it back to 1.
 */
#include <gtest/gtest.h>

#include "bullets/shell_field.h"
#include "player/player_shot.h"

namespace {

using test::ShellField;

constexpr int FALLING_BOMB = 1;

class FallingBombTest : public ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    ResetMissilePool();
    ResetPlayerShots();
  }
  void TearDown() override { game.Difficulty = 1; }
  // Returns the first used slot in the blast range, or null when no blast was made.
  static const PlayerShot* Blast() {
    for (int slot = BLAST_FIRST; slot <= BLAST_LAST; ++slot) {
      if (playerShots[slot].State != SHOT_FREE) return &playerShots[slot];
    }
    return nullptr;
  }
};

// The bomb falls faster every frame, and faster still on the higher difficulties.
TEST_F(FallingBombTest, ItFallsWithASpeedGrowingByTheDifficulty) {
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    SCOPED_TRACE(difficulty);
    ResetMissilePool();
    game.Difficulty = int16_t(difficulty);
    Missile* m = LaunchMissile(FALLING_BOMB, 100, 40, 0, 0);
    ASSERT_NE(m, nullptr);
    // The first frame wakes the bomb, so y0 is taken after it and that frame is not counted in the
    // fall.
    MissileFrame();
    ASSERT_EQ(m->State, MISSILE_FLYING);
    EXPECT_EQ(m->Hp, 10);
    EXPECT_EQ(m->Damage, 1);
    EXPECT_EQ(m->DrawAngle, ANGLE_DOWN) << "nose down";
    const double y0 = m->Y;
    for (int i = 0; i < 10; ++i) MissileFrame();
    // On difficulty 0 the step is 2 * 0.24 / 5 = 0.096, so after ten frames the speed is 0.96 and
    // the drop is 0.096 * 55 = 5.28.
    const double step = (difficulty + 2) * 0.24 / 5;
    EXPECT_NEAR(m->Speed, 10 * step, 1e-9);
    EXPECT_NEAR(m->Y - y0, step * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10), 1e-9);
    EXPECT_DOUBLE_EQ(m->X, 100) << "straight down";
  }
}

TEST_F(FallingBombTest, ABombDroppedFarOffScreenIsNotKept) {
  Missile* far = LaunchMissile(FALLING_BOMB, 100, -200, 0, 0);
  Missile* near = LaunchMissile(FALLING_BOMB, 200, -100, 0, 0);
  ASSERT_TRUE(far && near);
  MissileFrame();
  MissileFrame();
  // Launched at y -200 it is freed within two frames, while the bomb at y -100 keeps flying.
  EXPECT_EQ(far->State, MISSILE_FREE);
  EXPECT_EQ(near->State, MISSILE_FLYING);
}

// On the floor it bursts with a blast that reaches twice as far on HARD and INSANE.
TEST_F(FallingBombTest, ItBurstsOnTheGroundWithABlastSizedByTheDifficulty) {
  const struct {
    int16_t difficulty;
    double scale;
  } cases[] = {{0, 0.4}, {1, 0.4}, {2, 0.8}, {3, 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    ResetMissilePool();
    ResetPlayerShots();
    game.Difficulty = c.difficulty;
    // The mech is moved away so the bomb at x 100 falls all the way to the floor.
    player.X = 900;  // out of its way
    Missile* m = LaunchMissile(FALLING_BOMB, 100, 300, 0, 0);
    for (int frame = 0; frame < 200 && m->State != MISSILE_FREE; ++frame) MissileFrame();
    EXPECT_EQ(m->State, MISSILE_FREE);
    const PlayerShot* blast = Blast();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->Type, 3);
    EXPECT_DOUBLE_EQ(blast->BlastScale, c.scale);
    // Row 15 is the floor, at 15 * 32 = 480 pixels.
    EXPECT_NEAR(blast->Y, 15 * 32, 12) << "on the floor";
  }
}

// It goes off on the mech's head rather than on the floor, and its blast is what hurts.
TEST_F(FallingBombTest, ItBurstsOnTheMechBelowIt) {
  player.X = 100;
  Missile* m = LaunchMissile(FALLING_BOMB, 100, 100, 0, 0);
  for (int frame = 0; frame < 200 && m->State != MISSILE_FREE; ++frame) MissileFrame();
  ASSERT_EQ(m->State, MISSILE_FREE);
  const PlayerShot* blast = Blast();
  ASSERT_NE(blast, nullptr);
  // A smaller y is higher up, so the burst happened on the mech and not on the floor.
  EXPECT_LT(blast->Y, test::MECH_Y) << "above the mech's centre, well off the floor";
  const int hp = game.hp;
  // Only the blast slots are updated here, so any hit point loss comes from the blast.
  for (int frame = 0; frame < 30; ++frame) UpdatePlayerShots(BLAST_FIRST, BLAST_LAST);
  EXPECT_LT(game.hp, hp);
}

}  // namespace
