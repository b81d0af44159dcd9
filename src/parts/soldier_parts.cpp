#include "parts/soldier_parts.h"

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
#include "player/player.h"

namespace {

constexpr int STRAIGHT_BULLET = 1;
constexpr double BULLET_MARGIN = 16;
constexpr double SHOT_RECOIL = 6.0;

// ---- Feet ----

constexpr int FRAME_OFFSET = 3;  // WorkInt: the alternate picture set's first frame

void SoldierFoot(EnemyPart& part) {
  int32_t& offset = part.WorkInt[FRAME_OFFSET];
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    offset = part.Frame;
    part.VisibleMargin = offset != 0 ? 48 : 32;
    part.Phase = int16_t(part.Angle);
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;  // the body's explosion covers it
    return;
  }
  Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Frame -= offset;
  AnimatedLeg(part, offset != 0 ? 6 : 5, offset != 0 ? 12 : 8, 1);
  const bool farFoot = IsFarLeg(part);
  if (farFoot) {
    const bool turning = owner->Facing4 == 1 || owner->Facing4 == 2;
    // The body bobs with the stride and squats after a landing.
    owner->BodyOffsetY = turning ? 0
                                 : int16_t(std::trunc(std::fabs(RotateOffsetX(0, 8, 0, part.Phase))) +
                                           owner->StaggerTimer / 2);
  }
  // On a slope the feet reach further down.
  const int d = int(std::trunc(std::fabs((owner->TerrainDown / 2) * SinA(owner->TargetAngle))));
  part.HitYOffset = int16_t(d);
  if (farFoot) {
    owner->BodyOffsetY = int16_t(owner->BodyOffsetY + d);
    owner->Angle2 = part.Phase;  // the gun mount bobs with this gait
  }
  part.Frame += offset;
}

// ---- The gunner's rifle ----

constexpr double RIFLE_TURN = 4.8;
constexpr double RIFLE_MUZZLE = 51;
constexpr double RIFLE_SIDE = 11;
constexpr int RIFLE_INTERVAL = 64;
constexpr int RIFLE_READY = 64;
constexpr int RIFLE_FIRE_AT = 15;  // the round leaves on this frame of the burst
constexpr int RIFLE_BURST_END = 32;
constexpr double RIFLE_BULLET_SPEED = 2.5;
constexpr int RIFLE_AIM_TOLERANCE = 64;
constexpr int FLASH_FRAMES = 3;  // the rifle picture flashes for this many frames per picture

// One straight round along the gun's aim (its speed scaled for the difficulty, only while the
// muzzle is near the view) and its spent casing.
void FireStraightRound(EnemyPart& part, double muzzleX, double muzzleY, double speed) {
  FireRound(part, STRAIGHT_BULLET, muzzleX, muzzleY, part.TargetAngle, speed, BULLET_MARGIN);
  EjectCasing(part, 8, -8, 0, EFFECT_CARTRIDGE, 0);
}

void FireRifle(EnemyPart& part, double muzzleX, double muzzleY) {
  FireStraightRound(part, muzzleX, muzzleY, RIFLE_BULLET_SPEED);
  part.Recoil = SHOT_RECOIL;
}

// The muzzle flash: frames 1 and 2 of the sheet, for a few frames after the round left.
int RifleFrame(int busy) {
  if (busy < RIFLE_FIRE_AT || busy >= RIFLE_FIRE_AT + 2 * FLASH_FRAMES) return 0;
  return busy < RIFLE_FIRE_AT + FLASH_FRAMES ? 1 : 2;
}

// ---- The foot soldier's carbine ----

constexpr double CARBINE_MUZZLE = 28;  // the barrel tip in the body picture, from its anchor
constexpr int CARBINE_INTERVAL = 80;
constexpr int CARBINE_READY = 48;
constexpr int CARBINE_SHOTS[] = {12, 18, 24};  // the burst, after a short halt
constexpr int CARBINE_BURST_END = 40;
constexpr double CARBINE_BULLET_SPEED = 2.2;
constexpr double CARBINE_LEVEL_BAND = 40;  // the mech counts as level within this height
constexpr double CARBINE_RANGE = 400;

bool MechLevelInFront(const EnemyPart& part, double muzzleX, double muzzleY) {
  const double dx = HitCircleX(0) - muzzleX;
  const double dy = HitCircleY(0) - muzzleY;
  const bool inFront = FacesLeft(part) ? dx < 0 : dx > 0;
  return inFront && std::fabs(dx) < CARBINE_RANGE && std::fabs(dy) < CARBINE_LEVEL_BAND;
}

}  // namespace

void PartT0A0(EnemyPart& part) { SoldierFoot(part); }

void PartT18A0(EnemyPart& part) { SoldierFoot(part); }

void PartT1A0(EnemyPart& part) {
  const Enemy* owner = MountGun(part, 0, WALKER_GUN_PULL);
  if (owner == nullptr) return;
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  if (owner->Awareness == AWARENESS_UNAWARE) {
    part.TargetAngle = TurnToward(left ? ANGLE_HALF : 0, part.TargetAngle, RIFLE_TURN);
  }
  const double side = left ? -RIFLE_SIDE : RIFLE_SIDE;
  const int barrel = int(part.TargetAngle);
  const double rootX = RotateOffsetX(part.X, 0, side, barrel);
  const double rootY = RotateOffsetY(part.Y + part.HitYOffset, 0, side, barrel);
  const double muzzleX = RotateOffsetX(part.X, RIFLE_MUZZLE, side, barrel);
  const double muzzleY = RotateOffsetY(part.Y + part.HitYOffset, RIFLE_MUZZLE, side, barrel);
  const int aim = int(left ? ClampAngleToArc(AngleTo(rootX, rootY, HitCircleX(0), HitCircleY(0)), 384, 640, owner->Angle)
                           : ClampAngleToArc(AngleTo(rootX, rootY, HitCircleX(0), HitCircleY(0)), 896, 128, owner->Angle));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, part.Y + part.HitYOffset, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert) {
    const int interval = ScaleInterval(RIFLE_INTERVAL, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && std::abs(AngleDeltaInt(aim, barrel)) < RIFLE_AIM_TOLERANCE &&
        PartFireReady(part, RIFLE_READY, 0) && part.Busy == 0) {
      part.Busy = 1;
      Glint(muzzleX, muzzleY);
    }
  }
  if (part.Busy > 0 && !game.stageCleared) {
    if (part.Busy == RIFLE_FIRE_AT) FireRifle(part, muzzleX, muzzleY);
    part.Frame = RifleFrame(part.Busy);
    if (++part.Busy >= RIFLE_BURST_END) part.Busy = 0;
  } else if (alert) {
    part.TargetAngle = TurnToward(aim, part.TargetAngle, RIFLE_TURN);
  }
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}

void PartT9A0(EnemyPart& part) {
  const Enemy* owner = MountGun(part, -1, WALKER_GUN_PULL);  // the carbine is part of the body picture
  if (owner == nullptr) return;
  const bool left = FacesLeft(part);
  part.TargetAngle = left ? ANGLE_HALF : 0;
  const double muzzleX = part.X + (left ? -CARBINE_MUZZLE : CARBINE_MUZZLE);
  const double muzzleY = part.Y + part.HitYOffset;
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  const bool level = MechLevelInFront(part, muzzleX, muzzleY);
  if (part.FireTimer > 0 && (!alert || !level || LineBlocked(muzzleX, muzzleY, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert && level && part.Busy == 0) {
    const int interval = ScaleInterval(CARBINE_INTERVAL, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && PartFireReady(part, CARBINE_READY, 0)) {
      part.Busy = 1;
      Glint(muzzleX, muzzleY);
    }
  }
  if (part.Busy <= 0 || game.stageCleared) return;
  for (const int at : CARBINE_SHOTS) {
    if (part.Busy == at) FireStraightRound(part, muzzleX, muzzleY, CARBINE_BULLET_SPEED);
  }
  if (++part.Busy >= CARBINE_BURST_END) part.Busy = 0;
}
