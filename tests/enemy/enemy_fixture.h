// A fresh game with a small test map and one enemy spawned into the soldiers' band.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/angles.h"
#include "base/state_record.h"
#include "core/solids.h"
#include "core/test_map.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace test {

// A fresh game with empty enemy and part pools and one active soldier at (x, y): the owner
// that part tests hang their parts on.
inline Enemy* FreshOwner(double x, double y) {
  BuildAngleTables();
  state::ResetGameState();
  ResetEnemyPool();
  ResetPartPool();
  EnemySpawn spawn;
  spawn.type = 70;
  spawn.x = x;
  spawn.y = y;
  Enemy* owner = SpawnEnemy(spawn);
  if (owner != nullptr) owner->State = ENEMY_ACTIVE;
  return owner;
}

class EnemyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    BuildAngleTables();
    BuildTestMap(std::vector<std::string>(8, std::string(20, '.')));
  }

  // An active soldier at (x, y) with a walker's box reaching 24 pixels below y (its feet),
  // 10 hit points.
  static Enemy& ActiveEnemy(double x, double y) {
    EnemySpawn spawn;
    spawn.type = 64;
    spawn.x = x;
    spawn.y = y;
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    e->State = ENEMY_ACTIVE;
    SetBoxes(*e, 8, 16, 24, -1);
    SetHp(*e, 10, false);
    e->GroundFactor = 1;
    return *e;
  }
};

}  // namespace test
