// A flat hall with the mech standing in it on the right, the area's pictures and behaviours
// loaded, and every pool empty: the field the area's infantry and emplacement tests fight on.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/settings.h"
#include "bullets/bullet_pool.h"
#include "bullets/bullet_update.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "stage/stage_assets.h"

namespace test {

constexpr int HALL_FLOOR_ROW = 7, HALL_SPAWN_ROW = 6;
constexpr double CELL_FLOOR_Y = (HALL_SPAWN_ROW + 1) * 32;  // the bottom of the spawn cell

// A flat hall 20 cells wide, the floor in the bottom row; `wallColumn` >= 0 puts a wall
// across it there.
inline std::vector<std::string> FlatHall(int wallColumn) {
  std::vector<std::string> rows(HALL_FLOOR_ROW, std::string(20, '.'));
  rows.push_back(std::string(20, '#'));
  if (wallColumn >= 0) {
    for (int row = 0; row < HALL_FLOOR_ROW; ++row) rows[row][wallColumn] = '#';
  }
  return rows;
}

class InfantryField : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    // Every difficulty at the hardest factors: intervals and speeds as written.
    savedBalance = balanceTable;
    for (auto& row : balanceTable.balance) {
      for (auto& factor : row) factor = 1000;
    }
    ResetField();
  }
  void TearDown() override { balanceTable = savedBalance; }
  BalanceTable savedBalance;

  // Empty pools, the open hall, the mech at its place: a fresh field for the next case.
  static void ResetField() {
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    ResetPlayerShots();
    BuildTestMap(FlatHall(-1));
    stageAssets.LoadedEnemyArea = 0;
    game.Stage = 2;
    SetCameraLimits(0, 640, 0, 256);
    camera.ScrollX = 0;
    game.hp = 200;
    game.DeathCounter = 0;
    PlaceMech(560, 200);
  }

  static void PlaceMech(double x, double y) {
    player.X = player.LagX8 = player.LagX32 = x;
    player.Y = y;
  }
  static Enemy& Spawn(int type, double x) {
    EnemySpawn spawn;
    spawn.type = 64 + type;
    spawn.x = x;
    spawn.y = HALL_SPAWN_ROW * 32 + 16;
    spawn.column = int(x) / 32;
    spawn.row = HALL_SPAWN_ROW;
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // One frame of the enemy and of the enemy bullets.
  static void Frame(Enemy& e) {
    if (e.State != ENEMY_FREE) UpdateEnemy(e, e.Slot);
    UpdateEnemyBullets(0, BULLET_HALF);
    UpdateEnemyBullets(BULLET_HALF, BULLET_POOL_SIZE);
  }
  static void Run(Enemy& e, int frames) {
    for (int i = 0; i < frames; ++i) Frame(e);
  }
  // Runs frames until the enemy's gun (list B index 1 for walkers, list A index 0 for
  // emplacements) starts to act; false when it never does.
  static bool RunUntilBusy(Enemy& e, const EnemyPart* gun, int limit) {
    for (int i = 0; i < limit && gun->Busy == 0; ++i) Frame(e);
    return gun->Busy != 0;
  }
  static int BulletsOut() {
    int n = 0;
    for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE;
    return n;
  }
  // Remembers every bullet seen in the pool (by its spawn serial) and its type.
  struct BulletLog {
    std::set<uint32_t> serials;
    std::set<int> types;
    void Look() {
      for (const EnemyBullet& b : EnemyBulletPool) {
        if (b.State == BULLET_FREE) continue;
        serials.insert(b.Serial);
        types.insert(b.Type);
      }
    }
  };
};

}  // namespace test
