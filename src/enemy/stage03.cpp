// Stage 3's spawners hold the hall's gate: each sends out four soldiers, 220 frames apart,
// each announced by a warning sign 60 frames ahead. The gate opens once both spawners are
// spent and every soldier they sent is down.
#include "enemy/stage03.h"

#include "enemy/wall_spawner.h"

namespace {

constexpr int FOOT_SOLDIER = 64;  // class 1, the area's foot soldier
constexpr int GUNNER = 65;        // class 1, the area's gunner

constexpr WallSpawnerPlan PlanOf(int usual, int third) {
  WallSpawnerPlan plan;
  plan.types = {usual, usual, third, usual};
  return plan;
}
constexpr WallSpawnerPlan SOLDIERS_FIRST = PlanOf(FOOT_SOLDIER, GUNNER);
constexpr WallSpawnerPlan GUNNERS_FIRST = PlanOf(GUNNER, FOOT_SOLDIER);

}  // namespace

void Stage03Type24(Enemy& e) { RunWallSpawner(e, SOLDIERS_FIRST); }
void Stage03Type25(Enemy& e) { RunWallSpawner(e, GUNNERS_FIRST); }
