#include "enemy/wall_spawner.h"

#include <algorithm>

#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "media/hud_state.h"

namespace {

constexpr int SIGN_DISTANCE = 112;
constexpr int WARNING_SIGN_KIND = 2;
constexpr int SIGN_POINTS_LEFT = 512, SIGN_POINTS_RIGHT = 0;
constexpr int SIGN_POINTS_UP = 768, SIGN_POINTS_DOWN = 256;

void SetUp(Enemy& e, bool required) {
  e.State = ENEMY_ACTIVE;
  const int param = e.Frame;
  e.Frame = -1;
  e.HitClass = 0;
  e.ActiveMargin = -1;
  if (param % 2 == 1) e.EmergeVertical = 1;
  const bool towardPositive = param < 2;
  e.Work[1] = e.EmergeVertical ? 0 : (towardPositive ? 1 : -1);
  e.Work[2] = towardPositive ? 2 : -2;
  // The spawner itself is what holds the gate until it is spent: however it ends, the
  // enemies' one way out of play counts it off exactly once.
  if (required && !e.Required) {
    e.Required = 1;
    world.RequiredKills++;
  }
}

void PutUpSign(const Enemy& e) {
  const bool positive = e.Work[2] > 0;
  const int offset = positive ? SIGN_DISTANCE : -SIGN_DISTANCE;
  // The arrow points back at the wall the enemy is about to leave.
  if (e.EmergeVertical) {
    SpawnWarningMarker(WARNING_SIGN_KIND, e.X, e.Y + offset, positive ? SIGN_POINTS_UP : SIGN_POINTS_DOWN, e.Slot, -1,
                       false, false);
  } else {
    SpawnWarningMarker(WARNING_SIGN_KIND, e.X + offset, e.Y, positive ? SIGN_POINTS_LEFT : SIGN_POINTS_RIGHT, e.Slot,
                       -1, false, false);
  }
}

void Release(const Enemy& e, int type, bool required) {
  EnemySpawn spawn;
  spawn.type = type;
  spawn.x = e.X;
  spawn.y = e.Y;
  spawn.column = 0;
  spawn.row = 0;
  spawn.facingX = int16_t(e.Work[1]);
  spawn.wallEmerge = int16_t(e.Work[2]);
  spawn.required = required;
  spawn.emergeVertical = e.EmergeVertical;
  SpawnEnemy(spawn);  // a full band skips this one; it still counts as released
}

}  // namespace

void RunWallSpawner(Enemy& e, const WallSpawnerPlan& plan) {
  if (e.State == ENEMY_SPAWNED) {
    SetUp(e, plan.required);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  // Its clock stands still while the trapped message is on screen.
  if (hud.trappedReveal >= TRAPPED_START) e.Age--;
  const int tick = e.Age % plan.cycle;
  if (tick == plan.signAt) PutUpSign(e);
  if (tick != plan.releaseAt) return;
  const int released = std::clamp(e.Work[0], 0, WALL_SPAWNER_MAX_RELEASES - 1);
  Release(e, plan.types[size_t(released)], plan.required);
  if (++e.Work[0] >= std::min(plan.releases, WALL_SPAWNER_MAX_RELEASES)) e.State = ENEMY_FREE;
}
