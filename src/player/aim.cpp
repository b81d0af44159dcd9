// The gun arm's aim: toward the mouse pointer, or toward one of eight pad directions, held
// in check by the facing, the crouch, flight, a weapon change and the blade.
#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/weapons.h"

namespace {

// Turn step for mouse aiming and for the pad's fixed, non-smooth targets.
constexpr int MOUSE_TURN = 32;
constexpr int PAD_TURN = 8;
constexpr int PAD_HOLD_FREEZE = 7;  // frames of held fire after which the pad aim stays put
constexpr int VIRTUAL_CURSOR_STEP = 8;

bool FacesLeftOrTurningLeft() { return player.Facing <= 1; }
// A TurnCounter that is a multiple of 16 (0, 16, 32) means no turn is under way; 5 means one is.
bool Turning() { return player.TurnCounter % 16 != 0; }
bool Grounded() { return player.AirState == AIR_GROUNDED; }

// Straight up and straight down belong to no side: nudge them toward the side faced.
int AvoidVertical(int aim) {
  bool left = player.Facing < 2;
  if (aim == ANGLE_UP) return left ? ANGLE_UP - 1 : ANGLE_UP + 1;
  if (aim == ANGLE_DOWN) return left ? ANGLE_DOWN + 1 : ANGLE_DOWN - 1;
  return aim;
}

// On the ground the gun cannot point steeply down between the feet.
int GroundAdjust(int aim) {
  // Facing left, an aim strictly between 128 and 384 becomes 384; otherwise it becomes 128, so 200
  // facing right gives 128.
  if (Grounded() && aim > 128 && aim < 384) return player.Facing < 2 ? 384 : 128;
  return aim;
}

void MouseAim() {
  const platform::InputFrame& input = platform::CurrentInput();
  // The pointer is kept 4 pixels inside the picture sides, between 4 and 396 vertically, and the
  // real pointer is moved back when clamped.
  int mx = std::clamp(input.mouseX, 4, 636);
  int my = std::clamp(input.mouseY, 4, 396);
  if (mx != input.mouseX || my != input.mouseY) platform::SetMousePosition(mx, my);
  inputState.MouseX = mx;
  inputState.MouseY = my;
  const WeaponState& w = weaponState;
  int a = AngleTo(WorldToScreenX(player.X), WorldToScreenY(player.Y), mx, my);
  // The raw pointer angle is stored before any limit below changes the target.
  player.MouseAngle = int16_t(a);
  double target = a;
  if (w.SwitchState == SWITCH_LOWERING) {
    target = FacesLeftOrTurningLeft() ? 320 : 192;
  } else if (w.BladeState >= 0) {
    // With the blade out, angles above ANGLE_LEFT are replaced by the horizontal on the side
    // faced.
    if (a > ANGLE_LEFT) target = FacesLeftOrTurningLeft() ? ANGLE_LEFT : ANGLE_RIGHT;
  } else if (player.Crouch > 0 || FlightMode) {
    // Crouching or flying limits the target to the arc 448 to 576 when facing left, or to the
    // wrapping arc 960 to 64 otherwise.
    target = FacesLeftOrTurningLeft() ? ClampAngleToArc(target, 448, 576, 0)
                                      : ClampAngleToArc(target, 960, 64, 0);
  }
  target = AvoidVertical(int(target));
  player.Aim = int16_t(TurnToward(target, player.Aim, MOUSE_TURN));
}

int PadDirectionTarget(int current) {
  bool left = ActionCount(PAD_LEFT) > 0, right = ActionCount(PAD_RIGHT) > 0;
  bool up = ActionCount(PAD_UP) > 0, down = ActionCount(PAD_DOWN) > 0;
  // Up wins over down; diagonals are fixed: up-left 640, up-right 896, down-left 384, down-right
  // 128; plain down on the ground takes the low diagonal of the side faced, and no direction keeps
  // the current aim.
  if (up) return left ? 640 : right ? 896 : ANGLE_UP;
  if (down) {
    if (left) return 384;
    if (right) return 128;
    if (!Grounded()) return ANGLE_DOWN;
    return player.Facing < 2 ? 384 : 128;
  }
  if (left) return ANGLE_LEFT;
  if (right) return ANGLE_RIGHT;
  return current;
}

void MoveVirtualCursor() {
  // The cursor is drawn toward a point on an ellipse around (320, 200) with radii 318 and 198 in
  // the aim's direction.
  double px = 320 + 318 * CosineTable[NormalizeAngle(player.Aim)];
  double py = 200 + 198 * SineTable[NormalizeAngle(player.Aim)];
  int g = AngleTo(inputState.MouseX, inputState.MouseY, px, py);
  inputState.MouseY = ApproachInt(inputState.MouseY, int(std::trunc(VIRTUAL_CURSOR_STEP * SineTable[g])), int(py));
  // Horizontally the cursor only moves while the player moves sideways.
  if (player.VX != 0) {
    inputState.MouseX = ApproachInt(inputState.MouseX, int(std::trunc(VIRTUAL_CURSOR_STEP * CosineTable[g])), int(px));
  }
}

void PadAim() {
  const WeaponState& w = weaponState;
  int target;
  bool smooth = true;
  // An aim lock, or fire held longer than PAD_HOLD_FREEZE frames, keeps the last HeldAim and turns
  // toward it at the fast step.
  if (w.AimLock != 0 || ActionHold(PAD_SHOT) > PAD_HOLD_FREEZE) {
    target = player.HeldAim;
    smooth = false;
  } else {
    target = GroundAdjust(PadDirectionTarget(player.Aim));
  }
  bool left = player.Facing < 2;
  // Overrides in priority order (lowering, blade, crouch, raising); each one turns at MOUSE_TURN
  // instead of the smooth pad step.
  if (w.SwitchState == SWITCH_LOWERING) {
    target = left ? 320 : 192;
    smooth = false;
  } else if (w.BladeState >= 0) {
    if (target > ANGLE_LEFT) target = left ? ANGLE_LEFT : ANGLE_RIGHT;
    smooth = false;
  } else if (player.Crouch > 0) {
    target = player.Facing == FACING_LEFT ? ANGLE_LEFT : ANGLE_RIGHT;
    smooth = false;
  } else if (w.SwitchState == SWITCH_RAISING) {
    target = left ? ANGLE_LEFT : ANGLE_RIGHT;
    smooth = false;
  }
  // Flight limits apply after the overrides, and only for exactly FACING_LEFT or FACING_RIGHT.
  if (FlightMode) {
    if (player.Facing == FACING_LEFT) target = int(ClampAngleToArc(target, 448, 576, 0));
    if (player.Facing == FACING_RIGHT) target = int(ClampAngleToArc(target, 960, 64, 0));
  }
  if (smooth) {
    // The aim and the target lie on opposite sides when their cosines differ in sign; unless a
    // turn is under way the aim then jumps straight to its mirror.
    bool oppositeSides = CosineTable[NormalizeAngle(player.Aim)] * CosineTable[NormalizeAngle(target)] < 0;
    if (oppositeSides && !Turning()) {
      player.Aim = NormalizeAngle(ANGLE_HALF - player.Aim);  // an instant mirror to the other side
    } else {
      player.Aim = int16_t(TurnToward(target, player.Aim, PAD_TURN));
    }
    // The ground-adjusted aim is kept so a held shot goes on firing that way.
    player.HeldAim = int16_t(GroundAdjust(player.Aim));
  } else {
    player.Aim = int16_t(TurnToward(target, player.Aim, MOUSE_TURN));
  }
}

// While a blade swing or a turn is under way the gun keeps to the side it belongs to.
void RestrictAim() {
  const WeaponState& w = weaponState;
  int aim = player.Aim;
  if ((w.AimLock == -1 || player.Facing == FACING_LEFT) && Turning()) {
    aim = std::clamp(aim, ANGLE_DOWN + 1, ANGLE_UP - 1);
  } else if ((w.AimLock == 1 || player.Facing == FACING_RIGHT) && Turning()) {
    // During a turn while facing right, aims from ANGLE_LEFT through ANGLE_UP become ANGLE_UP + 1,
    // and aims from ANGLE_DOWN to just below ANGLE_LEFT become ANGLE_DOWN - 1.
    if (aim >= ANGLE_LEFT && aim <= ANGLE_UP) aim = ANGLE_UP + 1;
    if (aim >= ANGLE_DOWN && aim <= ANGLE_LEFT - 1) aim = ANGLE_DOWN - 1;
  }
  player.Aim = int16_t(AvoidVertical(aim));
  // Called only once the aim for this update is final.
  SignBladeCircles();
}

}  // namespace

bool AimPointsRight() { return player.Aim <= ANGLE_DOWN || player.Aim > ANGLE_UP; }

void AimAfterClear() {
  double target = 0;
  if (!FlightMode) {
    if (player.VX > 0) {
      target = ANGLE_RIGHT;
    } else if (player.VX < 0) {
      target = ANGLE_LEFT;
    } else {
      // Standing still, a Facing of 0 or less means left; in flight the target is angle 0.
      target = player.Facing <= 0 ? ANGLE_LEFT : ANGLE_RIGHT;
    }
  }
  player.Aim = int16_t(TurnToward(target, player.Aim, MOUSE_TURN));
  // In mouse mode the real pointer is put back at the stored cursor position.
  if (!inputState.PadMode) platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
}

void AimUpdate() {
  if (game.stageCleared) {
    AimAfterClear();
  } else if (inputState.PadMode) {
    PadAim();
  } else {
    MouseAim();
  }
  // Applied after every kind of aiming, including the stage-clear one.
  RestrictAim();
  if (inputState.PadMode && !game.stageCleared && weaponState.SwitchState == SWITCH_READY) MoveVirtualCursor();
}

void ApplyAimLock() {
  int lock = weaponState.AimLock;
  if (lock == -1) {
    // Lock -1 mirrors a rightward aim to the left and clamps it to 320 through ANGLE_LEFT; lock 1
    // mirrors to the right and clamps to 0 through 192; any other value leaves the aim.
    if (AimPointsRight()) player.Aim = NormalizeAngle(ANGLE_HALF - player.Aim);
    player.Aim = int16_t(ClampAngleToArc(player.Aim, 320, ANGLE_LEFT, 0));
  } else if (lock == 1) {
    if (!AimPointsRight()) player.Aim = NormalizeAngle(ANGLE_HALF - player.Aim);
    player.Aim = int16_t(ClampAngleToArc(player.Aim, 0, 192, 0));
  }
}

void MuzzleUpdate() {
  WeaponState& w = weaponState;
  // The shoulder offset along the body flips sign when the aim points right, then is rotated by
  // the body's tilt.
  double along = AimPointsRight() ? -w.ShoulderAlong : w.ShoulderAlong;
  int legAngle =
      NormalizeAngle(player.LegAngleB + (player.Facing < 2 ? ANGLE_HALF : 0) + ANGLE_QUARTER);
  int sink = PlayerSink();
  w.MuzzleBaseX = RotateOffsetX(player.X, along, w.ShoulderSide, player.Tilt) +
                  2 * CosineTable[legAngle];
  w.MuzzleBaseY = RotateOffsetY(player.Y, along, w.ShoulderSide, player.Tilt) + sink -
                  2 * std::fabs(2 * SineTable[legAngle]);
  int aim = NormalizeAngle(player.Aim);
  // Recoil pulls the muzzle back from its base along the aim.
  w.MuzzleX = w.MuzzleBaseX - w.Recoil * CosineTable[aim];
  w.MuzzleY = w.MuzzleBaseY - w.Recoil * SineTable[aim];
}
