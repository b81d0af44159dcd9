#include "enemy/enemy_update.h"

#include <algorithm>

#include "base/angle_steps.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_dispatch.h"
#include "enemy/enemy_hits.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "parts/part_update.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

constexpr int AGE_WRAP = 268435455;
constexpr int16_t PICKUP_PLACER_TYPE = 23;  // stays until it has placed its pick-ups
constexpr int FIRST_COMBAT_SLOT = CLASS1_FIRST_SLOT;
constexpr int LAST_COMBAT_SLOT = CLASS3_FIRST_SLOT - 1;

bool InCombatBands(int slot) { return slot >= FIRST_COMBAT_SLOT && slot <= LAST_COMBAT_SLOT; }

double BodyY(const Enemy& e) { return e.Y + e.BodyOffsetY; }

bool OffScreen(const Enemy& e, double margin) { return IsOffScreen(e.X, BodyY(e), margin, std::max<int>(1, e.Layer)); }

// Enemies of earlier waves leave once the mech has moved on and they are out of sight.
bool Retires(const Enemy& e, int slot) {
  if (slot < CLASS1_FIRST_SLOT) {
    return world.RetireLevel > 0 && e.Layer == 1 && e.Wave <= world.RetireLevel && OffScreen(e, e.ActiveMargin);
  }
  const bool combatRule = world.CombatRetireLevel > 0 && InCombatBands(slot) && e.Type != PICKUP_PLACER_TYPE;
  if (combatRule) {
    if (e.Wave <= world.CombatRetireLevel && OffScreen(e, e.ActiveMargin)) return true;
  } else if (world.RetireLevel > 0 && e.Layer == 1 && e.Wave <= world.RetireLevel && OffScreen(e, e.ActiveMargin)) {
    return true;
  }
  if (IsOutsideMap(e.X, BodyY(e), e.ActiveMargin)) return true;
  // A walker that fell out of the playing area below is gone.
  return e.ActiveMargin >= 0 && !FlightMode && InCombatBands(slot) && e.Type != PICKUP_PLACER_TYPE &&
         BodyY(e) >= camera.LimitBottom + e.Radius;
}

// The used slots of classes 1 and 2: both bands of each, up to their marks.
template <typename Visit>
bool AnyCombatEnemy(Visit visit) {
  const SlotRange ranges[] = {{CLASS1_FIRST_SLOT, enemyBands.mainEnd[1]},
                              {CLASS1_ALT_FIRST_SLOT, enemyBands.alternateEnd[1]},
                              {CLASS2_FIRST_SLOT, enemyBands.mainEnd[2]},
                              {CLASS2_ALT_FIRST_SLOT, enemyBands.alternateEnd[2]}};
  for (const SlotRange& range : ranges) {
    for (int slot = range.first; slot < std::min(range.end, ENEMY_POOL_SIZE); ++slot) {
      if (visit(EnemyPool[slot])) return true;
    }
  }
  return false;
}

// A crushable enemy squeezed against another of classes 1 and 2 is destroyed.
bool CrushedByAnother(const Enemy& e) {
  return AnyCombatEnemy([&e](const Enemy& other) {
    if (&other == &e || other.State != ENEMY_ACTIVE || other.Crushable || other.HitClass <= 1) return false;
    for (int i = 0; i < ENEMY_HIT_CIRCLES && e.HitRadius[i] >= 1; ++i) {
      if (EnemyHitTest(HIT_BY_SHOT, EnemyCircleX(e, i), EnemyCircleY(e, i), e.HitRadius[i], other, ANSWER_HP) !=
          NO_HIT) {
        return true;
      }
    }
    return false;
  });
}

void UpdateOwnParts(Enemy& e, int countA, int countB) {
  const auto run = [&e](const int16_t* list, int count, int size) {
    for (int i = 0; i < std::min(count, size); ++i) {
      if (list[i] < 0 || list[i] >= PART_POOL_SIZE) continue;
      EnemyPart& part = PartPool[list[i]];
      const bool own = part.Owner.slot < 0 || (part.Owner.slot == e.Slot && part.Owner.serial == e.Serial);
      if (own) UpdatePart(part);
    }
  };
  run(e.PartListA, countA, PART_LIST_A_SIZE);
  run(e.PartListB, countB, PART_LIST_B_SIZE);
}

// The common rules before the behaviour runs.
void BeforeBehaviour(Enemy& e) {
  e.CarrySpeed = 0;
  if (e.AwarenessTimer > 0) e.AwarenessTimer--;
  if (e.AwarenessTimer == 0) GiveUp(e);
  if (e.StaggerTimer > 0) e.StaggerTimer--;
  e.PushSpeed = ApproachValue(e.PushSpeed, 0.05, 0);
  if (e.State == ENEMY_ACTIVE) {
    if (e.Dormant && world.WakeSignal) {
      e.Dormant = 0;
      e.Awareness = AWARENESS_ENGAGED;
    }
    if (e.Dormant && !IsOffScreen(e.X, e.Y, e.ActiveMargin)) e.Dormant = 0;
    if (e.Dormant) e.Awareness = AWARENESS_UNAWARE;
  }
  // A death is drawn facing fully left or right.
  if (e.State == ENEMY_DESTROYED) {
    const bool right = e.Facing4 > 1;
    e.Facing4 = right ? 3 : 0;
    e.Facing6 = right ? 5 : 0;
  }
  e.PrevX = e.X;
  e.PrevY = e.Y;
}

// A platform's solid body follows it: where it stood before it moved this frame, where it
// is now, and its box.
void SyncPlatformBody(const Enemy& e) {
  if (e.Category != 2 || e.PlatformEntry < 0 || e.PlatformEntry >= PLATFORM_TABLE_SIZE) return;
  SolidBody& body = PlatformTable.bodies[e.PlatformEntry];
  body.active = e.State == ENEMY_ACTIVE;
  body.x = e.X;
  body.y = e.Y;
  body.prevX = e.LastSeenX;
  body.prevY = e.LastSeenY;
  body.vx = e.X - e.LastSeenX;
  body.vy = e.Y - e.LastSeenY;
  body.halfWidth = e.TerrainHalfWidth;
  body.up = e.TerrainUp;
  body.down = e.TerrainDown;
}

void Age(Enemy& e) {
  e.Age = (e.Age + 1) % AGE_WRAP;
  e.ActiveTime = (e.ActiveTime + 1) % AGE_WRAP;
  if (e.Cooldown > 0) e.Cooldown--;
  if (e.Awareness == AWARENESS_UNAWARE || game.DeathCounter != 0) e.ActiveTime = 0;
}

}  // namespace

void UpdateEnemy(Enemy& e, int slot) {
  if (e.State == ENEMY_FREE) {
    // Freed by a behaviour or a rule: settle it now (a fresh record needs nothing).
    if (e.Serial != 0) ReleaseEnemy(e);
    return;
  }
  DrawEnemy(e);
  BeforeBehaviour(e);
  const int countA = e.PartCountA, countB = e.PartCountB;

  const EnemyBehaviour behaviour = EnemyBehaviourOf(e);
  // An enemy with no behaviour on this stage could never be fought or leave: it is not kept.
  if (behaviour == nullptr) {
    ReleaseEnemy(e);
    return;
  }
  behaviour(e);
  if (e.State == ENEMY_FREE) {
    ReleaseEnemy(e);
    return;
  }
  SyncPlatformBody(e);

  // The mech reached the exit: soldiers outside the map go, the rest fall when a boss says so.
  if (e.State == ENEMY_ACTIVE && InCombatBands(slot) && game.stageCleared) {
    if (IsOutsideMap(e.X, BodyY(e), e.ActiveMargin)) {
      e.State = ENEMY_FREE;
    } else if (world.ExitSweep) {
      e.State = ENEMY_DESTROYED;
    }
  }
  if (e.State != ENEMY_FREE && Retires(e, slot)) e.State = ENEMY_FREE;
  if (e.State == ENEMY_FREE) {
    ReleaseEnemy(e);
    return;
  }

  e.PrevBlockedLeft = e.BlockedLeft;
  e.PrevBlockedRight = e.BlockedRight;
  e.BlockedLeft = e.BlockedRight = 0;
  // Parts attached during this frame's behaviour first run next frame.
  UpdateOwnParts(e, countA, countB);
  // Scenery ages like everything else, and nothing more touches it.
  Age(e);
  if (slot < CLASS1_FIRST_SLOT) return;

  if (e.State == ENEMY_ACTIVE && e.ScalePercent == 100.0) ShotsAgainstEnemy(e);
  e.ShotAbsorbed = -1;
  if (e.State == ENEMY_ACTIVE && e.Crushable && CrushedByAnother(e)) e.State = ENEMY_DESTROYED;
  // A wreck no longer holds a gate.
  if (e.State > ENEMY_DYING && e.Required) SettleRequiredKill(e);
  if (e.KillRequest && e.State == ENEMY_ACTIVE) e.State = ENEMY_DESTROYED;
}

void UpdateEnemyRange(double playerX, double playerY, int first, int end) {
  end = std::min(end, ENEMY_POOL_SIZE);
  // Neither the mech's place nor its control changes during the band; only its death can.
  const bool mechInPlay = ControlMode == CONTROL_NORMAL && !IsOffScreen(player.X, player.Y, player.VisibilityMargin);
  const ShotReachesMeasured shotReaches;
  for (int slot = first; slot < end; ++slot) {
    // Jump the unused ends of the class-1 and class-2 main bands.
    if (slot >= enemyBands.mainEnd[1] && slot < CLASS1_ALT_FIRST_SLOT) slot = CLASS1_ALT_FIRST_SLOT;
    if (slot >= enemyBands.mainEnd[2] && slot >= CLASS2_FIRST_SLOT && slot < CLASS2_ALT_FIRST_SLOT) {
      slot = CLASS2_ALT_FIRST_SLOT;
    }
    if (slot >= end) break;
    Enemy& e = EnemyPool[slot];
    if (mechInPlay && game.DeathCounter == 0 && e.State != ENEMY_FREE) {
      const int16_t damage = EnemyContactTest(playerX, playerY, e);
      if (damage >= 0) {
        if (damage > 0 && game.hp > 0) {
          DamagePlayer(damage, false);
          if (e.ContactDamage > 0) e.State = ENEMY_DESTROYED;
        }
        Notice(e);
      }
    }
    UpdateEnemy(e, slot);
  }
}

void UpdateSceneryRange(int first, int end) {
  end = std::min(end, ENEMY_POOL_SIZE);
  for (int slot = first; slot < end; ++slot) UpdateEnemy(EnemyPool[slot], slot);
}

void DrawEnemyRange(int first, int end) {
  end = std::min(end, ENEMY_POOL_SIZE);
  for (int slot = std::max(0, first); slot < end; ++slot) DrawEnemy(EnemyPool[slot]);
}
