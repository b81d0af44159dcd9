#include "parts/stage11_parts.h"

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
#include "parts/limb_rigs.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/damage.h"
#include "player/player.h"

namespace {

constexpr int HEAVY_BULLET = 3;

// Gone at once when destroyed: the machine's explosion covers it. The owner, or null when
// the part has nothing more to do this frame.
const Enemy* Alive(EnemyPart& part) {
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return nullptr;
  }
  return PartOwner(part);
}

// Shots that hit it hurt the machine.
void HitsTheHull(EnemyPart& part, int radius, int x, int y) {
  SetPartHitCircle(part, 0, radius, x, y);
  part.HitRole = PART_HIT_TARGET;
  part.HitClass = 0;
}

void FireHeavyRound(const EnemyPart& part, double x, double y, double angle, double speed) {
  FireRound(part, HEAVY_BULLET, x, y, angle, speed, 32);
}

// ---- Legs ----

constexpr int LEG_STRIDE = 10;
constexpr double LEG_SWING = 40;   // angle units either side of straight down
constexpr double LEG_HANG = 12;    // the piece's centre below its hip
constexpr int LEG_FRAME = 1;

// ---- The pile arm ----

constexpr int ARM_WINDUP = 24;   // it draws back, then drives the pile out
constexpr int ARM_OUT = 30;      // fully out from here
constexpr int ARM_HOLD = 44;     // and back in from here
constexpr int ARM_END = 58;
constexpr int ARM_COOLDOWN = 40;
constexpr double ARM_REACH = 36, ARM_REACH_STEP = 12;
constexpr int ARM_TIP_RADIUS = 14;
constexpr int ARM_DAMAGE = 48;
constexpr double ARM_SHOVE = 5.0;
constexpr int ARM_FRAMES = 4;

// ---- The cannon ----

constexpr double CANNON_TURN = 3.2;
constexpr double CANNON_MUZZLE = 34;
constexpr int CANNON_INTERVAL = 150;
constexpr int CANNON_READY = 90;
constexpr int CANNON_AIM_TOLERANCE = 48;
constexpr int CANNON_SHOTS[] = {16, 24, 32};
constexpr int CANNON_BURST_END = 48;
constexpr double CANNON_SPEED = 3.2;
constexpr int DAMAGED_FIRST_FRAME = 4;

// ---- The shoulder volley ----

constexpr int VOLLEY_RISE = 20;           // the shoulder plate lifts first
constexpr int VOLLEY_SHOTS[] = {24, 30, 36, 42, 48};
constexpr int VOLLEY_FAN[] = {-96, -48, 0, 48, 96};
constexpr int VOLLEY_END = 70;
constexpr double VOLLEY_SPEED = 2.6;
constexpr double SHOULDER_LIFT = 10;

bool IsIn(int value, const int* values, int count) {
  return std::find(values, values + count, value) != values + count;
}

}  // namespace

// A leg swinging from its hip with the machine's stride; the far leg half a step behind.
void PartT24S11(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.Phase = int16_t(part.Angle);  // 256 or 768: the two legs out of step
    part.VisibleMargin = 96;
    HitsTheHull(part, 16, 0, 0);
  }
  if (Alive(part) == nullptr) return;
  const Enemy* owner = PartOwner(part);
  GaitFollow(LEG_STRIDE, part);
  part.Facing = int16_t(owner->Facing4 % 3 == 0 ? owner->Facing4 : 1);
  const double swing = LEG_SWING * SinA(part.Phase);
  const int angle = NormalizeAngle(int(ANGLE_DOWN + (FacesLeft(part) ? swing : -swing)));
  part.X += LEG_HANG * CosineTable[angle];
  part.Y += LEG_HANG * SineTable[angle];
  part.Angle = NormalizeAngleReal(angle + ANGLE_HALF);  // the piece lies along x
  part.Frame = LEG_FRAME;
}

// The head: its eye sweeps while it searches and holds on the mech once engaged.
void PartT29S11(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    HitsTheHull(part, 20, 0, 0);
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  part.Frame = owner->Awareness == AWARENESS_ENGAGED ? 0 : int16_t((part.FrameCounter / 10) % 4);
}

// The pile arm: ordered out (Busy 1) it draws back, drives the pile out at the mech in front
// and pulls it in again. The pile's tip hurts and shoves the mech once a thrust.
void PartT26S11(EnemyPart& part) {
  int32_t& extension = part.WorkInt[0];  // 0 in .. 3 fully out
  int32_t& struck = part.WorkInt[1];
  int32_t& cooldown = part.WorkInt[2];
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    part.Busy = 0;
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  if (cooldown > 0) --cooldown;
  if (part.Busy == 1 && cooldown > 0) part.Busy = 1;  // ordered: it goes once it has recovered
  else if (part.Busy > 0) ++part.Busy;
  const int t = part.Busy;
  if (t <= 1) {
    extension = 0;
  } else if (t < ARM_WINDUP) {
    extension = 0;
    part.Recoil = 6.0 * t / ARM_WINDUP;  // drawing back
  } else if (t < ARM_OUT) {
    extension = std::min(3, 1 + (t - ARM_WINDUP) / 2);
    part.Recoil = 0;
    if (t == ARM_WINDUP) struck = 0;
  } else if (t < ARM_HOLD) {
    extension = 3;
  } else if (t < ARM_END) {
    extension = std::max(0, 3 - (t - ARM_HOLD) / 4);
  } else {
    extension = 0;
    part.Busy = 0;
    cooldown = ARM_COOLDOWN;
  }
  RecoilPull(part);
  part.Frame = int16_t(std::clamp<int>(extension, 0, ARM_FRAMES - 1));
  // The tip: out in front of the arm by how far the pile is driven.
  const double direction = FacesLeft(part) ? -1 : 1;
  const double tipX = part.X + direction * (ARM_REACH + ARM_REACH_STEP * extension);
  const double tipY = part.Y;
  if (extension >= 2 && struck == 0 && game.DeathCounter == 0) {
    for (int i = 0; i < PLAYER_HIT_CIRCLES; ++i) {
      const double dx = HitCircleX(i) - tipX, dy = HitCircleY(i) - tipY;
      const double reach = ARM_TIP_RADIUS + player.HitRadius[i];
      if (dx * dx + dy * dy > reach * reach) continue;
      struck = 1;
      ContactPush(ARM_SHOVE, int16_t(direction < 0 ? ANGLE_LEFT : 0), 0, true, ARM_DAMAGE, 0);
      DamagePlayer(ARM_DAMAGE, false);
      SpawnEffect(EFFECT_SPARK, tipX, tipY, 0, 0, 0, EFFECT_BAND_FRONT, 1.0);
      break;
    }
  }
}

// The cannon: tracks the mech on the side the machine faces and fires three heavy rounds
// after a glint; it shows its damage once the machine is down to half.
void PartT25S11(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    HitsTheHull(part, 18, 0, 0);
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  RecoilPull(part);
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  const int barrel = int(part.TargetAngle);
  const double muzzleX = RotateOffsetX(part.X, CANNON_MUZZLE, 0, barrel);
  const double muzzleY = RotateOffsetY(part.Y, CANNON_MUZZLE, 0, barrel);
  const double toMech = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
  const int aim = int(left ? ClampAngleToArc(toMech, 384, 640, 0) : ClampAngleToArc(toMech, 896, 128, 0));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED && game.DeathCounter == 0;
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, part.Y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert && part.Busy == 0 && part.FireTimer % ScaleInterval(CANNON_INTERVAL, 0, false) == 0 &&
      std::abs(AngleDeltaInt(aim, barrel)) < CANNON_AIM_TOLERANCE && PartFireReady(part, CANNON_READY, 0)) {
    part.Busy = 1;
    Glint(muzzleX, muzzleY);
  }
  int flash = 0;
  if (part.Busy > 0 && !game.stageCleared) {
    for (int at : CANNON_SHOTS) {
      if (part.Busy == at) {
        FireHeavyRound(part, muzzleX, muzzleY, part.TargetAngle, CANNON_SPEED);
        part.Recoil = 6.0;
      }
      if (part.Busy >= at && part.Busy < at + 6) flash = 1 + (part.Busy - at) / 2;
    }
    if (++part.Busy >= CANNON_BURST_END) part.Busy = 0;
  } else {
    part.Busy = 0;
    part.TargetAngle = TurnToward(alert ? aim : (left ? ANGLE_HALF : 0), part.TargetAngle, CANNON_TURN);
  }
  const bool damaged = owner->MaxHp > 0 && owner->Hp * 2 < owner->MaxHp;
  part.Frame = int16_t((damaged ? DAMAGED_FIRST_FRAME : 0) + flash);
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}

// The shoulder plate over the cannon: an armour that stops shots. Ordered (Busy 1) it lifts
// and the machine looses a fan of five heavy rounds at the mech from under it.
void PartT27S11(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    part.Frame = 0;
    SetPartHitCircle(part, 0, 22, 0, -6);
    SetPartHp(part, -1, false);
    part.HitRole = PART_HIT_TARGET;
    part.HitClass = 1;
  }
  const Enemy* owner = Alive(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowParentMirrored(part);
  double lift = 0;
  if (part.Busy > 0) {
    const int t = part.Busy;
    lift = SHOULDER_LIFT * std::min(t, VOLLEY_RISE) / VOLLEY_RISE;
    if (t > VOLLEY_END - VOLLEY_RISE) lift = SHOULDER_LIFT * std::max(0, VOLLEY_END - t) / VOLLEY_RISE;
    if (IsIn(t, VOLLEY_SHOTS, 5) && !game.stageCleared) {
      const int k = int(std::find(VOLLEY_SHOTS, VOLLEY_SHOTS + 5, t) - VOLLEY_SHOTS);
      const double aim = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
      FireHeavyRound(part, part.X, part.Y - lift, NormalizeAngleReal(aim + VOLLEY_FAN[k]), VOLLEY_SPEED);
    }
    if (++part.Busy >= VOLLEY_END) part.Busy = 0;
  }
  part.Y -= lift;
}
