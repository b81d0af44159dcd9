// A stage's own enemies on the open field of the bullet tests (60 x 20 cells, a floor at row
// 15, the mech in view): the stage set, the enemy and part pools empty, and the helpers to
// spawn an enemy and run it.
#pragma once

#include <gtest/gtest.h>

#include "bullets/shell_field.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"

namespace test {

class StageField : public ShellField {
 protected:
  explicit StageField(int stage) : stage_(stage) {}
  void SetUp() override {
    ShellField::SetUp();
    game.Stage = int16_t(stage_);
    ResetEnemyPool();
    ResetPartPool();
  }
  static Enemy& Spawn(int type, double x, double y, int param = 0) {
    EnemySpawn spawn;
    spawn.type = type;
    spawn.x = x;
    spawn.y = y;
    spawn.param = int16_t(param);
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // Frames of the enemy's own update (and its parts'), until it is gone.
  static void Run(Enemy& e, int frames = 1) {
    for (int i = 0; i < frames && e.State != ENEMY_FREE; ++i) UpdateEnemy(e, e.Slot);
  }

 private:
  int stage_;
};

}  // namespace test
