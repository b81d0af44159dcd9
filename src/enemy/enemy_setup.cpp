// Setting an enemy up in its behaviour's first run: hit points and score, hit circles,
// boxes, its first facing, and its category (a platform takes a place in the table).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/solids.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "player/player.h"

namespace {

constexpr int SCORE_UNIT = 100;
constexpr int16_t INTANGIBLE_HP = -99;  // shots and beams pass through
constexpr int16_t FACE_LEFT4 = 0, FACE_RIGHT4 = 3;
constexpr int16_t FACE_LEFT6 = 0, FACE_RIGHT6 = 5;
constexpr int16_t BURIED = 2;  // WallEmerge magnitude while fully inside the wall
constexpr int CATEGORY_PLATFORM = 2;

// The whole part of the square root, exact for every int (the float root may land a hair
// below a perfect square).
int WholeSquareRoot(int n) {
  int r = int(std::sqrt(double(n)));
  while (int64_t(r) * r > n) --r;
  while (int64_t(r + 1) * (r + 1) <= n) ++r;
  return r;
}

}  // namespace

void SetHp(Enemy& enemy, int hp, bool withScore) {
  enemy.Hp = hp;
  enemy.MaxHp = hp;
  if (hp >= 0 && withScore) enemy.Score = SCORE_UNIT * std::max(1, WholeSquareRoot(hp));
}

void SetHitCircle(Enemy& enemy, int i, int radius, int offsetX, int offsetY) {
  if (i < 0 || i >= ENEMY_HIT_CIRCLES) return;
  enemy.HitRadius[i] = int16_t(radius);
  enemy.HitOffsetX[i] = int16_t(offsetX);
  enemy.HitOffsetY[i] = int16_t(offsetY);
}

void SetBoxes(Enemy& enemy, int halfWidth, int up, int down, int probe) {
  enemy.TerrainHalfWidth = enemy.ContactHalfWidth = int16_t(halfWidth);
  enemy.TerrainUp = enemy.ContactUp = int16_t(up);
  enemy.TerrainDown = enemy.ContactDown = int16_t(down);
  enemy.LedgeProbe = int16_t(probe < 0 ? halfWidth : probe);
}

void FaceTargetOnce(Enemy& enemy) {
  const bool mechLeft = player.X < enemy.X;
  if (std::abs(enemy.FacingX) != 1) enemy.FacingX = mechLeft ? -1 : 1;
  if (std::abs(enemy.WallEmerge) != BURIED) {
    const bool towardLess = enemy.EmergeVertical ? player.Y < enemy.Y : mechLeft;
    enemy.WallEmerge = towardLess ? -BURIED : BURIED;
  }
  const bool right = enemy.FacingX != -1;
  enemy.Facing4 = right ? FACE_RIGHT4 : FACE_LEFT4;
  enemy.Facing6 = right ? FACE_RIGHT6 : FACE_LEFT6;
}

bool SetCategory(Enemy& enemy, int category) {
  enemy.Category = int16_t(category);
  if (category != CATEGORY_PLATFORM) return true;
  const int entry = RegisterPlatform(enemy.Slot);
  if (entry < 0) {
    // No room for another platform: it is never seen, and its set-up must not go on.
    ReleaseEnemy(enemy);
    return false;
  }
  enemy.PlatformEntry = int16_t(entry);
  SetHp(enemy, INTANGIBLE_HP, false);
  return true;
}
