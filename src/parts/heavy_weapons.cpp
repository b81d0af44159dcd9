#include "parts/heavy_weapons.h"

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
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/gun_mounts.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// ---- The rotary gun ----

constexpr double ROTARY_TURN = 3.2;       // slower than the rifle: a player can run from its aim
constexpr double ROTARY_BURST_TURN = 0.8;  // while it sprays, the barrels only drag after the mech
constexpr double ROTARY_MUZZLE = 15;
constexpr int ROTARY_INTERVAL = 160;
constexpr int ROTARY_READY = 96;
constexpr int ROTARY_AIM_TOLERANCE = 64;
constexpr int ROUND_TYPE = 3;
constexpr double ROUND_SPEED = 2.9;
constexpr double ROUND_MARGIN = 16;
constexpr double ROUND_RECOIL = 3.0;

// The burst in frames of Busy: the spin-up, the rounds one every ROUND_SPACING frames, the
// spin-down.
constexpr int SPIN_UP = 48;
constexpr int ROUNDS = 6;
constexpr int ROUND_SPACING = 6;
constexpr int FIRING_END = SPIN_UP + ROUNDS * ROUND_SPACING;
constexpr int SPIN_DOWN = 24;
// In the last frames of the spin-up the muzzle sparks: the burst is about to start.
constexpr int WARNING_FRAMES = 16;
constexpr int WARNING_EVERY = 4;
constexpr int BURST_END = FIRING_END + SPIN_DOWN;

// Pictures of the sheet: 0 at rest, 1 and 2 the muzzle flash, 4..7 the sight sweeping along
// the barrels as they turn, 12..15 the same with the barrels glowing hot.
constexpr int FLASH_FIRST = 1;
constexpr int SIGHT_FIRST = 4;
constexpr int HOT_FIRST = 12;
constexpr int SPIN_PICTURES = 4;

// The barrels turn one picture every 4 frames, then every 2, then every frame before the
// first round: a player sees (and hears) the gun wind up.
int SpinUpFrame(int busy) {
  const int period = busy < SPIN_UP / 3 ? 4 : busy < 2 * SPIN_UP / 3 ? 2 : 1;
  return SIGHT_FIRST + (busy / period) % SPIN_PICTURES;
}

int RotaryFrame(int busy) {
  if (busy <= 0) return 0;
  if (busy < SPIN_UP) return SpinUpFrame(busy);
  if (busy < FIRING_END) {
    const int t = (busy - SPIN_UP) % ROUND_SPACING;
    return t < 2 ? FLASH_FIRST + t : HOT_FIRST + busy % SPIN_PICTURES;
  }
  const int t = busy - FIRING_END;
  return HOT_FIRST + (t / (t < SPIN_DOWN / 2 ? 2 : 4)) % SPIN_PICTURES;
}

bool IsRoundFrame(int busy) {
  return busy >= SPIN_UP && busy < FIRING_END && (busy - SPIN_UP) % ROUND_SPACING == 0;
}

void FireRound(EnemyPart& part, double muzzleX, double muzzleY) {
  BulletSpawn shot;
  shot.x = muzzleX;
  shot.y = muzzleY;
  shot.speed = ROUND_SPEED;
  shot.angle = part.TargetAngle;
  shot.type = ROUND_TYPE;
  shot.shooterSlot = part.OwnerSlot;
  shot.margin = ROUND_MARGIN;
  shot.onScreenOnly = true;
  SpawnBullet(shot);
  EjectCasing(part, 6, -6, 0, EFFECT_CARTRIDGE, 0);
  part.Recoil = ROUND_RECOIL;
}

// ---- The mortar ----

constexpr int MORTAR_INTERVAL = 150;
constexpr int MORTAR_READY = 80;
constexpr int MORTAR_LAUNCH_AT = 36;  // smoke puffs from the tube until the grenade leaves
constexpr int MORTAR_PUFF_EVERY = 8;
constexpr int MORTAR_END = 64;
constexpr double MORTAR_RANGE = 480;  // it lobs at a mech in front of it within this distance
constexpr int GRENADE_TYPE = 6;
constexpr double GRENADE_MARGIN = 32;
// The flight time in frames at NORMAL: longer for a farther mech, so near lobs stay high
// enough to read and far ones do not take forever.
constexpr int FLIGHT_MIN = 40, FLIGHT_MAX = 80;
constexpr double FLIGHT_PER_PIXEL = 0.1;

bool MechInMortarRange(const EnemyPart& part) {
  const double dx = HitCircleX(0) - part.X;
  const bool inFront = FacesLeft(part) ? dx < 0 : dx > 0;
  return inFront && std::fabs(dx) < MORTAR_RANGE;
}

int FlightFrames(double dx) {
  return std::clamp(int(FLIGHT_MIN + std::fabs(dx) * FLIGHT_PER_PIXEL), FLIGHT_MIN, FLIGHT_MAX);
}

void LobGrenade(EnemyPart& part) {
  const double tx = HitCircleX(0), ty = HitCircleY(0);
  double speed = 0;
  const int16_t angle = BallisticAim(tx, ty, part.X, part.Y, int16_t(FlightFrames(tx - part.X)), &speed);
  BulletSpawn shot;
  shot.x = part.X;
  shot.y = part.Y;
  shot.speed = speed;
  shot.angle = angle;
  shot.type = GRENADE_TYPE;
  shot.shooterSlot = part.OwnerSlot;
  shot.margin = GRENADE_MARGIN;
  shot.speedIsFinal = true;  // the aim already holds the difficulty's gravity and flight time
  shot.onScreenOnly = true;
  SpawnBullet(shot);
  SpawnEffect(EFFECT_SMOKE_PUFF, part.X, part.Y, angle, 0, 0, EFFECT_BAND_FRONT, 1.0);
}

}  // namespace

void PartT5A0(EnemyPart& part) {
  const Enemy* owner = MountGun(part, 0, WALKER_GUN_PULL);
  if (owner == nullptr) return;
  KeepOnFacingSide(part);
  const bool left = FacesLeft(part);
  if (owner->Awareness == AWARENESS_UNAWARE) {
    part.TargetAngle = TurnToward(left ? ANGLE_HALF : 0, part.TargetAngle, ROTARY_TURN);
  }
  const int barrel = int(part.TargetAngle);
  const double y = part.Y + part.HitYOffset;
  const double muzzleX = RotateOffsetX(part.X, ROTARY_MUZZLE, 0, barrel);
  const double muzzleY = RotateOffsetY(y, ROTARY_MUZZLE, 0, barrel);
  const double toMech = AngleTo(part.X, y, HitCircleX(0), HitCircleY(0));
  const int aim = int(left ? ClampAngleToArc(toMech, 384, 640, owner->Angle) : ClampAngleToArc(toMech, 896, 128, owner->Angle));
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  if (alert && part.Busy == 0) {
    const int interval = ScaleInterval(ROTARY_INTERVAL, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && std::abs(AngleDeltaInt(aim, barrel)) < ROTARY_AIM_TOLERANCE &&
        PartFireReady(part, ROTARY_READY, 0)) {
      part.Busy = 1;
      Glint(muzzleX, muzzleY);
      PlaySoundEffect(SE_ENEMY_CHARGE);
    }
  }
  if (part.Busy > 0 && !game.stageCleared) {
    if (IsRoundFrame(part.Busy)) FireRound(part, muzzleX, muzzleY);
    if (part.Busy >= SPIN_UP - WARNING_FRAMES && part.Busy < SPIN_UP && part.Busy % WARNING_EVERY == 0) {
      Glint(muzzleX, muzzleY);
    }
    part.Frame = RotaryFrame(part.Busy);
    if (alert) part.TargetAngle = TurnToward(aim, part.TargetAngle, part.Busy < SPIN_UP ? ROTARY_TURN : ROTARY_BURST_TURN);
    if (++part.Busy >= BURST_END) {
      part.Busy = 0;
      part.Frame = 0;
    }
  } else {
    part.Frame = 0;
    if (alert) part.TargetAngle = TurnToward(aim, part.TargetAngle, ROTARY_TURN);
  }
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}

void PartT13A0(EnemyPart& part) {
  const Enemy* owner = MountGun(part, -1, WALKER_GUN_PULL);  // the mortar is drawn with the body
  if (owner == nullptr) return;
  const bool alert = owner->Awareness == AWARENESS_ENGAGED;
  if (part.FireTimer > 0 && !alert) part.FireTimer = 0;
  if (alert && part.Busy == 0 && MechInMortarRange(part)) {
    const int interval = ScaleInterval(MORTAR_INTERVAL, 0, IsOddOneOut(*owner));
    if (part.FireTimer % interval == 0 && PartFireReady(part, MORTAR_READY, 0)) {
      part.Busy = 1;
      Glint(part.X, part.Y);
    }
  }
  if (part.Busy <= 0 || game.stageCleared) return;
  if (part.Busy < MORTAR_LAUNCH_AT && part.Busy % MORTAR_PUFF_EVERY == 0) {
    SpawnEffect(EFFECT_SMOKE_PUFF_2, part.X, part.Y - 4, ANGLE_THREE_QUARTERS, 0, 0, EFFECT_BAND_FRONT, 0.6);
  }
  if (part.Busy == MORTAR_LAUNCH_AT) LobGrenade(part);
  if (++part.Busy >= MORTAR_END) part.Busy = 0;
}
