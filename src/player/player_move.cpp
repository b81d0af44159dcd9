// Walking, crouching, jumping, the vernier thrust and flight: the mech's motion against the
// scroll limits, the solid machinery and the terrain.
#include "player/player_move.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/gait.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/world_state.h"
#include "player/damage.h"
#include "player/mech_motion.h"
#include "player/player.h"
#include "player/player_sound.h"

namespace {

// CrouchUpdate moves by 7 per frame, so a full crouch takes three frames: 0, 7, 14, 21.
constexpr int16_t CROUCH_DEPTH = 21;
constexpr int LANDING_QUIET_FRAMES = 320;  // stage 13 opens with a drop that lands silently

bool Cleared() { return game.clearCounter > 0; }
int Hold(int padIndex) { return ActionCount(padIndex); }

// Leg sprite by the angle of its walking cycle: angle ranges and the frame shown facing
// left and facing right.
struct LegRange {
  int16_t from, to, left, right;
};
constexpr LegRange LEG_RANGES[] = {
    {417, 607, 8, 11}, {0, 95, 11, 8},   {929, 1023, 11, 8}, {192, 320, 6, 6},  {704, 832, 6, 6},
    {321, 416, 9, 10}, {608, 703, 9, 10}, {96, 191, 10, 9},  {833, 928, 10, 9},
};

}  // namespace

int16_t LegFrame(int angle) {
  int a = NormalizeAngle(angle);
  for (const LegRange& r : LEG_RANGES) {
    if (a >= r.from && a <= r.to) return PlayerFacesLeft() ? r.left : r.right;
  }
  // An angle outside every range shows frame 6.
  return 6;
}

void JumpStart() {
  if (FlightMode) {
    // Flight always faces right and holds the jump state.
    player.Facing = FACING_RIGHT;
    player.AirState = AIR_JUMP_HELD;
    return;
  }
  if (Cleared()) return;
  double speed = ControlMode == CONTROL_NORMAL ? MECH_JUMP_SPEED : MECH_SCRIPTED_JUMP_SPEED;
  // StartJump decides whether the jump happens. Only when it does are the flame reset and the jump
  // puff started, which DrawJets plays over JumpAnim 1–12.
  if (!StartJump(player, playerFrame.jump, speed)) return;
  PlayerSound(SE_JUMP);
  player.Flame = 0;
  player.JumpAnim = 1;
}

void CrouchUpdate() {
  int target = 0;
  bool notTurning = player.Facing == FACING_LEFT || player.Facing == FACING_RIGHT;
  if (notTurning && ControlMode == CONTROL_NORMAL && !Cleared() &&
      player.AirState == AIR_GROUNDED && Hold(PAD_DOWN) > 0) {
    target = CROUCH_DEPTH;
    // With a pad, pressing left or right while holding down cancels the crouch.
    if (inputState.PadMode && (Hold(PAD_LEFT) > 0 || Hold(PAD_RIGHT) > 0)) target = 0;
  }
  player.Crouch = int16_t(ApproachInt(player.Crouch, 7, target));
  // Flight and the turning poses never crouch.
  if (FlightMode || !notTurning) player.Crouch = 0;
}

void StepTowardTarget() {
  PlayerFrameWork& f = playerFrame;
  player.SlopeFactor = 1.0;
  double tx = 0, ty = 0;
  // A crouch stops walking at once, with no steering.
  if (player.Crouch != 0) {
    player.VX = 0;
  } else if (ControlMode == CONTROL_NORMAL && FlightMode) {
    if (!Cleared()) {
      if (Hold(PAD_LEFT) > 0) {
        tx = -MECH_WALK_SPEED;
      } else if (Hold(PAD_RIGHT) > 0) {
        tx = MECH_WALK_SPEED;
      }
      if (f.jump >= 1) {
        ty = -MECH_WALK_SPEED;
      } else if (Hold(PAD_DOWN) > 0) {
        ty = MECH_WALK_SPEED;
      }
    }
  } else if (ControlMode == CONTROL_NORMAL) {
    // A cleared stage walks the mech out through its exit.
    int16_t exit = world.ExitDirection;
    if (Hold(PAD_LEFT) > 0 || (Cleared() && exit == ANGLE_LEFT)) {
      // The second argument is true only on the first frame the direction is held.
      tx = WalkTarget(player, -1, Hold(PAD_LEFT) == 1);
    } else if (Hold(PAD_RIGHT) > 0 || (Cleared() && exit == ANGLE_RIGHT)) {
      tx = WalkTarget(player, 1, Hold(PAD_RIGHT) == 1);
    } else {
      tx = WalkTarget(player, 0, false);
    }
  } else if (ControlMode == CONTROL_SCRIPTED) {
    tx = player.VX;
  }

  // A push against the mech's own motion cancels it.
  if (f.knockX * tx < 0) {
    tx = 0;
    player.VX = 0;
  }
  if (f.knockX * player.VX < 0) player.VX = 0;
  if (f.knockY > 0 && player.VY < 0) player.VY = 0;

  if (FlightMode) {
    player.VX = ApproachValue(player.VX, tx + 1, tx);
    player.VY = ApproachValue(player.VY, ty + 1, ty);
  } else {
    SteerToward(player, tx);
  }
  // StepFrom writes this frame's newX and newY, which the clamp and collision then adjust.
  StepFrom(player, f, ControlMode == CONTROL_NORMAL);
}

void ClampToScrollLimits() {
  if (ControlMode != CONTROL_NORMAL) return;
  PlayerFrameWork& f = playerFrame;
  double left = camera.LimitLeft + player.HalfWidth;
  double right = camera.LimitRight - player.HalfWidth;
  if (FlightMode) {
    if (Cleared()) return;
    // In flight the mech is boxed inside the scroll limits, inset by its half-width and its
    // extents.
    f.newX = std::clamp(f.newX, left, right);
    f.newY = std::clamp(f.newY, double(camera.LimitTop + player.TopExtent),
                        double(camera.LimitBottom - player.BottomExtent));
    return;
  }
  // A cleared stage lets the mech walk out of the view; only a downward exit lets it fall.
  if (!Cleared()) HoldInsideLimits(player, f, camera.LimitLeft, camera.LimitRight);
  bool leavingDown = Cleared() && world.ExitDirection == ANGLE_DOWN;
  // Falling out below the view kills the mech outright, except when a cleared stage exits
  // downward.
  if (!leavingDown && FallsOutBelow(player, f, camera.LimitBottom)) {
    DamagePlayer(INSTANT_KILL, true);
  }
}

void CollideAndLand() {
  PlayerFrameWork& f = playerFrame;
  double solidX = f.newX, solidY = f.newY;
  int solidSide = 0;
  bool crushed = false;
  bool carried = false;
  // The solid machinery is resolved first, and the terrain is then tested from the position it
  // left.
  int solidResult =
      MoveBoxAgainstSolids(&solidX, &solidY, player.AirState > 0, player.HalfWidth,
                           player.BottomExtent, player.BottomExtent, player.X, player.Y,
                           &solidSide, &crushed, &player.StandingOn, &carried);
  f.carried = carried;

  double x = solidX, y = solidY;
  int terrainSide = 0;
  int surfaceAngle = 0;
  bool rising = solidY < player.Y || player.AirState > 0;
  int terrainResult = MoveMechAgainstTerrain(player, &x, &y, rising, game.DeathCounter != 0,
                                             &surfaceAngle, &terrainSide);
  f.surfaceAngle = int16_t(surfaceAngle);

  // Being crushed, or getting opposite results or sides from solids and terrain, means the mech is
  // pinned between them and dies.
  if (crushed || solidResult * terrainResult < 0 || solidSide * terrainSide < 0) {
    DamagePlayer(INSTANT_KILL, false);
  }
  StopAgainstWall(player, solidSide);
  StopAgainstWall(player, terrainSide);

  int contact = 0;
  // A 1 from either test gives contact 1; otherwise a -1 from either gives -1.
  if (solidResult == 1 || terrainResult == 1) {
    contact = 1;
    if (solidResult == 1 && terrainResult == 1) {
      // Standing on both: the higher floor wins; the terrain's wins a tie.
      if (y <= solidY) player.StandingOn = -1;
      y = std::min(y, solidY);
    }
    if (game.Stage == 17) world.StageFlag = 0;
  } else if (solidResult == -1 || terrainResult == -1) {
    contact = -1;
  }
  // When LandOrFall reports a landing, the legs reset to their landing pose. The sound is held
  // back while stage 13's opening drop plays.
  if (LandOrFall(player, contact)) {
    player.LegAngleA = ANGLE_LEFT;
    player.LegAngleB = 0;
    if (!(game.Stage == 13 && game.stageFrames <= LANDING_QUIET_FRAMES)) PlayerSound(SE_LANDING);
  }
  player.X = x;
  player.Y = y;
}

void VerticalMotion() {
  if (FlightMode) return;
  // BoostFrames is saved so that the thrust loop starts only on the frame boosting begins.
  int16_t boostBefore = player.BoostFrames;
  VerticalStep step = RiseAndFall(player, playerFrame.jump, Cleared(), game.DeathCounter != 0);
  if (step == VerticalStep::FALLING) {
    if (player.Flame > 0) player.Flame--;
  } else if (step == VerticalStep::THRUSTING) {
    player.Flame++;
    // While thrusting, Flame counts 1–7 and then cycles 4, 5, 6, 7, 4, so the flame keeps
    // flickering.
    if (player.Flame > 7) player.Flame = 4;
    bool turning = player.Facing == 1 || player.Facing == 2;
    // A jet puff appears every fourth boost frame, behind the mech, and not while it is turning.
    if (player.BoostFrames % 4 == 0 && !turning) {
      bool right = player.Facing == FACING_RIGHT;
      SpawnEffect(EFFECT_JET, player.X + (right ? -15 : 15), player.Y, Random15() & 1023,
                  right ? 352 : 160, 16, EFFECT_BAND_BACK, 1.0);
    }
  }
  if (player.AirState != AIR_AIRBORNE && player.Flame > 0) player.Flame--;
  if (boostBefore == 0 && player.BoostFrames != 0) PlayerLoopSound(SE_THRUST, true);
  // The thrust loop stops when the boost runs out or hits its limit.
  if (player.BoostFrames > MECH_BOOST_LIMIT - 1 || player.BoostFrames == 0) {
    PlayerLoopSound(SE_THRUST, false);
  }
}

void WallStop() { StopWhenStuck(player, playerFrame); }

void TurnUpdate() {
  if (FlightMode) return;
  int aim = player.Aim;
  // The aim's side moves TurnCounter one step per frame, and Facing is (TurnCounter-4)/2 clamped
  // to 0–3. Falling from 16, the counter is cut to 9 and goes 8, 7, 6, 5, giving Facing 2, 1, 1
  // and then 0. An aim exactly at ANGLE_DOWN or ANGLE_UP leaves the counter alone.
  if (aim > ANGLE_DOWN && aim < ANGLE_UP) {
    if (player.TurnCounter > 8) player.TurnCounter = 9;
    player.TurnCounter = int16_t(std::max(0, player.TurnCounter - 1));
  } else if (aim < ANGLE_DOWN || aim > ANGLE_UP) {
    // Rising from 0, the counter is raised to 6 and goes 7, 8, 9, 10, giving Facing 1, 2, 2 and
    // then 3.
    if (player.TurnCounter <= 6) player.TurnCounter = 6;
    player.TurnCounter = int16_t(std::min(16, player.TurnCounter + 1));
  }
  player.Facing = int16_t(std::clamp((player.TurnCounter - 4) / 2, 0, 3));
  // Turning poses fix the legs at a standard pair of angles.
  if (player.Facing == 1 || player.Facing == 2) {
    player.LegAngleA = ANGLE_DOWN;
    player.LegAngleB = ANGLE_UP;
  }
}

namespace {

// Both legs stride in the walking direction; short taps keep the feet planted.
void WalkLegs() {
  player.LegAngleA = AdvanceGait(MECH_STRIDE, player.LegAngleA, player.VX);
  player.LegAngleB = AdvanceGait(MECH_STRIDE, player.LegAngleB, player.VX);
  player.LegFrameA = LegFrame(player.LegAngleA);
  player.LegFrameB = LegFrame(player.LegAngleB);
  // While both directions have been held for fewer than 8 frames, stride frames 8–11 fold back to
  // the standing frames 6 and 7.
  bool tapping = ControlMode == CONTROL_NORMAL && !Cleared() && Hold(PAD_LEFT) < 8 &&
                 Hold(PAD_RIGHT) < 8;
  if (!tapping) return;
  for (int16_t* frame : {&player.LegFrameA, &player.LegFrameB}) {
    if (*frame == 8 || *frame == 9) *frame = 6;
    if (*frame == 10 || *frame == 11) *frame = 7;
  }
}

void GroundLegs() {
  if (player.Flame > 0) player.Flame--;
  CountGroundedFrame(player, playerFrame.wasAirborne);
  player.FlightPose = 0;
  for (int16_t* frame : {&player.LegFrameA, &player.LegFrameB}) {
    // If either leg shows a frame outside the ground set 5–11, such as after a jump, both are
    // reset.
    if (*frame < 5 || *frame > 11) {
      player.LegFrameA = 6;
      player.LegFrameB = 7;
    }
  }
  if (player.VX != 0) {
    WalkLegs();
  } else if (player.Crouch == 0) {
    // Standing, the back leg is set half a turn from the front one, and each shows frame 7 or 6
    // depending on its angle.
    player.LegAngleB = NormalizeAngle(player.LegAngleA + ANGLE_HALF);
    player.LegFrameA = LegFrame(player.LegAngleA) > 9 ? 7 : 6;
    player.LegFrameB = LegFrame(player.LegAngleB) > 9 ? 7 : 6;
  } else {
    player.LegAngleA = ANGLE_DOWN;
    player.LegAngleB = ANGLE_UP;
    bool deep = player.Crouch > 12;
    // A crouch deeper than 12 switches both legs to their deeper frames.
    player.LegFrameA = deep ? 13 : 12;
    player.LegFrameB = deep ? 15 : 14;
  }
}

void FlightLegs() {
  // The flight pose moves one step toward its target on every other frame.
  if (game.stageFrames % 2 == 0) {
    int target = 10;
    if (player.VX > 0) {
      target = 16;
    } else if (player.VX < 0 || player.VY < 0) {
      target = 3;
    } else if (player.VY > 0) {
      target = 16;
    }
    player.FlightPose = int16_t(ApproachInt(player.FlightPose, 1, target));
  }
  // Flight leg frame = pose/4 + 16. For example, pose 16 gives frame 20 and pose 3 gives frame 16,
  // all inside the flying sheet.
  player.LegFrameA = player.LegFrameB = int16_t(player.FlightPose / 4 + 16);
  player.LandingSquat = 0;
}

void AirborneLegs() {
  if (playerFrame.wasAirborne == AIR_GROUNDED) {
    player.LegAngleA = ANGLE_DOWN;
    player.LegAngleB = ANGLE_UP;
  }
  double jumpSpeed = ControlMode == CONTROL_NORMAL ? MECH_JUMP_SPEED : MECH_SCRIPTED_JUMP_SPEED;
  // Rising faster than a quarter of the jump speed eases the pose toward 7. Otherwise it grows to
  // 19, so the airborne frames pose/4 run from 0 to 4.
  if (player.VY < -jumpSpeed / 4) {
    player.FlightPose = int16_t(ApproachInt(player.FlightPose, 1, 7));
  } else {
    player.FlightPose = int16_t(std::min(19, player.FlightPose + 1));
  }
  player.LegFrameA = player.LegFrameB = int16_t(player.FlightPose / 4);
}

}  // namespace

void LegAnimation() {
  if (FlightMode) {
    FlightLegs();
  } else if (player.AirState == AIR_GROUNDED) {
    GroundLegs();
  } else {
    AirborneLegs();
  }
}

void BodyUpdate() {
  // The lift on a slope is half of |BottomExtent × sine(surface angle)|. For example, with an
  // extent of 20 on a surface whose sine is 0.5, the lift is 10/2 = 5.
  player.LegLift = int16_t(int(std::trunc(std::fabs(player.BottomExtent *
                                                     SineTable[NormalizeAngle(playerFrame.surfaceAngle)]))) /
                           2);
  player.BodyBob = std::fabs(6 * CosineTable[NormalizeAngle(player.LegAngleB)]) + player.LegLift;
  // The arm swing eases by 1 per frame toward -48 facing left or 48 facing right.
  player.ArmSwing = int16_t(ApproachInt(player.ArmSwing, 1, PlayerFacesLeft() ? -48 : 48));
}
