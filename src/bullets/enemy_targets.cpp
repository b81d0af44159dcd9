#include "bullets/enemy_targets.h"

#include <algorithm>

#include "base/angles.h"

namespace {

constexpr int16_t PLATFORM_CATEGORY = 2;
constexpr int16_t SUNK_IN_WALL = 2;  // WallEmerge of +-2: still inside the terrain
constexpr int16_t FACING_RIGHT_FROM = 2;

}  // namespace

bool CircleTouchesEnemyBody(const Enemy& enemy, double x, double y, int radius) {
  if (enemy.State != ENEMY_ACTIVE || enemy.Category == PLATFORM_CATEGORY || enemy.HitClass <= 1) return false;
  if (enemy.WallEmerge == SUNK_IN_WALL || enemy.WallEmerge == -SUNK_IN_WALL) return false;
  const double bodyY = enemy.Y + enemy.BodyOffsetY;
  const bool mirrored = enemy.Facing4 >= FACING_RIGHT_FROM;
  for (int i = 0; i < ENEMY_HIT_CIRCLES && enemy.HitRadius[i] >= 1; ++i) {
    const double along = mirrored ? -enemy.HitOffsetX[i] : enemy.HitOffsetX[i];
    const double cx = RotateOffsetX(enemy.X, along, enemy.HitOffsetY[i], enemy.Angle);
    const double cy = RotateOffsetY(bodyY, along, enemy.HitOffsetY[i], enemy.Angle);
    if (CirclesOverlap(x, y, int16_t(radius), cx, cy, enemy.HitRadius[i])) return true;
  }
  return false;
}

void Class3Bands(int* mainFirst, int* mainEnd, int* altFirst, int* altEnd) {
  const SlotRange main = EnemyBand(3, false);
  const SlotRange alternate = EnemyBand(3, true);
  *mainFirst = main.first;
  *mainEnd = std::clamp<int>(enemyBands.mainEnd[3], main.first, main.end);
  *altFirst = alternate.first;
  *altEnd = std::clamp<int>(enemyBands.alternateEnd[3], alternate.first, alternate.end);
}
