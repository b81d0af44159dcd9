/*
 * Runs the per-frame behaviours of small flier and crawler parts: the drone's pod gun, the
 * crawler's tread, the bomb's exhaust plume and an invisible trip circle. Each sets itself up on
 * its first update while PART_SPAWNED. SetUpOrGone then frees the record once the state reaches
 * PART_DESTROYED; none of them has a death phase of its own. Only the pod gun runs a sequence.
 * FireTimer and PartFireReady gate its start, then Busy counts a blinking wind-up to a single
 * round at POD_FIRE_AT and ends at POD_BURST_END. PointPod turns TargetAngle into the drawn facing
 * and angle.
 */
#include "parts/flyer_parts.h"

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
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// ---- The drone's pod gun ----

constexpr int STRAIGHT_BULLET = 1;
constexpr double POD_TURN = 6.0;
constexpr double POD_MUZZLE = 20;
// Angles from 0 to a half turn cover the lower half of the circle, so aims above the drone are
// clamped back onto this span.
constexpr int POD_ARC_LO = 0, POD_ARC_HI = ANGLE_HALF;  // it only ever points below the drone
constexpr int POD_INTERVAL = 96;
constexpr int POD_READY = 64;
constexpr int POD_AIM_TOLERANCE = 32;
constexpr int POD_FIRE_AT = 28;  // the wind-up: the gun holds still and blinks this long
// After the round at 28, Busy runs on to 43 and then returns to 0, which gives a 16-frame pause
// before the gun can swing again.
constexpr int POD_BURST_END = 44;
constexpr int POD_BLINK_EVERY = 4;
constexpr int16_t POD_BLINK = 200;
constexpr double POD_BULLET_SPEED = 2.5;
constexpr double POD_BULLET_MARGIN = 16;
constexpr double POD_RECOIL = 5.0;
constexpr double RECOIL_EASE = 0.5;
constexpr int FLASH_FRAMES = 3;

// The rifle picture points left; mirrored it points right.
void PointPod(EnemyPart& part) {
  // A strict test: straight down sits exactly a quarter turn from 0, so it counts as left, giving
  // Facing 0 and angle half + quarter.
  const bool right = std::abs(AngleDelta(0, part.TargetAngle)) < ANGLE_QUARTER;
  part.Facing = right ? 3 : 0;
  part.Angle = NormalizeAngleReal((right ? 0 : ANGLE_HALF) + part.TargetAngle);
}

void FirePod(EnemyPart& part, double muzzleX, double muzzleY) {
  BulletSpawn shot;
  shot.x = muzzleX;
  shot.y = muzzleY;
  shot.speed = POD_BULLET_SPEED;
  shot.angle = part.TargetAngle;
  shot.type = STRAIGHT_BULLET;
  shot.shooterSlot = part.OwnerSlot;
  shot.margin = POD_BULLET_MARGIN;
  shot.onScreenOnly = true;
  SpawnBullet(shot);
  part.Recoil = POD_RECOIL;
}

// Busy 28..30 shows picture 1 (flash), and 31..33 shows picture 2. Every other value shows the
// rest picture 0.
int PodFrame(int busy) {
  if (busy < POD_FIRE_AT || busy >= POD_FIRE_AT + 2 * FLASH_FRAMES) return 0;
  return busy < POD_FIRE_AT + FLASH_FRAMES ? 1 : 2;
}

// ---- The crawler's treads ----

constexpr int TREAD_STRIDE = 8;
constexpr int TREAD_CIRCLE = 2;
constexpr int TREAD_LIFT = 1;

// ---- The exhaust plume ----

constexpr int PLUME_FIRST = 2, PLUME_LAST = 3;  // the jet sheet's steady flame
constexpr double PLUME_MARGIN = 48;

// ---- The trip circle ----

constexpr int TRIP_RADIUS = 20;

bool SetUpOrGone(EnemyPart& part) {
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;  // the owner's explosion covers it
    return false;
  }
  return true;
}

}  // namespace

void PartT11A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.Frame = 0;
    part.VisibleMargin = 48;
    part.TargetAngle = ANGLE_QUARTER;  // straight down
  }
  if (!SetUpOrGone(part)) return;
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  // Recoil pushes the pod back along its barrel. A recoil of 5 eases out in 10 frames.
  part.X -= CosA(int(part.TargetAngle)) * part.Recoil;
  part.Y -= SinA(int(part.TargetAngle)) * part.Recoil;
  part.Recoil = std::max(0.0, part.Recoil - RECOIL_EASE);
  const double muzzleX = RotateOffsetX(part.X, POD_MUZZLE, 0, part.TargetAngle);
  const double muzzleY = RotateOffsetY(part.Y, POD_MUZZLE, 0, part.TargetAngle);
  const int aim = int(ClampAngleToArc(AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0)), POD_ARC_LO, POD_ARC_HI, 0));
  // The gun stays idle while the owner's WallEmerge is non-zero, even when engaged.
  const bool alert = owner->Awareness == AWARENESS_ENGAGED && owner->WallEmerge == 0;
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, part.Y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert && part.Busy == 0) {
    const int interval = ScaleInterval(POD_INTERVAL, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && std::abs(AngleDeltaInt(aim, int(part.TargetAngle))) < POD_AIM_TOLERANCE &&
        PartFireReady(part, POD_READY, 0)) {
      part.Busy = 1;
      SpawnEffect(EFFECT_SPARK, muzzleX, muzzleY, 0, 0, 0, EFFECT_BAND_FRONT, 1.0);
    }
  }
  // A stage clear sends the gun to the else branch, which drops any burst in progress.
  if (part.Busy > 0 && !game.stageCleared) {
    // Holding its aim, the gun blinks until the round leaves.
    if (part.Busy < POD_FIRE_AT && part.Busy % POD_BLINK_EVERY == 0) part.Flash = POD_BLINK;
    if (part.Busy == POD_FIRE_AT) FirePod(part, muzzleX, muzzleY);
    part.Frame = PodFrame(part.Busy);
    if (++part.Busy >= POD_BURST_END) part.Busy = 0;
  } else {
    part.Busy = 0;
    part.Frame = 0;
    // With nothing engaged the pod swings back to straight down.
    const int rest = ANGLE_QUARTER;
    part.TargetAngle = TurnToward(alert ? aim : rest, part.TargetAngle, POD_TURN);
  }
  PointPod(part);
}

void PartT12A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 16;
    // The gait phase starts from the spawn angle.
    part.Phase = int16_t(part.Angle);
  }
  if (!SetUpOrGone(part)) return;
  Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  AnimatedLegRunning(part, TREAD_STRIDE, TREAD_CIRCLE, TREAD_LIFT);
  // The near tread rattles the body a pixel as it rolls.
  if (!IsFarLeg(part)) owner->BodyOffsetY = int16_t(part.Lift > 0 ? -1 : 0);
}

void PartT15A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.BlendMode = 1;
    part.BlendAlpha = 255;
    part.VisibleMargin = PLUME_MARGIN;
    part.Frame = PLUME_FIRST;
  }
  if (!SetUpOrGone(part)) return;
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  // The flame sheet points right from its nozzle; the bomb's picture faces left, so the
  // body's own angle points the flame out of its tail.
  part.Facing = 0;
  // The plume's angle is copied from the bomb's angle each frame.
  part.Angle = owner->Angle;
  // Alternates between pictures 2 and 3 each frame.
  part.Frame = part.Frame >= PLUME_LAST ? PLUME_FIRST : part.Frame + 1;
}

void PartT21A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    // A positive spawn frame sets the radius; otherwise it is 20. Frame −1 afterwards keeps it
    // from being drawn.
    SetPartHitCircle(part, 0, part.Frame > 0 ? part.Frame : TRIP_RADIUS, 0, 0);
    part.HitRole = PART_HIT_CONTACT;
    part.HitClass = 0;
    part.Frame = -1;
  }
  if (!SetUpOrGone(part)) return;
  FollowOwner(part);
}
