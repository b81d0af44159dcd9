#include "parts/heavy_walker_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/beam.h"
#include "bullets/bullet_pool.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// ---- Legs ----

constexpr int ROLE = 1;  // WorkInt: the segment's place in its leg
constexpr int SHOWN_WHILE_TURNING = 0;  // DrawFlags
constexpr int FRAMES_FACING_RIGHT = 3;
constexpr int TORN_HIP_FRAME = 6, TORN_KNEE_FRAME = 7;  // the pieces torn loose as it dies
constexpr int LEG_CIRCLE_RADIUS = 16;
constexpr int LEG_CIRCLES_ALONG[] = {6, 36, 66};
constexpr double FOOT_REACH = 23;
struct FootCircle {
  int radius, along, side;
};
// The foot facing left; facing right the sides of circles 0, 2 and 3 swap.
constexpr FootCircle FOOT_CIRCLES[] = {{8, 20, -20}, {19, 8, 0}, {8, 18, 20}, {6, 24, 30}};
constexpr int LEG_STRIDE = 16;
constexpr double SWING_FROM = 10, SWING_TO = 205;
constexpr int16_t HIP_SIDE = 269;
constexpr int KNEE_BEND = 64;
constexpr int16_t STEP_SHAKE = 0;
constexpr int HOLD_FRAMES = 8;
constexpr double DYING_HIP_TURN = 2;
constexpr int DYING_KNEE_ACCEL_EVERY = 5;
constexpr int PART_DYING = 4;

bool OwnerFacesRight(const Enemy& owner) { return owner.Facing4 > 1; }

void SetUpLeg(EnemyPart& part, const Enemy& owner) {
  part.State = PART_ACTIVE;
  const int role = part.Frame;
  part.WorkInt[ROLE] = role;
  part.Frame = role + (OwnerFacesRight(owner) ? FRAMES_FACING_RIGHT : 0);
  part.HitRole = PART_HIT_TARGET;
  part.HitClass = 0;
  part.AltHitFlag = 1;
  if (role == SEGMENT_FOOT) {
    for (int i = 0; i < 4; ++i) SetPartHitCircle(part, i, FOOT_CIRCLES[i].radius, FOOT_CIRCLES[i].along, FOOT_CIRCLES[i].side);
    part.WorkReal[LEG_REACH] = FOOT_REACH;
  } else {
    for (int i = 0; i < 3; ++i) SetPartHitCircle(part, i, LEG_CIRCLE_RADIUS, LEG_CIRCLES_ALONG[i], 0);
    part.WorkReal[LEG_REACH] = 0;
  }
  part.VisibleMargin = 96;
  part.Phase = int16_t(std::trunc(part.Angle));
}

void StrideLeg(EnemyPart& part, const Enemy& owner) {
  const int role = part.WorkInt[ROLE];
  const bool right = OwnerFacesRight(owner);
  // While the walker turns, its legs stand in their last pose under the turning hull (a hull
  // turning in mid-air reads as a fault) but are out of reach: nothing to shoot at but the hull.
  const bool turning = owner.Facing4 % 3 != 0;
  part.Facing = 0;
  part.DrawFlags[SHOWN_WHILE_TURNING] = 1;
  part.HitRole = turning ? PART_HIT_NONE : PART_HIT_TARGET;
  part.AltHitFlag = turning ? 0 : 1;
  part.Frame = role + (right ? FRAMES_FACING_RIGHT : 0);
  if (turning) part.X += owner.X - owner.PrevX;  // the rig rests; the legs still go with the hull
  if (role == SEGMENT_FOOT) {
    // The toe points the way the walker faces.
    for (const int i : {0, 2, 3}) part.HitOffsetY[i] = int16_t(right ? -FOOT_CIRCLES[i].side : FOOT_CIRCLES[i].side);
  }
  ThreeSegmentLeg(part, LEG_STRIDE, SWING_FROM, SWING_TO, HIP_SIDE, KNEE_BEND, STEP_SHAKE, HOLD_FRAMES, 0);
}

// The walker is dying: the hip swings level under the falling hull, the knee folds over to
// the ground, the foot stays where it stood.
void CollapseLeg(EnemyPart& part, const Enemy& owner) {
  const int role = part.WorkInt[ROLE];
  const bool right = OwnerFacesRight(owner);
  if (PartParent(part) == nullptr) FollowOwnerMirrored(part);
  if (role == SEGMENT_HIP) {
    part.Frame = TORN_HIP_FRAME;
    part.Angle = TurnToward(right ? ANGLE_HALF : 0, part.Angle, DYING_HIP_TURN);
  } else if (role == SEGMENT_KNEE) {
    part.Frame = TORN_KNEE_FRAME;
    SwingToAngle(part, std::trunc(part.OffsetAlong), DYING_KNEE_ACCEL_EVERY, right ? 0 : ANGLE_HALF, false);
  }
  ++part.FrameCounter;
}

void RunLeg(EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  if (part.State == PART_SPAWNED) SetUpLeg(part, *owner);
  if (part.State == PART_ACTIVE || part.State == PART_DESTROYED) {
    StrideLeg(part, *owner);
    if (part.State == PART_DESTROYED) {
      part.State = PART_DYING;
      part.FrameCounter = 0;
      part.Busy = 0;
      part.HitRole = PART_HIT_NONE;
    }
    return;
  }
  if (part.State >= PART_DYING) CollapseLeg(part, *owner);
}

// ---- The beam cannon ----

constexpr int CYCLE_BASE = 140;
// Shares of the cycle (out of the base length): the charge, the beam, the cool-down.
constexpr int CHARGE_SHARE = 52, FIRE_SHARE = 56;
constexpr int LOCK_BEFORE_FIRE = 16;  // the barrel holds still this long before the beam
constexpr int SWELL_FRAMES = 6, FADE_FRAMES = 10;
constexpr int CANNON_FIRST_READY = 60;  // the first charge soon after the walker sees the mech
constexpr int CANNON_INTERVAL = 150;    // between one decision and the next
constexpr int CANNON_REST = 120;        // after a cycle, before the next can start
constexpr double CANNON_TURN = 2.4;
constexpr double MUZZLE_ALONG = 22;
constexpr int AIM_TOLERANCE = 48;
constexpr int ARC_LEFT_LO = 384, ARC_LEFT_HI = 640, ARC_RIGHT_LO = 896, ARC_RIGHT_HI = 128;
constexpr int CHARGE_FRAMES = 8, FIRE_FRAME = 8, COOL_FRAMES = 8, IDLE_FRAME = 15;
constexpr int CANNON_CIRCLE = 14;
constexpr int CHARGE_GLINT_EVERY = 8, LOCKED_GLINT_EVERY = 3;
constexpr double LOCKED_GLINT_SCALE = 1.6;

bool FacesLeft(const EnemyPart& part) { return part.Facing < 2; }

int CannonFrame(const BeamCycle& c, int busy) {
  if (busy <= 0) return IDLE_FRAME;
  if (busy < c.fireAt) return std::min(CHARGE_FRAMES - 1, (busy - 1) * CHARGE_FRAMES / std::max(1, c.fireAt - 1));
  if (busy < c.stopAt) return FIRE_FRAME + (busy / 2) % 2;  // the emitter shudders while it fires
  const int cool = (busy - c.stopAt) * COOL_FRAMES / std::max(1, c.length - c.stopAt + 1);
  return FIRE_FRAME + std::min(COOL_FRAMES - 1, 2 + cool);
}

// The charge shows at the muzzle, not only in the cannon's picture: glints gather there,
// faster and bigger once the barrel has locked, so a player sees where the beam will go and
// when it comes.
void ChargeGlow(const EnemyPart& part, const BeamCycle& c, double muzzleX, double muzzleY) {
  if (part.Busy >= c.fireAt) return;
  const bool locked = part.Busy >= c.lockAt;
  if (part.Busy % (locked ? LOCKED_GLINT_EVERY : CHARGE_GLINT_EVERY) != 0) return;
  SpawnEffect(EFFECT_SPARK, muzzleX, muzzleY, 0, 0, 0, EFFECT_BAND_FRONT, locked ? LOCKED_GLINT_SCALE : 1.0);
}

void FireBeam(EnemyPart& part, double rootX, double rootY) {
  BulletSpawn shot;
  shot.x = rootX;
  shot.y = rootY;
  shot.angle = part.TargetAngle;
  shot.type = 9;
  shot.shooterSlot = part.OwnerSlot;
  shot.speedIsFinal = true;
  BindBulletToPart(SpawnBullet(shot), part, MUZZLE_ALONG, 0, 0);
  PlaySoundEffect(SE_ENEMY_BEAM_LONG);
}

}  // namespace

BeamCycle BeamCannonCycle() {
  BeamCycle c;
  c.length = EasyBoost(CYCLE_BASE);
  // The charge takes the cycle's stretch on the easier rows: a longer wind-up to read.
  c.fireAt = 1 + CHARGE_SHARE * c.length / CYCLE_BASE;
  c.lockAt = c.fireAt - LOCK_BEFORE_FIRE;
  c.stopAt = c.fireAt + FIRE_SHARE;
  c.fadeAt = c.stopAt - FADE_FRAMES;
  return c;
}

double BeamStrengthAt(const BeamCycle& c, int busy) {
  if (busy < c.fireAt || busy >= c.stopAt) return 0;
  if (busy < c.fireAt + SWELL_FRAMES) return double(busy - c.fireAt + 1) / SWELL_FRAMES;
  if (busy >= c.fadeAt) return double(c.stopAt - busy) / (FADE_FRAMES + 1);
  return 1;
}

void PartT2A0(EnemyPart& part) { RunLeg(part); }

void PartT17A0(EnemyPart& part) { RunLeg(part); }

void PartT3A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.HitRole = PART_HIT_TARGET;
    part.HitClass = 0;  // a shot on the cannon hurts the walker
    SetPartHitCircle(part, 0, CANNON_CIRCLE, 0, 0);
  }
  if (part.State >= PART_DESTROYED) {
    part.Scratch = 0;
    part.State = PART_FREE;  // the walker's explosion covers it; its beam goes with it
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  MountAdjust(0, part, false);
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  const int barrel = NormalizeAngle(int(part.TargetAngle));
  const double rootX = RotateOffsetX(part.X, MUZZLE_ALONG, 0, barrel);
  const double rootY = RotateOffsetY(part.Y + part.HitYOffset, MUZZLE_ALONG, 0, barrel);
  const double toMech = AngleTo(part.X, part.Y + part.HitYOffset, HitCircleX(1), HitCircleY(1));
  const int aim = int(left ? ClampAngleToArc(toMech, ARC_LEFT_LO, ARC_LEFT_HI, owner->Angle)
                           : ClampAngleToArc(toMech, ARC_RIGHT_LO, ARC_RIGHT_HI, owner->Angle));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  if (part.FireTimer > 0 && (!alert || LineBlocked(rootX, rootY, HitCircleX(1), HitCircleY(1)))) part.FireTimer = 0;
  const BeamCycle cycle = BeamCannonCycle();
  if (alert && part.Busy == 0 && std::abs(AngleDeltaInt(aim, barrel)) < AIM_TOLERANCE &&
      PartFireReady2(part, CANNON_FIRST_READY, CANNON_INTERVAL, 0)) {
    part.Busy = 1;
    PlaySoundEffect(SE_ENEMY_CHARGE);
  }
  if (part.Busy > 0 && game.stageCleared) part.Busy = 0;  // the cycle breaks off at the exit
  if (part.Busy > 0) {
    if (part.Busy < cycle.lockAt) part.TargetAngle = TurnToward(aim, part.TargetAngle, CANNON_TURN);
    ChargeGlow(part, cycle, rootX, rootY);
    if (part.Busy == cycle.fireAt) FireBeam(part, rootX, rootY);
    part.Scratch = BeamStrengthAt(cycle, part.Busy);
    part.Frame = CannonFrame(cycle, part.Busy);
    if (++part.Busy > cycle.length) {
      part.Busy = 0;
      // A rest after each beam, counted from its end: the walker strides on before it charges again.
      part.FireCooldown = int16_t(ScaleInterval(CANNON_REST, 0, false));
    }
  } else {
    part.Scratch = 0;
    part.Frame = IDLE_FRAME;
    const double rest = left ? ANGLE_HALF : 0;
    part.TargetAngle = TurnToward(alert ? aim : rest, part.TargetAngle, CANNON_TURN);
  }
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}
