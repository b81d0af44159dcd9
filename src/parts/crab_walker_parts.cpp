/*
 * Runs the crab walker's per-frame part behaviours. Leg segments pass the crab's gait settings to
 * the shared two-leg rig. Sensor masts ride the hull and cycle a dish picture. Twin guns track the
 * mech inside a facing arc and fire a timed burst. Each behaviour sets itself up on its first
 * update while PART_SPAWNED and frees its record once the state reaches PART_DESTROYED. A gun's
 * burst runs off Busy: it starts at 1 (directly or after a negative delay counts up), FireRound
 * spawns rounds on the BURST_SHOTS frames, and GunFrame reads the picture from the same counter.
 */
#include "parts/crab_walker_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "parts/limb_rigs.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int SHOWN_WHILE_TURNING = 0;  // DrawFlags

// ---- Legs ----

constexpr double CRAB_FOOT_REACH = 24;
// Hit circle sizes. Knees and hips get two circles, 8 and 26 along the segment; a foot gets one,
// 12 along.
constexpr int LEG_CIRCLE = 10;
constexpr int LEG_CIRCLE_ALONG[] = {8, 26};
constexpr int FOOT_CIRCLE = 10, FOOT_CIRCLE_ALONG = 12;

// Gait settings handed to TwoLegRig each frame. The reach covers both segments: 2 × 24 = 48.
TwoLegSetup CrabLegs() {
  TwoLegSetup s;
  s.stride = 10;
  s.swingFrom = 576;
  s.swingTo = 704;
  s.kneeBend = 64;
  s.footBend = 32;
  s.footBase = 288;
  s.stepShake = 0;
  s.probeMode = 1;
  s.reach = 2 * CRAB_FOOT_REACH;
  s.upsideDown = false;
  return s;
}

// ---- Sensor masts ----

constexpr int MAST_FRAMES = 8;
// The dish advances one of its 8 pictures every 6 updates while idle (a full turn in 48 frames),
// and every 2 once engaged (16 frames).
constexpr int MAST_TURN_EVERY_IDLE = 6, MAST_TURN_EVERY_ALERT = 2;

// ---- Twin guns ----

constexpr double GUN_TURN_BASE = 2.0;
constexpr double GUN_TURN_MIN = 0.5, GUN_TURN_MAX = 6.0;  // an unread balance table must not make it snap
constexpr double GUN_MUZZLE = 20;
constexpr double BARREL_SIDE = 3;
// The burst spans Busy 1..44. Rounds leave on Busy 18, 24, 30 and 36, and the counter is cleared
// once it passes 44.
constexpr int SPIN_UP = 18;                    // the barrels spin this long before the first round
constexpr int BURST_SHOTS[] = {18, 24, 30, 36};
constexpr int BURST_END = 44;
constexpr double ROUND_SPEED = 2.4;
constexpr int STRAIGHT_ROUND = 1;
// The right arc's bounds cross zero (912 up to 112), so its lo is above its hi.
constexpr int ARC_LEFT_LO = 400, ARC_LEFT_HI = 624, ARC_RIGHT_LO = 912, ARC_RIGHT_HI = 112;
constexpr int IDLE_FRAMES = 8, FIRING_FIRST_FRAME = 8;

// Facing 0 and 1 count as left, and 2 and 3 as right, so the turning steps split down the middle.
bool FacesLeft(const EnemyPart& part) { return part.Facing < 2; }

// Shot indexes 0 and 2 leave from the +3 side, and 1 and 3 from the −3 side. A casing is ejected
// only when SpawnBullet returned a bullet.
void FireRound(EnemyPart& part, int shot) {
  const int barrel = NormalizeAngle(int(part.TargetAngle));
  const double side = shot % 2 == 0 ? BARREL_SIDE : -BARREL_SIDE;  // the barrels take turns
  BulletSpawn round;
  round.x = RotateOffsetX(part.X, GUN_MUZZLE, side, barrel);
  round.y = RotateOffsetY(part.Y + part.HitYOffset, GUN_MUZZLE, side, barrel);
  round.speed = ROUND_SPEED;
  round.angle = barrel;
  round.type = STRAIGHT_ROUND;
  round.shooterSlot = part.OwnerSlot;
  round.margin = 16;
  round.onScreenOnly = true;
  if (SpawnBullet(round) != nullptr) EjectCasingFromPart(part, 4, -6, 0, EFFECT_CARTRIDGE, 0);
}

// Busy 5 gives (5/2)%8 = 2 while spinning up. Busy 18 gives 8 + 18%8 = 10, so the firing pictures
// are 8..15.
int GunFrame(const EnemyPart& part) {
  if (part.Busy <= 0) return 0;
  if (part.Busy < SPIN_UP) return (part.Busy / 2) % IDLE_FRAMES;  // the barrels spin up
  return FIRING_FIRST_FRAME + part.Busy % IDLE_FRAMES;
}

}  // namespace

double TwinGunTurnRate() { return std::clamp(UnscaleInterval(GUN_TURN_BASE, 0), GUN_TURN_MIN, GUN_TURN_MAX); }

// The spawn frame carries the leg role. Feet get one hit circle and a stored reach, other segments
// get two, and the gait phase is seeded from the spawn angle. On death, each knee plays a hit
// explosion before the record is freed.
void PartT6A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    const int role = part.Frame;
    part.HitRole = PART_HIT_TARGET;
    part.HitClass = 0;  // a shot on a leg hurts the crab
    part.AltHitFlag = 1;
    if (role == LEG_FOOT_NEAR || role == LEG_FOOT_FAR) {
      SetPartHitCircle(part, 0, FOOT_CIRCLE, FOOT_CIRCLE_ALONG, 0);
      part.WorkReal[LEG_REACH] = CRAB_FOOT_REACH;
    } else {
      for (int i = 0; i < 2; ++i) SetPartHitCircle(part, i, LEG_CIRCLE, LEG_CIRCLE_ALONG[i], 0);
    }
    part.VisibleMargin = 64;
    part.DrawFlags[SHOWN_WHILE_TURNING] = 1;
    part.Phase = int16_t(std::trunc(part.Angle));
  }
  if (part.State >= PART_DESTROYED) {
    // The legs break off as the hull drops.
    if (part.Frame == LEG_KNEE_NEAR || part.Frame == LEG_KNEE_FAR) ExplodeHit(part.X, part.Y + part.HitYOffset, false);
    part.State = PART_FREE;
    return;
  }
  // Reset every frame, so the owner's facing never mirrors the leg pictures.
  part.Facing = 0;  // a crab's legs look the same from either side
  TwoLegRig(part, CrabLegs());
}

void PartT7A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.DrawFlags[SHOWN_WHILE_TURNING] = 1;
    part.Frame = 0;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  // Facing4 % 3 is 0 only for 0 and 3. The turning steps 1 and 2 show as facing 0.
  part.Facing = owner->Facing4 % 3 == 0 ? owner->Facing4 : 0;
  FollowOwnerMirrored(part);
  MountAdjust(0, part, false);
  // Held at 0 each frame, so only the frame cycle turns the dish.
  part.Angle = 0;
  const int every = owner->Awareness == AWARENESS_ENGAGED ? MAST_TURN_EVERY_ALERT : MAST_TURN_EVERY_IDLE;
  // Tested before the increment, so the first advance happens on counter 0, then at every,
  // 2·every, and so on.
  if (part.FrameCounter % every == 0) part.Frame = (part.Frame + 1) % MAST_FRAMES;
  ++part.FrameCounter;
}

void PartT8A0(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 48;
    part.Frame = 0;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowOwnerMirrored(part);
  MountAdjust(0, part, false);
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  const double toMech = AngleTo(part.X, part.Y + part.HitYOffset, HitCircleX(1), HitCircleY(1));
  const int aim = int(left ? ClampAngleToArc(toMech, ARC_LEFT_LO, ARC_LEFT_HI, owner->Angle)
                           : ClampAngleToArc(toMech, ARC_RIGHT_LO, ARC_RIGHT_HI, owner->Angle));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  // When not engaged the gun swings back to level on its facing side.
  const double rest = left ? ANGLE_HALF : 0;
  part.TargetAngle = TurnToward(alert ? aim : rest, part.TargetAngle, TwinGunTurnRate());
  // A stage clear cancels a pending delay or a running burst.
  if (part.Busy != 0 && game.stageCleared) part.Busy = 0;
  // A gun told to join a moment later counts up to its start.
  if (part.Busy < 0 && ++part.Busy == 0) part.Busy = 1;
  if (part.Busy > 0) {
    for (int i = 0; i < int(std::size(BURST_SHOTS)); ++i) {
      if (part.Busy == BURST_SHOTS[i]) FireRound(part, i);
    }
    // The increment comes after the shot check, so a burst reaching 36 still fires its fourth
    // round before ending.
    if (++part.Busy > BURST_END) part.Busy = 0;
  }
  part.Frame = GunFrame(part);
  // Facing left adds a half turn to the stored aim, matching the mirrored picture.
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}
