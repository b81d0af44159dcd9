// The mech and stage 2's tracked carrier in play: the mech's own movement against the hull.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_fixture.h"

namespace {

constexpr double CARRIER_X = 12 * 32 + 16, FLOOR = 12 * 32;

std::vector<std::string> LongRoad() {
  std::vector<std::string> rows(14, "#" + std::string(48, '.') + "#");
  rows[0] = rows[12] = rows[13] = std::string(50, '#');
  return rows;
}

class Stage02RideTest : public test::PlayerField {
 protected:
  void SetUp() override {
    PlayerField::SetUp();
    UseMap(LongRoad(), 4 * 32, 300);
    ResetEnemyPool();
    ResetPartPool();
    EnemySpawn spawn;
    spawn.type = 64 + 26;
    spawn.x = CARRIER_X;
    spawn.y = FLOOR - 16;
    carrier_ = SpawnEnemy(spawn);
    ASSERT_NE(carrier_, nullptr);
    UpdateEnemy(*carrier_, carrier_->Slot);
  }
  // A played frame: the mech, then the carrier.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      UpdateEnemy(*carrier_, carrier_->Slot);
    }
  }
  Enemy* carrier_ = nullptr;
};

TEST_F(Stage02RideTest, TheMechWalksPastTheHullOnTheRoad) {
  Key(test::KEY_D, true);
  Play(160);
  Key(test::KEY_D, false);
  EXPECT_GT(player.X, CARRIER_X + 96) << "past it, in front of the hull";
  EXPECT_DOUBLE_EQ(carrier_->X, CARRIER_X) << "the carrier waits for a rider";
}

TEST_F(Stage02RideTest, TheMechLandsOnTheDeckAndIsCarriedAlong) {
  player.X = CARRIER_X;
  player.Y = FLOOR - 200;
  player.AirState = AIR_JUMP_RELEASED;
  Play(90);
  EXPECT_EQ(player.StandingOn, carrier_->PlatformEntry) << "on the deck";
  EXPECT_DOUBLE_EQ(player.Y + player.BottomExtent, carrier_->Y - 32);
  const double mechFrom = player.X, carrierFrom = carrier_->X;
  Play(120);
  EXPECT_GT(carrier_->X, carrierFrom + 100) << "it drives off with the mech aboard";
  EXPECT_NEAR(player.X - mechFrom, carrier_->X - carrierFrom, 2) << "and the mech goes with it";
}

}  // namespace
