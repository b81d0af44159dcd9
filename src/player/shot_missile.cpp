// Homing missiles: each one of a burst fans out on its own pattern, slows, turns back onto
// its launch heading and then hunts the nearest target it is offered.
#include <cstdlib>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "player/shot_types.h"
#include "player/weapons.h"

namespace {

constexpr int MISSILE_PATTERNS = 7;
constexpr int PATTERN_STRAIGHT_TO_HOMING = 3;
constexpr int HOMING_RATE_FROM_AGE = 180;

enum MissilePhase : int16_t {
  PHASE_LAUNCH = 0,     // fanning out and slowing down
  PHASE_RETURN = 1,     // turning back onto the launch heading
  PHASE_HUNT = 2,       // following the offered target
};

// Heading offsets of the fan by pattern: while still fast, then once slowed; the first
// value of each pair for a launch to the right, the second for one to the left.
struct FanOffsets {
  int16_t fastRight, fastLeft, slowRight, slowLeft;
};
constexpr FanOffsets FAN[MISSILE_PATTERNS] = {
    {320, -320, 168, -168}, {-128, 128, -192, 192}, {-320, 320, 64, 192}, {0, 0, 0, 0},
    {64, 192, -320, 320},   {-192, 192, -128, 128}, {168, -168, 320, -320},
};

double BaseTurnRate(int level) { return 6 * level + 8; }

void SetupMissile(PlayerShot& shot) {
  SetupFlyingShot(shot);
  WeaponState& w = weaponState;
  shot.Pattern = w.MissilePattern;
  w.MissilePattern = int16_t((w.MissilePattern + 1) % MISSILE_PATTERNS);
  shot.LaunchAngle = shot.Angle;
  shot.TurnRate = BaseTurnRate(shot.Level);
  shot.Phase = shot.Pattern == PATTERN_STRAIGHT_TO_HOMING ? PHASE_RETURN : PHASE_LAUNCH;
}

void Launch(PlayerShot& shot) {
  int level = shot.Level;
  bool right = shot.LaunchAngle < ANGLE_DOWN || shot.LaunchAngle > ANGLE_UP;
  const FanOffsets& fan = FAN[shot.Pattern];
  bool fast = shot.Speed > 0.642857 * level + 4.5;
  int offset = fast ? (right ? fan.fastRight : fan.fastLeft) : (right ? fan.slowRight : fan.slowLeft);
  shot.DrawAngle = int16_t(TurnToward(shot.LaunchAngle + offset, shot.DrawAngle, 4 * level + 32));
  double brake = 0.06 * level + 0.3;
  if (shot.Speed > brake) {
    shot.Speed -= brake;
  } else {
    shot.Phase = PHASE_RETURN;
  }
}

void Hunt(PlayerShot& shot) {
  int level = shot.Level;
  double base = BaseTurnRate(level);
  if (shot.Speed < 1.2 * level + 8.4) shot.Speed += 0.1 * level + 0.7;
  if (shot.Phase == PHASE_RETURN) {
    if (std::abs(AngleDeltaInt(shot.DrawAngle, shot.LaunchAngle)) < 5) {
      shot.Phase = PHASE_HUNT;
    } else {
      shot.DrawAngle = int16_t(TurnToward(shot.LaunchAngle, shot.DrawAngle, shot.TurnRate));
    }
  }
  if (shot.Phase == PHASE_HUNT) {
    if (shot.HomingTarget.Offered) {
      int toward = AngleTo(shot.X, shot.Y, shot.HomingTarget.X, shot.HomingTarget.Y);
      shot.DrawAngle = int16_t(TurnToward(toward, shot.DrawAngle, shot.TurnRate));
    } else {
      shot.TurnRate = base;
    }
  }
  // Old missiles turn ever harder, so they do not circle a target forever.
  if (shot.Age >= HOMING_RATE_FROM_AGE) shot.TurnRate = ApproachValue(shot.TurnRate, base / 80, 4 * base);
}

}  // namespace

void UpdateMissile(int slot) {
  PlayerShot& shot = playerShots[slot];
  if (shot.State == SHOT_CREATED) SetupMissile(shot);
  if (shot.State == SHOT_FLYING) {
    if (shot.Phase == PHASE_LAUNCH) {
      Launch(shot);
    } else {
      Hunt(shot);
    }
    int heading = NormalizeAngle(shot.DrawAngle);
    shot.VX = shot.Speed * CosineTable[heading];
    shot.VY = shot.Speed * SineTable[heading];
    MoveShot(shot);
    if (shot.Age % 2 == 0) {
      SpawnEffect(EFFECT_TRAIL_SMOKE, RotateOffsetX(shot.X, -8, 0, heading),
                  RotateOffsetY(shot.Y, -8, 0, heading), Random15() & 1023, 0, 0,
                  EFFECT_BAND_MIDDLE, 1.0);
    }
  } else if (shot.State == SHOT_ENDING) {
    ShotImpact(slot, EFFECT_SHOT_IMPACT);
    return;
  }
  shot.HomingTarget.Offered = false;
}
