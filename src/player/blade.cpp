// The blade swing: it opens over four frames, holds, and closes again; on the one frame the
// sweep reaches its end every circle of the blade strikes.
#include "player/blade.h"

#include <cstdlib>

#include "base/angles.h"
#include "base/game_state.h"
#include "player/player.h"
#include "player/player_sound.h"
#include "player/shot_types.h"
#include "player/weapons.h"

namespace {

constexpr int BLADE_DAMAGE = 576;
constexpr int BLADE_OPENING_FRAMES = 4;
constexpr int BLADE_HOLD_FRAMES = 4;
constexpr int BLADE_TURN = 64;

struct SwingSide {
  int16_t startAngle;  // drawn angle when the swing begins
  int16_t endAngle;    // where the sweep stops and strikes
  // Copied into weaponState.AimLock when the swing is set up and reset to 0 when the swing closes.
  int16_t aimLock;
};
constexpr SwingSide SWING_LEFT = {896, 448, -1};
constexpr SwingSide SWING_RIGHT = {640, 64, 1};

const SwingSide& SideOf(const PlayerShot& shot) {
  return shot.Type == SHOT_BLADE_LEFT ? SWING_LEFT : SWING_RIGHT;
}

// The blade's circles, with their sides as the mech now faces.
void CopyBladeCircles(PlayerShot& shot) {
  for (int k = 0; k < BLADE_CIRCLE_COUNT; ++k) {
    const BladeCircle& c = weaponState.BladeCircles[k];
    shot.Points[k] = ShotPoint{c.Radius, double(c.Along), c.Side, 1.0};
  }
}

void SetupSwing(PlayerShot& shot) {
  const SwingSide& side = SideOf(shot);
  shot.State = SHOT_FLYING;
  shot.SingleHit = false;
  shot.ContactSpark = true;
  shot.HitsEnemies = false;
  shot.BlendMode = 1;
  shot.Alpha = 255;
  shot.DrawAngle = side.startAngle;
  shot.Damage = BLADE_DAMAGE;
  shot.Scale = 100;
  shot.DrawMargin = 96;
  shot.AnimFrame = 0;
  shot.Phase = 0;
  weaponState.AimLock = side.aimLock;
  PlayerSound(SE_BLADE);
}

}  // namespace

void DrawBlade() {
  WeaponState& w = weaponState;
  int type = PlayerFacesLeft() ? SHOT_BLADE_LEFT : SHOT_BLADE_RIGHT;
  // These are the sides' end angles; on the first update of a shot still in SHOT_CREATED,
  // SetupSwing replaces DrawAngle with the side's start angle (896 left, 640 right).
  int startAngle = PlayerFacesLeft() ? 448 : 64;
  SpawnPlayerShot(BLADE_SLOT, type, 1, w.BladeOriginX, w.BladeOriginY, startAngle, -1, 0, true);
}

void UpdateBladeSwing(int slot) {
  PlayerShot& shot = playerShots[slot];
  WeaponState& w = weaponState;
  if (shot.State == SHOT_CREATED) SetupSwing(shot);
  // Phase counts frames from 1. Frames 1..4 open the blade (AnimFrame 1..4) and frames 5..8 hold
  // it. From frame 9, AnimFrame drops by one on each frame with an even Age, so 4 becomes 3, 2, 1,
  // 0 over four even frames, and the slot is freed on the frame it reaches 0.
  int t = ++shot.Phase;
  if (t <= BLADE_OPENING_FRAMES) {
    shot.AnimFrame = t;
  } else if (t > BLADE_OPENING_FRAMES + BLADE_HOLD_FRAMES && shot.Age % 2 == 0) {
    if (--shot.AnimFrame <= 0) {
      w.BladeState = -1;
      w.AimLock = 0;
      FreePlayerShot(slot);
      return;
    }
  }
  // HitsEnemies is cleared every frame, so the blade strikes only on the single frame in which
  // DrawAngle moves and lands exactly on the end angle. Once it rests there, the angle no longer
  // changes and no further hits occur.
  shot.HitsEnemies = false;
  int16_t target = SideOf(shot).endAngle;
  int16_t before = shot.DrawAngle;
  shot.DrawAngle = int16_t(TurnToward(target, shot.DrawAngle, BLADE_TURN));
  if (shot.DrawAngle != before && shot.DrawAngle == target) shot.HitsEnemies = true;
  CopyBladeCircles(shot);
  shot.X = w.BladeOriginX;
  shot.Y = w.BladeOriginY;
  // BladeState mirrors the open frame while a swing lives and is -1 otherwise; UpdateBladeOrigin
  // reads the -1 to park the blade at its resting angle.
  w.BladeState = int16_t(shot.AnimFrame);
  w.BladeAngle = shot.DrawAngle;
}

void UpdateBladeOrigin() {
  WeaponState& w = weaponState;
  w.BladeOriginX = HitCircleX(0);
  w.BladeOriginY = HitCircleY(0) + 8;
  if (w.BladeState < 0) w.BladeAngle = PlayerFacesLeft() ? 384 : 128;
}

void SignBladeCircles() {
  int sign = PlayerFacesLeft() ? 1 : -1;
  // Each circle keeps its distance from the blade's line and only its sign changes: +1 facing
  // left, -1 facing right. CopyBladeCircles picks these signs up on every swing frame.
  for (BladeCircle& c : weaponState.BladeCircles) c.Side = int16_t(std::abs(c.Side) * sign);
}
