// The class-3 enemies that enemy bullets and missiles can strike (breakable walls, allied
// machines and other targets in the class-3 bands), and the circle test against an enemy's
// body. The body test stands in for the enemy pool's full hit test (which also looks at the
// enemy's parts) until that exists; it answers the same question for the body alone.
#pragma once

#include "enemy/enemy.h"
#include "enemy/enemy_pool.h"

// True when the circle touches one of the enemy's body circles. Only an active enemy that
// is not a platform, can be shot (hit class above 1) and is not sunk inside a wall counts.
// Circle i sits at (X, Y + BodyOffsetY) moved by HitOffsetX[i] (mirrored while the enemy
// faces right) along and HitOffsetY[i] to the side at the enemy's Angle.
bool CircleTouchesEnemyBody(const Enemy& enemy, double x, double y, int radius);

// The slots of the class-3 bands in use on this stage: [first, end) of the main band up to
// its high-water mark and of the alternate band up to its mark.
void Class3Bands(int* mainFirst, int* mainEnd, int* altFirst, int* altEnd);

// The class-3 enemies that enemy shells can strike (active, hit class 2 or 3), in slot
// order, main band first. The visitor returns false to stop.
template <typename Visit>
void ForEachClass3Target(Visit visit) {
  int bands[2][2];
  Class3Bands(&bands[0][0], &bands[0][1], &bands[1][0], &bands[1][1]);
  for (const auto& band : bands) {
    for (int slot = band[0]; slot < band[1]; ++slot) {
      Enemy& enemy = EnemyPool[slot];
      if (enemy.State != ENEMY_ACTIVE || (enemy.HitClass != 2 && enemy.HitClass != 3)) continue;
      if (!visit(enemy)) return;
    }
  }
}
