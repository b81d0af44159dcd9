// The player's part of each world frame, step by step in the order the world update needs.
#include "player/player_frame.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/effects.h"
#include "platform/platform.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/player_draw.h"
#include "player/player_move.h"
#include "player/weapons.h"

namespace {

// PlayerControl ignores input until stageFrames reaches this, and also while hp is below 1.
constexpr int CONTROL_DELAY_FRAMES = 30;  // the stage's opening frames hold the mech still
constexpr int DEATH_TIMER_END = 64;
// WreckStep blows the wreck up once its grounded-frame count passes this.
constexpr int32_t WRECK_EXPLODES = 64;  // frames on the ground before the wreck blows up

// Each lagged X jumps to X only once it trails by 8 or 32 units. At 1 unit per frame, LagX8 moves
// every 8 frames.
void FollowLaggedPositions() {
  if (std::fabs(player.LagX8 - player.X) >= 8) player.LagX8 = player.X;
  if (std::fabs(player.LagX32 - player.X) >= 32) player.LagX32 = player.X;
}

// The mouse buttons and the keyboard's own keys choose the mouse; the pad's buttons the pad.
void ChooseInputDevice() {
  // Mouse and keyboard are checked first, so they win when both are used in one frame. With no
  // input at all, the mode is left as it was.
  bool mouseOrKeys = KeyCount(MOUSE_LEFT) > 0 || KeyCount(MOUSE_RIGHT) > 0 ||
                     KeyCount(MOUSE_MIDDLE) > 0 || BoundKeyCount(KEY_JUMP) > 0 ||
                     BoundKeyCount(KEY_NEXT_WEAPON) > 0 || BoundKeyCount(KEY_PREVIOUS_WEAPON) > 0 ||
                     BoundKeyCount(KEY_SCREENSHOT) > 0;
  if (mouseOrKeys) {
    inputState.PadMode = false;
    return;
  }
  for (PadAction action : {PAD_SHOT, PAD_JUMP, PAD_NEXT_WEAPON, PAD_PREVIOUS_WEAPON, PAD_BLADE,
                           PAD_SCREENSHOT}) {
    if (ActionHold(action) != 0) {
      inputState.PadMode = true;
      return;
    }
  }
}

// Knockback above 0.8 falls by 0.5 per frame down to 0.8, then by 0.05 to 0. For example, 2.0 goes
// to 1.5, then 1.0, then 0.8, then 0.75.
void DecayKnockback() {
  if (player.KnockSpeed > 0.8) {
    player.KnockSpeed = ApproachValue(player.KnockSpeed, 0.5, 0.8);
  } else {
    player.KnockSpeed = ApproachValue(player.KnockSpeed, 0.05, 0);
  }
  // PushX lasts one frame: PlayerFrameStart has already added it into knockX before this call.
  player.PushX = 0;
}

// The bob climbs by BobStep until it reaches 15, then falls back and stops at 3. DrawSight shows
// the laser only at that rest value.
void AdvanceBob() {
  player.Bob = int16_t(player.Bob + player.BobStep);
  if (player.Bob >= 15) player.BobStep = -1;
  if (player.Bob <= 3) {
    player.Bob = 3;
    player.BobStep = 0;
  }
}

void AdvanceDeathTimer() {
  // The timer advances only once the wreck has exploded (Facing at FACING_GONE); when it passes
  // DEATH_TIMER_END, the stage ends with game over.
  if (player.Facing >= FACING_GONE && game.DeathCounter != 0) game.DeathCounter++;
  if (game.DeathCounter > DEATH_TIMER_END) {
    game.leaveStage = 1;
    game.exitReason = STAGE_EXIT_GAME_OVER;
  }
}

int JumpInput() {
  // In pad flight, up alone rises. Otherwise the jump button is used; in mouse mode the up input
  // is a fallback for it.
  if (inputState.PadMode && FlightMode) return ActionCount(PAD_UP);
  int jump = ActionHold(PAD_JUMP);
  if (!inputState.PadMode && jump == 0) jump = ActionCount(PAD_UP);
  return jump;
}

// Under a stage script the gun swings toward the way the mech is carried.
void ScriptedAim() {
  if (!inputState.PadMode) platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
  double target;
  // On stage 42 the aim swings right whenever the mech moves, in either direction.
  if (game.Stage == 42) {
    if (player.VX == 0) return;
    target = ANGLE_RIGHT;
  } else if (player.VX > 0) {
    target = ANGLE_RIGHT;
  } else if (player.VX < 0) {
    target = ANGLE_LEFT;
  } else {
    return;
  }
  // The aim turns at most 32 steps per frame toward its target.
  player.Aim = int16_t(TurnToward(target, player.Aim, 32));
}

void PlayerControl() {
  if (game.hp < 1 || game.stageFrames < CONTROL_DELAY_FRAMES) {
    // The pointer waits level with the mech until control begins.
    inputState.MouseX = platform::CurrentInput().mouseX;
    inputState.MouseY = WorldToScreenY(player.Y);
    platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
    return;
  }
  if (ControlMode == CONTROL_NORMAL) {
    AimUpdate();
    ApplyAimLock();
    // The jump is stored before JumpStart reads it. Crouch runs before the step, because a crouch
    // zeroes VX; the clamp runs last, on the position StepTowardTarget computed.
    playerFrame.jump = JumpInput();
  } else if (ControlMode == CONTROL_SCRIPTED) {
    ScriptedAim();
    playerFrame.jump = player.ScriptedJump;
  }
  JumpStart();
  CrouchUpdate();
  StepTowardTarget();
  ClampToScrollLimits();
}

// A wreck keeps falling, smokes, and blows up once it has lain long enough.
void WreckStep() {
  if (game.DeathCounter <= 0 || player.Facing >= FACING_GONE) return;
  // A wreck still falls, along with any knockback this frame.
  playerFrame.newY = player.Y + player.VY + playerFrame.knockY;
  if (player.AirState == AIR_GROUNDED) player.WreckCounter++;
  // In flight, or once the wreck is below the bottom limit, it explodes at once rather than
  // waiting.
  if (FlightMode || player.Y >= camera.LimitBottom + player.TopExtent) {
    player.WreckCounter = WRECK_EXPLODES + 1;
  }
  if (player.WreckCounter > WRECK_EXPLODES) {
    SpawnEffect(EFFECT_LARGE_EXPLOSION, player.X, player.Y, Random15() & 1023, 0, 0,
                EFFECT_BAND_MIDDLE, 1.0);
    player.Facing = FACING_GONE;
  }
  // Every 8 frames, a small explosion appears within 20 units of the mech on each axis.
  if (game.stageFrames % 8 == 0) {
    int r1 = Random15() % 41;
    int r2 = Random15() % 41;
    SpawnEffectNoDrift(EFFECT_SMALL_EXPLOSION, player.X + r1 - 20, player.Y + r2 - 20,
                       Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1);
  }
}

}  // namespace

void PlayerFrameStart() {
  FollowLaggedPositions();
  PlayerFrameWork& f = playerFrame;
  // Knockback for this frame uses the speed and push from before DecayKnockback runs below.
  f.knockX = CosineTable[NormalizeAngle(player.KnockAngle)] * player.KnockSpeed + player.PushX;
  f.knockY = SineTable[NormalizeAngle(player.KnockAngle)] * player.KnockSpeed;
  f.previousSlopeFactor = player.SlopeFactor;
  ChooseInputDevice();
  DecayKnockback();
  AdvanceBob();
  if (player.JumpAnim > 0 && ++player.JumpAnim > 12) player.JumpAnim = 0;
  if (player.Invulnerable > 0) player.Invulnerable--;
  // Each frame's movement starts from the current position; later steps write newX and newY.
  f.newX = f.prevX = player.X;
  f.newY = f.prevY = player.Y;
  f.wasAirborne = player.AirState;
  f.jump = 0;
  f.carried = false;
  AdvanceDeathTimer();
  MuzzleUpdate();
}

void PlayerFrameControl() {
  PlayerControl();
  WreckStep();
  // While frozen, collision and vertical motion are skipped entirely.
  if (ControlMode != CONTROL_FROZEN) {
    CollideAndLand();
    VerticalMotion();
  }
  if (game.hp < 1) {
    // With no hit points left, weapons are not updated and the mouse wheel is taken here instead.
    platform::TakeMouseWheel();
  } else {
    WeaponUpdate();
  }
  if (player.WeaponFlash > 0) player.WeaponFlash = int16_t(ApproachInt(player.WeaponFlash, 8, 0));
  // Once dead, the pose, legs and blade origin stop updating.
  if (game.hp <= 0) return;
  WallStop();
  TurnUpdate();
  TiltUpdate();
  LegAnimation();
  BodyUpdate();
  UpdateBladeOrigin();
}
