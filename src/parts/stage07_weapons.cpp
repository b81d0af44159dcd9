// The weapons of the machine that guards the bridge of stage 7: the beam gun on its front
// socket and the missile rack on its back.
#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "core/effects.h"
#include "core/world_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_sounds.h"
#include "enemy/stage07.h"
#include "media/sound.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "parts/stage07_parts.h"
#include "player/player.h"

namespace {

constexpr int HARD = 2;

// ---- The beam gun ----

constexpr int BEAM_BULLET = 9;
constexpr int BEAM_CYCLE = 140;      // charge, beam and cool-down; longer on the lower rows
constexpr int CHARGE_TWENTIETHS = 9;  // the charge takes 9/20 of the cycle
constexpr int FIRE_FIFTHS = 4;        // the beam burns until 4/5 of it
constexpr int AIM_LOCK_BEFORE = 14;   // it holds its aim this long before it fires
constexpr double MUZZLE = 24;
constexpr int BEAM_WIDTH = 12;
constexpr double IDLE_TURN = 1.5, CHARGE_TURN = 3.0, SWEEP_TURN = 0.6;
constexpr int GLOW_MAX = 200;
constexpr int CHARGE_SPARK_EVERY = 6;
constexpr double BEAM_RECOIL = 6.0;
constexpr int FRAME_IDLE = 0, FRAME_CHARGED = 1, FRAME_FIRING = 2, FRAME_COOLING = 3;
// Aim arcs: forward and down (the mech is always below the gun), a little above level.
constexpr int ARC_LEFT_FROM = 288, ARC_LEFT_TO = 560;
constexpr int ARC_RIGHT_FROM = 976, ARC_RIGHT_TO = 224;

// ---- The missile rack ----

constexpr int ROCKET_BULLET = 16;
constexpr double ROCKET_SPEED = 8;
constexpr int RACK_PERIOD = 320, RACK_AT = 120, RACK_READY = 40, SALVO_EVERY = 9;
constexpr int HATCH_STEP = 4;       // frames per hatch picture
constexpr int HATCH_OPEN = 3;
constexpr int OPEN_BEFORE_FIRING = 16;
constexpr int SALVOS = 8;
constexpr double RACK_RECOIL = 2.0;
constexpr int RACK_STANDS_LEFT = ANGLE_DOWN, RACK_STANDS_RIGHT = ANGLE_UP;  // warheads up
struct Tube {
  int x, y, angle;  // the machine facing left; mirrored when it faces right
};
// The three tubes across the top of the rack, each fired up and back over the hull.
constexpr Tube TUBES[] = {{-14, -24, 832}, {0, -24, 863}, {14, -24, 895}};

bool FacesLeft(const EnemyPart& part) { return part.Facing < 2; }

void FireBeam(EnemyPart& part, double muzzleX, double muzzleY) {
  BulletSpawn shot;
  shot.x = muzzleX;
  shot.y = muzzleY;
  shot.speed = 0;
  shot.speedIsFinal = true;
  shot.angle = part.TargetAngle;
  shot.type = BEAM_BULLET;
  shot.shooterSlot = part.OwnerSlot;
  BindBulletToPart(SpawnBullet(shot), part, MUZZLE, 0, BEAM_WIDTH);
}

void FireRocket(const EnemyPart& part, const Tube& tube, int k) {
  const bool left = FacesLeft(part);
  BulletSpawn shot;
  shot.x = part.X + (left ? tube.x : -tube.x);
  shot.y = part.Y + part.HitYOffset + tube.y;
  shot.speed = ROCKET_SPEED;
  shot.speedIsFinal = true;
  shot.angle = NormalizeAngle(left ? tube.angle + k : ANGLE_HALF - tube.angle - k);
  shot.type = ROCKET_BULLET;
  shot.shooterSlot = part.OwnerSlot;
  shot.margin = 128;
  shot.onScreenOnly = true;
  SpawnBullet(shot);
}

}  // namespace

// The beam gun. Ordered (Busy 1) it charges: a rising hum, a glow that grows and flickers
// faster, sparks at the muzzle; it follows the mech, then holds its aim for a moment, and
// fires a beam bound to its muzzle. On EASY and NORMAL the beam stays where it was aimed;
// from HARD on it sweeps after the mech. Busy counts the burst, 0 once the beam is out.
void PartT29S7(EnemyPart& part) {
  int32_t& cooling = part.WorkInt[0];
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    part.Busy = 0;
    cooling = 0;
  }
  const Enemy* owner = PartOwner(part);
  if (part.State >= PART_DESTROYED) {
    if (owner != nullptr && owner->State == ENEMY_ACTIVE) ExplodeSmall(part.X, part.Y);
    part.State = PART_FREE;
    return;
  }
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowParentMirrored(part);
  KeepOnFacingSide(part);
  RecoilPull(part);
  const bool left = FacesLeft(part);
  const double toMech = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
  const double aim = left ? ClampAngleToArc(toMech, ARC_LEFT_FROM, ARC_LEFT_TO, 0)
                          : ClampAngleToArc(toMech, ARC_RIGHT_FROM, ARC_RIGHT_TO, 0);
  const double muzzleX = RotateOffsetX(part.X, MUZZLE, 0, part.TargetAngle);
  const double muzzleY = RotateOffsetY(part.Y, MUZZLE, 0, part.TargetAngle);
  const int cycle = EasyBoost(BEAM_CYCLE);
  const int chargeEnd = cycle * CHARGE_TWENTIETHS / 20;
  const int fireEnd = cycle * FIRE_FIFTHS / 5;
  if (part.Busy > 0) {
    const int t = part.Busy;
    if (t == 1) PlaySoundEffect(SE_ENEMY_CHARGE);
    if (t < chargeEnd) {
      if (t < chargeEnd - AIM_LOCK_BEFORE) part.TargetAngle = TurnToward(aim, part.TargetAngle, CHARGE_TURN);
      const int flicker = std::max(2, 8 - 6 * t / chargeEnd);
      part.Frame = (t / flicker) % 2 == 0 ? FRAME_CHARGED : FRAME_IDLE;
      part.Flash = int16_t(GLOW_MAX * t / chargeEnd);
      if (2 * t > chargeEnd && t % CHARGE_SPARK_EVERY == 0) {
        SpawnEffect(EFFECT_SPARK, muzzleX, muzzleY, Random15() & 1023, 0, 0, EFFECT_BAND_FRONT, 1.0);
      }
    } else {
      if (t == chargeEnd && !game.stageCleared) {
        PlaySoundEffect(SE_ENEMY_BEAM_LONG);
        FireBeam(part, muzzleX, muzzleY);
        part.Recoil = BEAM_RECOIL;
      }
      if (game.Difficulty >= HARD) part.TargetAngle = TurnToward(aim, part.TargetAngle, SWEEP_TURN);
      part.Frame = FRAME_FIRING;
    }
    if (++part.Busy > fireEnd) {
      part.Busy = 0;
      cooling = cycle - fireEnd;
    }
  } else {
    const bool alert = owner->Awareness == AWARENESS_ENGAGED && game.DeathCounter == 0;
    part.TargetAngle = TurnToward(alert ? aim : (left ? ANGLE_LEFT : 0), part.TargetAngle, IDLE_TURN);
    if (cooling > 0) --cooling;
    part.Frame = cooling > 0 ? FRAME_COOLING : FRAME_IDLE;
  }
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}

// The missile rack on the back. Its hatch opens over a dozen frames before a volley (the
// warning), and then it looses eight salvos of three rockets up and back over the hull. The
// first trigger only arms it, and on EASY it never fires. A volley due while the machine
// braces for its beam waits until the beam is done, so the two attacks never come at once.
void PartT30S7(EnemyPart& part) {
  int32_t& openFrames = part.WorkInt[0];
  int32_t& salvo = part.WorkInt[1];
  int32_t& skipped = part.WorkInt[2];
  int32_t& waiting = part.WorkInt[3];
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 80;
    part.Brightness = 255;
    part.TargetAngle = ANGLE_UP;  // recoil pushes it down into its socket
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  part.Facing = owner->Facing4;
  FollowParentMirrored(part);
  RecoilPull(part);
  part.Angle = FacesLeft(part) ? RACK_STANDS_LEFT : RACK_STANDS_RIGHT;
  const bool braced = owner->Work[STAGE07_BRACE_FLAG] != 0;
  if (part.FireTimer % ScaleInterval(RACK_PERIOD, 1, false) == ScaleInterval(RACK_AT, 1, false) &&
      PartFireReady(part, RACK_READY, 1)) {
    if (part.Busy != 0 || skipped <= 0) {
      ++skipped;
    } else if (game.Difficulty > 0) {
      waiting = 1;
    }
  }
  // A volley due while the machine braces waits for the beam to finish.
  if (waiting != 0 && !braced && part.Busy == 0) {
    waiting = 0;
    part.Busy = 1;
    openFrames = 0;
    salvo = 0;
    world.StageCounter = 0;
  }
  if (part.Busy <= 0) {
    if (part.Frame > 0 && part.FrameCounter % HATCH_STEP == 0) --part.Frame;
    return;
  }
  ++part.Busy;
  if (part.Busy % HATCH_STEP == 0) ++part.Frame;
  if (part.Frame < HATCH_OPEN) return;
  part.Frame = HATCH_OPEN;
  ++openFrames;
  if (part.State != PART_ACTIVE || openFrames <= OPEN_BEFORE_FIRING) return;
  if ((openFrames - OPEN_BEFORE_FIRING) % ScaleInterval(SALVO_EVERY, 1, false) != 0) return;
  ++salvo;
  if (salvo > SALVOS) {
    part.Busy = 0;
    return;
  }
  for (const Tube& tube : TUBES) FireRocket(part, tube, salvo);
  part.Recoil = RACK_RECOIL;
}
