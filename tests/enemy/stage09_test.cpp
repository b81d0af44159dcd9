/*
 * Exercises stage 9 in a 40-column shaft with a floor at row 40. It covers the class-1 type-24
 * drop platform by difficulty and the class-2 type-25 spider over a deck whose height is set
 * through world.ElevatorTop. The platform test counts entries into phase 3 as holds, takes the
 * peak VelY as the top speed, and checks that the platform ends at phase 5 on the floor with
 * ElevatorTop at its deck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/world_state.h"
#include "enemy/stage_field.h"
#include "enemy/enemy_update.h"
#include "media/hud_state.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

constexpr int CLASS1 = 64, CLASS2 = 128;

// A deep shaft: open 40 rows, a floor at row 40.
std::vector<std::string> Shaft() {
  // There are 44 rows of 40 columns. Row 40 is solid, so the floor's top is at y 1280.
  std::vector<std::string> rows(44, std::string(40, '.'));
  rows[40] = std::string(40, '#');
  return rows;
}

class Stage09Test : public test::StageField {
 protected:
  Stage09Test() : StageField(9) {}
  void SetUp() override {
    StageField::SetUp();
    UseMap(Shaft());
  }
};

struct DropCase {
  int difficulty;
  double topSpeed;
};

class PlatformDropTest : public Stage09Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PlatformDropTest, ItDropsAStretchAtATimeHoldingBetweenAndRestsOnTheFloor) {
  game.Difficulty = int16_t(GetParam().difficulty);
  player.X = 2000;
  Enemy& platform = Spawn(CLASS1 + 24, 320, 208);
  Run(platform, 100);
  // Spawned at y 208, it settles at 192 and stays there while the mech is far off.
  EXPECT_DOUBLE_EQ(platform.Y, 192) << "it waits for the mech";
  player.X = platform.X;
  // Putting the mech 80 above it, at the same x, starts the descent.
  player.Y = platform.Y - 80;
  double topSpeed = 0;
  int holds = 0;
  int16_t phase = platform.Phase;
  for (int frame = 0; frame < 3000 && platform.Phase != 5; ++frame) {
    Run(platform);
    topSpeed = std::max(topSpeed, platform.VelY);
    // Only the frame on which phase becomes 3 is counted, so a long hold counts once.
    if (platform.Phase == 3 && phase != 3) ++holds;
    phase = platform.Phase;
  }
  EXPECT_EQ(platform.Phase, 5) << "it reaches the foot";
  EXPECT_DOUBLE_EQ(platform.Y + 32, 40 * 32) << "its bottom on the floor";
  // (1280 - 32 - 192) / 384 = 1056 / 384 = 2.75, so two full stretches end in a hold, and the last
  // 288 pixels do not.
  EXPECT_EQ(holds, int((40 * 32 - 32 - 192) / 384)) << "it holds after every full stretch";
  EXPECT_NEAR(topSpeed, GetParam().topSpeed, 0.25);
  EXPECT_DOUBLE_EQ(world.ElevatorTop, platform.Y - 32);
}

// EASY and NORMAL drop at up to 4.8 per frame, while HARD and above drop at up to 6.4.
INSTANTIATE_TEST_SUITE_P(ByDifficulty, PlatformDropTest,
                         ::testing::Values(DropCase{0, 4.8}, DropCase{1, 4.8}, DropCase{2, 6.4}, DropCase{3, 6.4}));

TEST_F(Stage09Test, TheSpiderHoversOverTheDeckAndItsDeathClearsEveryShot) {
  // The deck is placed at y 900, so the spider should hang near 750.
  world.ElevatorTop = 900;
  player.X = 600;
  player.Y = 860;
  Enemy& spider = Spawn(CLASS2 + 25, 640, 200);
  Run(spider, 300);
  ASSERT_EQ(spider.State, ENEMY_ACTIVE);
  // Eight legs of two pieces, the head and four cannons make 16+1+4 = 21.
  EXPECT_GE(spider.PartCountA + spider.PartCountB, 21) << "eight two-piece legs, the head and four cannons";
  EXPECT_NEAR(spider.Y, 900 - 150, 24) << "it hangs over the deck";
  EXPECT_TRUE(hud.bossGaugeOn);
  spider.State = ENEMY_DESTROYED;
  Run(spider);
  EXPECT_EQ(world.BulletClearTimer, 16);
  EXPECT_FALSE(hud.bossGaugeOn);
  Run(spider, 200);
  EXPECT_EQ(spider.State, ENEMY_FREE) << "its wreck falls onto the deck and bursts";
}

// Its dive hurts the mech it comes down on; the spider climbs back up whole.
TEST_F(Stage09Test, TheSpidersDiveHurtsTheMechAndTheSpiderLivesOn) {
  world.ElevatorTop = 900;
  player.X = 640;
  // The mech's bottom rests exactly on the deck.
  player.Y = 900 - player.BottomExtent;
  Enemy& spider = Spawn(CLASS2 + 25, 640, 200);
  Run(spider, 40);
  game.hp = MAX_HP;
  player.Invulnerable = 0;
  bool dived = false;
  // The loop stops at the first hit point the mech loses, so only one blow is measured.
  for (int frame = 0; frame < 3000 && game.hp == MAX_HP; ++frame) {
    player.X = spider.X;  // under it wherever it sways
    UpdateEnemyRange(player.X, player.Y, 0, ENEMY_POOL_SIZE);
    dived = dived || spider.Phase == 2;
  }
  EXPECT_TRUE(dived);
  EXPECT_EQ(game.hp, MAX_HP - 48) << "the dive's blow";
  EXPECT_EQ(spider.State, ENEMY_ACTIVE) << "the touch did not end it";
}

}  // namespace
