#include "parts/stage04_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_actions.h"
#include "parts/gun_mounts.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int FRAMES = 4;
// On stage 8 the engine pods share their picture row with the bridge's parts, and the
// hatches theirs with the allies' jets.
int PodFirstFrame() { return game.Stage == 8 ? 6 : 0; }
int HatchFirstFrame() { return game.Stage == 8 ? 4 : 0; }

// Set up on the first update, gone at once when destroyed (the gunship's explosion covers
// it). False when the part has nothing more to do this frame.
bool Alive(EnemyPart& part) {
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return false;
  }
  return PartOwner(part) != nullptr;
}

// Shots that hit the pods and the core hurt the gunship itself.
void HitsTheHull(EnemyPart& part, int radius) {
  SetPartHitCircle(part, 0, radius, 0, 0);
  part.HitRole = PART_HIT_TARGET;
  part.HitClass = 0;
}

// ---- The cannons ----

constexpr double CANNON_TURN = 3.2;
constexpr double CANNON_MUZZLE = 26;
constexpr int CANNON_ARC_LO = 64, CANNON_ARC_HI = 448;  // it covers the half circle below
constexpr int CANNON_INTERVAL = 100;
constexpr int CANNON_READY = 60;
constexpr int CANNON_AIM_TOLERANCE = 40;
constexpr int CANNON_SHOTS[] = {18, 26};  // after the glint
constexpr int CANNON_BURST_END = 40;
constexpr double CANNON_BULLET_SPEED = 2.6;
constexpr int HEAVY_BULLET = 3;
constexpr double CANNON_RECOIL = 5;
constexpr int SECOND_CANNON = 1;  // its spawn frame: it keeps half a beat behind the first

int CannonFlash(int busy) {
  for (int at : CANNON_SHOTS) {
    if (busy >= at && busy < at + 6) return 1 + (busy - at) / 2;
  }
  return 0;
}

}  // namespace

// An engine pod under a wing: its flame flickers, and it is part of the gunship's hull.
void PartT24S4(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    HitsTheHull(part, 22);
  }
  if (!Alive(part)) return;
  FollowParent(part);
  // The two pods flicker out of step.
  const int stagger = part.OffsetAlong < 0 ? 0 : 2;
  part.Frame = int16_t(PodFirstFrame() + (part.FrameCounter / 3 + stagger) % FRAMES);
}

// The glowing core at the heart of the gunship: it beats faster as the gunship weakens.
void PartT25S4(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    HitsTheHull(part, 20);
  }
  if (!Alive(part)) return;
  const Enemy* owner = PartOwner(part);
  FollowOwner(part);
  const int health = owner->MaxHp > 0 ? owner->Hp * 4 / owner->MaxHp : 4;  // 0..4
  const int beat = 3 + 3 * std::clamp(health, 0, 4);
  part.Frame = int16_t((part.FrameCounter / beat) % FRAMES);
}

// A missile hatch on the back: it opens while the gunship orders a salvo, and closes after.
void PartT26S4(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.Frame = 0;
  }
  if (!Alive(part)) return;
  FollowOwner(part);
  // WorkInt[0]: how far open, 0..3.
  if (part.FrameCounter % 4 == 0) {
    part.WorkInt[0] = std::clamp(part.WorkInt[0] + (part.Busy != 0 ? 1 : -1), 0, FRAMES - 1);
  }
  part.Frame = int16_t(HatchFirstFrame() + part.WorkInt[0]);
}

// A cannon under the hull: it tracks the mech anywhere below the gunship and fires pairs of
// heavy rounds, a glint at the muzzle first.
void PartT27S4(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.WorkInt[0] = part.Frame;  // which cannon
    part.Frame = 0;
    part.TargetAngle = ANGLE_DOWN;
  }
  if (!Alive(part)) return;
  const Enemy* owner = PartOwner(part);
  FollowOwner(part);
  RecoilPull(part);
  const int barrel = int(part.TargetAngle);
  const double muzzleX = RotateOffsetX(part.X, CANNON_MUZZLE, 0, barrel);
  const double muzzleY = RotateOffsetY(part.Y, CANNON_MUZZLE, 0, barrel);
  const int aim = int(ClampAngleToArc(AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0)), CANNON_ARC_LO,
                                      CANNON_ARC_HI, 0));
  const bool awake = owner->State == ENEMY_ACTIVE && owner->Awareness == AWARENESS_ENGAGED && game.DeathCounter == 0;
  if (part.FireTimer > 0 && (!awake || PathBlocked(aim, part.X, part.Y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  // The second cannon keeps half a beat behind the first, so the pair alternates.
  const int interval = ScaleInterval(CANNON_INTERVAL, 0, false);
  const int beat = part.FireTimer + (part.WorkInt[0] == SECOND_CANNON ? interval / 2 : 0);
  if (awake && part.Busy == 0 && part.FireTimer > 0 && beat % interval == 0 &&
      std::abs(AngleDeltaInt(aim, barrel)) < CANNON_AIM_TOLERANCE && PartFireReady(part, CANNON_READY, 0)) {
    part.Busy = 1;
    Glint(muzzleX, muzzleY);
  }
  if (part.Busy > 0 && !game.stageCleared) {
    for (int at : CANNON_SHOTS) {
      if (part.Busy != at) continue;
      FireRound(part, HEAVY_BULLET, muzzleX, muzzleY, part.TargetAngle, CANNON_BULLET_SPEED, 16);
      part.Recoil = CANNON_RECOIL;
    }
    part.Frame = int16_t(CannonFlash(part.Busy));
    if (++part.Busy >= CANNON_BURST_END) part.Busy = 0;
  } else {
    part.Busy = 0;
    part.Frame = 0;
    if (awake) part.TargetAngle = TurnToward(aim, part.TargetAngle, CANNON_TURN);
  }
  // The picture points left.
  part.Angle = NormalizeAngleReal(ANGLE_HALF + part.TargetAngle);
}
