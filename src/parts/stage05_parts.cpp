/*
 * Runs one barrel of a two-barrel turret each frame. The barrel follows its owner, sweeps toward
 * the mech while the mech is on its side, and fires a three-round burst after a glint. Busy counts
 * through the burst, and the angle checks and the fire timer decide when a burst may start. The
 * side is stored in WorkInt[SIDE], and Frame is reused for the muzzle flash.
 */
#include "parts/stage05_parts.h"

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

constexpr int SIDE = 0;  // WorkInt: 0 the left barrel, 1 the right one
constexpr double TURN = 3.2;
constexpr double MUZZLE = 22;  // from the barrel's pivot to its tip
constexpr int INTERVAL = 90;
constexpr int READY = 48;
constexpr int AIM_TOLERANCE = 48;
constexpr int SHOTS[] = {16, 22, 28};  // the burst, after the glint at its start
constexpr int BURST_END = 44;
constexpr int FLASH_FRAMES = 4;
constexpr double BULLET_SPEED = 2.8;
constexpr int STRAIGHT_BULLET = 1;
constexpr double BULLET_MARGIN = 16;
constexpr double RECOIL = 4.0;

bool IsShot(int busy) {
  for (int at : SHOTS) {
    if (busy == at) return true;
  }
  return false;
}

// The muzzle flash runs through frames 1..3 after each round.
int FlashFrame(int busy) {
  for (int at : SHOTS) {
    // For the round at 16, Busy 16..19 gives (0,3,6,9)/4 = 0,0,1,2, so frames 1, 1, 2, 3; at Busy
    // 20 the flash is gone.
    if (busy >= at && busy < at + FLASH_FRAMES) return 1 + (busy - at) * 3 / FLASH_FRAMES;
  }
  return 0;
}

void Fire(EnemyPart& part, double muzzleX, double muzzleY) {
  FireRound(part, STRAIGHT_BULLET, muzzleX, muzzleY, part.TargetAngle, BULLET_SPEED, BULLET_MARGIN);
  part.Recoil = RECOIL;
}

}  // namespace

void PartT24S5(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    // Any nonzero spawn frame picks the right barrel; Frame is then cleared for its flash
    // pictures.
    part.WorkInt[SIDE] = part.Frame != 0 ? 1 : 0;
    part.Frame = 0;
    part.VisibleMargin = 48;
    part.Facing = part.WorkInt[SIDE] != 0 ? 3 : 0;
    part.TargetAngle = part.WorkInt[SIDE] != 0 ? 0 : ANGLE_HALF;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;  // the turret's explosion covers it
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  RecoilPull(part);
  const bool left = part.WorkInt[SIDE] == 0;
  const int rest = left ? ANGLE_HALF : 0;
  const int barrel = int(part.TargetAngle);
  const double muzzleX = RotateOffsetX(part.X, MUZZLE, 0, barrel);
  const double muzzleY = RotateOffsetY(part.Y, MUZZLE, 0, barrel);
  const double toMech = AngleTo(part.X, part.Y, HitCircleX(0), HitCircleY(0));
  // The left and right arcs are each bounded by the two given angles; the right one wraps through
  // 0.
  const int aim = int(left ? ClampAngleToArc(toMech, 384, 640, 0) : ClampAngleToArc(toMech, 896, 128, 0));
  const bool onMySide = left ? HitCircleX(0) < part.X : HitCircleX(0) > part.X;
  const bool alert = owner->Awareness == AWARENESS_ENGAGED && onMySide && game.DeathCounter == 0;
  // Dropping the timer to 0 makes the modulo test below pass again as soon as the mech is back in
  // view.
  if (part.FireTimer > 0 && (!alert || PathBlocked(aim, part.X, part.Y, HitCircleX(0), HitCircleY(0)))) {
    part.FireTimer = 0;
  }
  // A burst starts only when the barrel is idle, on an interval beat, and within 48 angle units of
  // its aim.
  if (alert && part.Busy == 0 && part.FireTimer % ScaleInterval(INTERVAL, 0, IsOddOneOut(*owner)) == 0 &&
      std::abs(AngleDeltaInt(aim, barrel)) < AIM_TOLERANCE && PartFireReady(part, READY, 0)) {
    part.Busy = 1;
    Glint(muzzleX, muzzleY);  // the burst follows a quarter of a second later
  }
  // The barrel does not turn during a burst, so all three rounds fly along the angle the burst
  // began with. A cleared stage cuts the burst short.
  if (part.Busy > 0 && !game.stageCleared) {
    if (IsShot(part.Busy)) Fire(part, muzzleX, muzzleY);
    part.Frame = int16_t(FlashFrame(part.Busy));
    if (++part.Busy >= BURST_END) part.Busy = 0;
  } else {
    part.Busy = 0;
    part.Frame = 0;
    part.TargetAngle = TurnToward(alert ? aim : rest, part.TargetAngle, TURN);
  }
  // The picture is flipped for the left barrel.
  part.Angle = NormalizeAngleReal((left ? ANGLE_HALF : 0) + part.TargetAngle);
}
