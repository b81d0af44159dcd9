// A hall for the fliers and crawlers: 30 cells wide and 16 high with a floor in the bottom
// row, the view over its lower part with the mech standing in it, and every pool empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_update.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "stage/stage_assets.h"

namespace test {

constexpr int HALL_COLUMNS = 30, HALL_ROWS = 16;
constexpr int HALL_FLOOR_ROW = HALL_ROWS - 1;
constexpr double HALL_FLOOR_Y = HALL_FLOOR_ROW * 32.0;
constexpr double MECH_STANDING_Y = HALL_FLOOR_Y - 32;

inline std::vector<std::string> FlierHall() {
  std::vector<std::string> rows(HALL_FLOOR_ROW, std::string(HALL_COLUMNS, '.'));
  rows.push_back(std::string(HALL_COLUMNS, '#'));
  return rows;
}

class FlierField : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    ResetEnemyPool();
    ResetPartPool();
    ResetBulletPool();
    ResetMissilePool();
    ResetPlayerShots();
    UseMap(FlierHall());
    stageAssets.LoadedEnemyArea = 0;
    game.hp = 200;
    PlaceMech(480, MECH_STANDING_Y);
  }
  void TearDown() override { game.Difficulty = 1; }

  static void UseMap(const std::vector<std::string>& rows) {
    BuildTestMap(rows);
    SetCameraLimits(0, int(rows[0].size()) * 32, 0, int(rows.size()) * 32);
    camera.ScrollX = 0;
    camera.ScrollY = -(int(rows.size()) * 32 - 400);  // the view over the floor
  }
  static void PlaceMech(double x, double y) {
    player.X = player.LagX8 = player.LagX32 = x;
    player.Y = y;
  }
  // An enemy of the standard type (class 1) at (x, y), its map cell taken from there.
  static Enemy& Spawn(int type, double x, double y, int param = 0) {
    EnemySpawn spawn;
    spawn.type = 64 + type;
    spawn.x = x;
    spawn.y = y;
    spawn.column = int(x) / 32;
    spawn.row = int(y) / 32;
    spawn.param = int16_t(param);
    Enemy* e = SpawnEnemy(spawn);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // An enemy placed in the middle of map cell (column, row).
  static Enemy& SpawnInCell(int type, int column, int row, int param = 0) {
    return Spawn(type, column * 32 + 16, row * 32 + 16, param);
  }
  static void Run(Enemy& e, int frames) {
    for (int i = 0; i < frames && e.State != ENEMY_FREE; ++i) UpdateEnemy(e, e.Slot);
  }
  // Frames with the mech's contact test first, as the world runs them.
  static void RunTouching(Enemy& e, int frames) {
    for (int i = 0; i < frames && e.State != ENEMY_FREE; ++i) UpdateEnemyRange(player.X, player.Y, e.Slot, e.Slot + 1);
  }
  static int MissilesOut() {
    int n = 0;
    for (const Missile& m : MissilePool) n += m.State != MISSILE_FREE;
    return n;
  }
  static int BulletsOut() {
    int n = 0;
    for (const EnemyBullet& b : EnemyBulletPool) n += b.State != BULLET_FREE;
    return n;
  }
  static const PlayerShot* Blast() {
    for (int slot = BLAST_FIRST; slot <= BLAST_LAST; ++slot) {
      if (playerShots[slot].State != SHOT_FREE) return &playerShots[slot];
    }
    return nullptr;
  }
};

}  // namespace test
