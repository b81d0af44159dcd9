#include "bullets/enemy_targets.h"

#include <algorithm>

#include "enemy/enemy_hits.h"

bool CircleTouchesEnemy(const Enemy& enemy, double x, double y, int radius) {
  return EnemyHitTest(HIT_BY_SHOT, x, y, radius, enemy, ANSWER_HP) != NO_HIT;
}

void Class3Bands(int* mainFirst, int* mainEnd, int* altFirst, int* altEnd) {
  const SlotRange main = EnemyBand(3, false);
  const SlotRange alternate = EnemyBand(3, true);
  *mainFirst = main.first;
  *mainEnd = std::clamp<int>(enemyBands.mainEnd[3], main.first, main.end);
  *altFirst = alternate.first;
  *altEnd = std::clamp<int>(enemyBands.alternateEnd[3], alternate.first, alternate.end);
}
