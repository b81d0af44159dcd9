/*
 * Counts the enemy bullets and missiles that still threaten the mech and keeps the frame counter
 * that lets a boss's exit stop waiting on them. The counter grows only while the stage is cleared
 * through a boss-opened exit and resets otherwise, so one call per frame makes it count frames.
 */
#include "bullets/shell_rules.h"

#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/world_state.h"

namespace {

constexpr int SMOKE_EMITTER_TYPE = 14;
constexpr int DEBRIS_EMITTER_TYPE = 15;

bool BulletThreatens(const EnemyBullet& b) {
  if (b.State != BULLET_NEW && b.State != BULLET_ACTIVE) return false;
  return b.Type != SMOKE_EMITTER_TYPE && b.Type != DEBRIS_EMITTER_TYPE;
}

}  // namespace

int CountThreateningShells() {
  int count = 0;
  for (const EnemyBullet& b : EnemyBulletPool) count += BulletThreatens(b) ? 1 : 0;
  for (const Missile& m : MissilePool) count += m.State == MISSILE_FLYING ? 1 : 0;

  // The wait at a boss's exit is counted from the frame the mech reached it.
  if (game.stageCleared && world.ExitOpenedByBoss) {
    // Capping at the limit keeps the int16_t counter from wrapping while the mech waits.
    if (bulletWorld.ShellHoldFrames < SHELL_HOLD_LIMIT) ++bulletWorld.ShellHoldFrames;
  } else {
    bulletWorld.ShellHoldFrames = 0;
  }
  if (bulletWorld.ShellHoldFrames >= SHELL_HOLD_LIMIT) count = 0;
  // The stored copy is clamped to the int16_t range; the returned count is not.
  world.CountedShells = int16_t(count > INT16_MAX ? INT16_MAX : count);
  return count;
}
