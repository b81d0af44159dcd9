#include <gtest/gtest.h>

#include "bullets/shell_field.h"
#include "core/collision.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"

namespace {

class Stage02Test : public test::ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    game.Stage = 2;
    ResetEnemyPool();
  }
};

TEST_F(Stage02Test, TheBlastDoorShutsThePassageUntilItIsShotApart) {
  EnemySpawn spawn;
  spawn.type = 64 + 27;
  spawn.x = 10 * 32 + 16;
  spawn.y = 14 * 32 + 16;  // the cell on the floor (row 15)
  spawn.column = 10;
  spawn.row = 14;
  Enemy* door = SpawnEnemy(spawn);
  ASSERT_NE(door, nullptr);
  UpdateEnemy(*door, door->Slot);
  for (int row = 11; row <= 14; ++row) {
    for (int column = 10; column <= 11; ++column) EXPECT_NE(CollisionCodeAt(column, row), 0) << column << "," << row;
  }
  EXPECT_EQ(CollisionCodeAt(12, 14), 0) << "only its own two columns";
  EXPECT_EQ(door->Hp, 320);
  DamageEnemy(*door, 320);
  UpdateEnemy(*door, door->Slot);
  EXPECT_EQ(door->State, ENEMY_FREE);
  for (int row = 11; row <= 14; ++row) {
    for (int column = 10; column <= 11; ++column) EXPECT_EQ(CollisionCodeAt(column, row), 0) << column << "," << row;
  }
}

}  // namespace
