// The class-3 enemies that enemy bullets and missiles can strike (breakable walls, allied
// machines and other targets in the class-3 bands).
#pragma once

#include "enemy/enemy.h"
#include "enemy/enemy_pool.h"

// True when the circle touches the enemy as a shot would: its body circles, then the parts
// that answer for it (an enemy still sunk in its wall cannot be touched).
bool CircleTouchesEnemy(const Enemy& enemy, double x, double y, int radius);

// A shell's hit circles turned into place once, to be tested against many targets.
struct PlacedCircles {
  static constexpr int MAX = 8;
  int count = 0;
  double x[MAX] = {}, y[MAX] = {};
  int radius[MAX] = {};
  void Add(double cx, double cy, int r) {
    if (count >= MAX) return;
    x[count] = cx;
    y[count] = cy;
    radius[count++] = r;
  }
};
bool CirclesTouchEnemy(const Enemy& enemy, const PlacedCircles& circles);

// While one lives, CircleTouchesEnemy first compares the circle with each class-3 target's
// reach as measured when it was made, and skips the targets it cannot touch: nothing moves
// during a bullet or missile pass.
class Class3ReachesMeasured {
 public:
  Class3ReachesMeasured();
  ~Class3ReachesMeasured();
  Class3ReachesMeasured(const Class3ReachesMeasured&) = delete;
  Class3ReachesMeasured& operator=(const Class3ReachesMeasured&) = delete;
};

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
