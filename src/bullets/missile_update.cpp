#include "bullets/missile_update.h"

#include <algorithm>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "bullets/enemy_targets.h"
#include "bullets/missile_pool.h"
#include "bullets/shell_rules.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "player/damage.h"
#include "player/player.h"
#include "stage/stage_assets.h"

namespace {

constexpr int32_t AGE_WRAP = 268435455;

bool InTheAir(const Missile& m) { return m.State == MISSILE_LAUNCHED || m.State == MISSILE_FLYING; }

bool TouchesMech(const Missile& m) {
  for (int j = 0; j < PLAYER_HIT_CIRCLES; ++j) {
    for (int i = 0; i < MISSILE_CIRCLES && m.CircleRadius[i] >= 0; ++i) {
      if (CirclesOverlap(MissileCircleX(m, i), MissileCircleY(m, i), m.CircleRadius[i], HitCircleX(j), HitCircleY(j),
                         player.HitRadius[j])) {
        return true;
      }
    }
  }
  return false;
}

// Contact with the mech comes before the missile moves. Only a missile still in the air can
// touch it: a destroyed one is already exploding and a free slot holds nothing.
void ContactWithMech(Missile& m) {
  if (!InTheAir(m) || !PlayerAlive() || ControlMode != CONTROL_NORMAL) return;
  if (IsOffScreen(player.X, player.Y, player.VisibilityMargin)) return;
  if (m.HitClass != 1 && m.HitClass != 2) return;
  if (m.Damage < 0 || game.hp <= 0 || !TouchesMech(m)) return;
  DamagePlayer(m.Damage, false);
  m.State = MISSILE_DESTROYED;
}

PlacedCircles PlaceCircles(const Missile& m) {
  PlacedCircles circles;
  for (int i = 0; i < MISSILE_CIRCLES && m.CircleRadius[i] >= 0; ++i) {
    circles.Add(MissileCircleX(m, i), MissileCircleY(m, i), m.CircleRadius[i]);
  }
  return circles;
}

// The first class-3 target the missile touches takes its damage, and the missile bursts.
bool StrikesClass3Enemy(Missile& m) {
  bool hit = false;
  const PlacedCircles circles = PlaceCircles(m);
  ForEachClass3Target([&](Enemy& enemy) {
    if (!CirclesTouchEnemy(enemy, circles)) return true;
    hit = true;
    m.State = MISSILE_DESTROYED;
    DamageEnemy(enemy, m.Damage);
    return false;
  });
  return hit;
}

int LoadedArea() { return stageAssets.LoadedEnemyArea >= 0 ? stageAssets.LoadedEnemyArea : CurrentArea(); }

void UpdateSlot(int slot) {
  Missile& m = MissilePool[slot];
  ContactWithMech(m);
  if (m.State == MISSILE_FREE) {
    ResetMissile(m);
    return;
  }
  DrawMissile(m);
  const double prevX = m.X, prevY = m.Y;
  if (MissileBehaviour behaviour = MissileBehaviourFor(m.Type, LoadedArea())) {
    behaviour(m);
  } else {
    m.State = MISSILE_REMOVED;
  }
  m.Age = (m.Age + 1) % AGE_WRAP;

  // A cull margin of -1 never culls by the screen or the map; this far out it is gone anyway,
  // or the 64 slots would fill with missiles that lost their way.
  const bool farAway = IsOutsideMap(m.X, m.Y, FAR_OUTSIDE_MAP);
  const bool nearPlay = !IsOffScreen(m.X, m.Y, m.CullMargin) || !IsOutsideMap(m.X, m.Y, m.CullMargin);
  if (farAway || !nearPlay) {
    ResetMissile(m);
    return;
  }
  if (m.State == MISSILE_FLYING && m.HitClass > 1) ShotsStrikeMissile(m);
  if (m.State == MISSILE_FLYING && m.HitsEnemies == 1 && !StrikesClass3Enemy(m) &&
      MissileTerrainContact(m, prevX, prevY)) {
    m.State = MISSILE_DESTROYED;
  }
  if (m.State == MISSILE_FLYING && (game.stageCleared || world.BulletClearTimer > 0)) m.State = MISSILE_DESTROYED;
  if (m.State == MISSILE_REMOVED) ResetMissile(m);
}

}  // namespace

double MissileCircleX(const Missile& m, int i) {
  return RotateOffsetX(m.X, m.CircleAlong[i], m.CircleSide[i], m.DrawAngle);
}

double MissileCircleY(const Missile& m, int i) {
  return RotateOffsetY(m.Y, m.CircleAlong[i], m.CircleSide[i], m.DrawAngle);
}

bool MissileTerrainContact(const Missile& m, double prevX, double prevY) {
  if (!InTheAir(m)) return false;
  if (SegmentHitsSolids(m.X, m.Y, prevX, prevY) >= 0) return true;
  double x = m.X, y = m.Y;
  int side = 0;
  return SegmentHitsTerrain(&x, &y, prevX, prevY, true, &side) >= 0;
}

void UpdateMissiles(int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, MISSILE_POOL_SIZE);
  const Class3ReachesMeasured class3Reaches;
  for (int slot = first; slot < end; ++slot) UpdateSlot(slot);
}
