// A small playing field for the enemy bullet and missile tests: an open map 60 cells wide
// and 20 high with a floor at row 15, the view at the map's top-left corner, the mech
// standing in view, and every pool empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "bullets/bullet_pool.h"
#include "bullets/bullet_update.h"
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "player/player.h"

namespace test {

constexpr int FIELD_COLUMNS = 60;
constexpr int FIELD_ROWS = 20;
constexpr double FIELD_WIDTH = FIELD_COLUMNS * 32.0;
constexpr double FIELD_HEIGHT = FIELD_ROWS * 32.0;
constexpr double MECH_X = 320, MECH_Y = 300;

inline std::vector<std::string> OpenField() {
  std::vector<std::string> rows(FIELD_ROWS, std::string(FIELD_COLUMNS, '.'));
  rows[15] = std::string(FIELD_COLUMNS, '#');
  return rows;
}

class ShellField : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildAngleTables();
    state::ResetGameState();
    ResetBalanceDefaults();  // the difficulty's speeds and turn rates as the game reads them
    ComputeBalanceBlend();
    UseMap(OpenField());
    player.X = MECH_X;
    player.Y = MECH_Y;
  }
  void UseMap(const std::vector<std::string>& rows) {
    BuildTestMap(rows);
    SetCameraLimits(0, int(rows[0].size()) * 32, 0, int(rows.size()) * 32);
    camera.ScrollX = 0;
    camera.ScrollY = 0;
  }
  // A bullet of the given type at its final speed; it counts as seen unless told otherwise.
  static EnemyBullet* Fire(double x, double y, int angle, double speed, int type = 1, bool seen = true) {
    BulletSpawn spawn;
    spawn.x = x;
    spawn.y = y;
    spawn.angle = angle;
    spawn.speed = speed;
    spawn.type = type;
    spawn.speedIsFinal = true;
    spawn.onScreenOnly = seen;
    spawn.margin = -1;
    return SpawnBullet(spawn);
  }
  // One frame of the enemy bullets: both halves in the world's order.
  static void BulletFrame() {
    UpdateEnemyBullets(0, BULLET_HALF);
    UpdateEnemyBullets(BULLET_HALF, BULLET_POOL_SIZE);
  }
  static void BulletFrames(int n) {
    for (int i = 0; i < n; ++i) BulletFrame();
  }
  static void MissileFrame() {
    UpdateMissiles(0, MISSILE_HALF);
    UpdateMissiles(MISSILE_HALF, MISSILE_POOL_SIZE);
  }
};

}  // namespace test
