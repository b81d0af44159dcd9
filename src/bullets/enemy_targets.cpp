/*
 * Tests circles against enemies the way a shot would, with an optional early rejection for class-3
 * slots. While a Class3ReachesMeasured object lives, each class-3 slot's reach is stored once, and
 * a circle farther from the body than reach plus radius skips the full hit test. Class3Bands
 * clamps each band's high-water mark into that band's range.
 */
#include "bullets/enemy_targets.h"

#include <algorithm>

#include "base/angles.h"
#include "enemy/enemy_hits.h"

namespace {

double class3Reach[ENEMY_POOL_SIZE];
bool class3Measured = false;

}  // namespace

bool CircleTouchesEnemy(const Enemy& enemy, double x, double y, int radius) {
  if (class3Measured && enemy.Slot >= CLASS3_FIRST_SLOT && enemy.Slot < ENEMY_POOL_SIZE) {
    // For example, a reach of 20 and a radius of 5 give 25, so a centre 30 away (900 > 625) is
    // rejected.
    const double within = class3Reach[enemy.Slot] + radius;
    if (DistanceSquared(x, y, enemy.X, enemy.Y + enemy.BodyOffsetY) > within * within) return false;
  }
  return EnemyHitTest(HIT_BY_SHOT, x, y, radius, enemy, ANSWER_HP) != NO_HIT;
}

bool CirclesTouchEnemy(const Enemy& enemy, const PlacedCircles& circles) {
  for (int i = 0; i < circles.count; ++i) {
    if (CircleTouchesEnemy(enemy, circles.x[i], circles.y[i], circles.radius[i])) return true;
  }
  return false;
}

Class3ReachesMeasured::Class3ReachesMeasured() {
  for (int slot = CLASS3_FIRST_SLOT; slot < ENEMY_POOL_SIZE; ++slot) {
    const Enemy& enemy = EnemyPool[slot];
    class3Reach[slot] = enemy.State == ENEMY_ACTIVE ? EnemyShotReach(enemy) : 0;
  }
  class3Measured = true;
}

// Clearing the flag sends later tests straight to the full hit test.
Class3ReachesMeasured::~Class3ReachesMeasured() { class3Measured = false; }

void Class3Bands(int* mainFirst, int* mainEnd, int* altFirst, int* altEnd) {
  const SlotRange main = EnemyBand(3, false);
  const SlotRange alternate = EnemyBand(3, true);
  *mainFirst = main.first;
  *mainEnd = std::clamp<int>(enemyBands.mainEnd[3], main.first, main.end);
  *altFirst = alternate.first;
  *altEnd = std::clamp<int>(enemyBands.alternateEnd[3], alternate.first, alternate.end);
}
