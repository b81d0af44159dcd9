// The mech's motion rules, shared by the player's frame and the map compiler's reach check.
#include "player/mech_motion.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "core/collision.h"

namespace {

// The rise and gravity figures are single-precision values, like the jump speed.
constexpr double RISE_STEP_HELD = double(0.24f);
// Used once the jump is let go: the rise eases off five times faster than while it is held.
constexpr double RISE_STEP_RELEASED = double(1.2f);
constexpr double GRAVITY = double(0.24f);
constexpr double DEAD_GRAVITY = double(0.12f);
constexpr double THRUST_STEP = 0.12;
constexpr double THRUST_SPEED = -2.4;
constexpr double AIR_STEER = 0.4;
constexpr double GROUND_STEER = 0.8;
constexpr int16_t LANDING_SQUAT = 20;
constexpr int16_t SQUAT_BLOCKS_JUMP = 18;  // the first frames of a landing squat cannot jump

}  // namespace

bool StartJump(Player& mech, int jump, double speed) {
  // jump must be exactly 1, so a held jump never repeats. LandingSquat is 20 on the landing frame
  // and drops by one per grounded frame after it. StartJump runs before that count, so it sees 20,
  // 19 and 18 on the three frames after landing and refuses; the fourth frame, seeing 17, may
  // jump.
  if (jump != 1 || mech.LandingSquat >= SQUAT_BLOCKS_JUMP || mech.AirState != AIR_GROUNDED) {
    return false;
  }
  mech.AirState = AIR_JUMP_HELD;
  mech.BoostFrames = 0;
  mech.VY = -speed;
  return true;
}

double WalkTarget(Player& mech, int direction, bool pressedNow) {
  bool grounded = mech.AirState == AIR_GROUNDED;
  if (direction == 0) {
    mech.SlopeFactor = 0;
    if (grounded) mech.VX = 0;
    return 0;
  }
  // Planting the feet on the first frame of a press drops any speed left from the other direction,
  // so a turn starts from rest.
  if (pressedNow && grounded) mech.VX = 0;
  return direction < 0 ? -MECH_WALK_SPEED : MECH_WALK_SPEED;
}

void SteerToward(Player& mech, double target) {
  if (mech.AirState != AIR_GROUNDED) {
    // In the air VX approaches the target in steps of 0.4 even toward 0. On the ground, with no
    // direction held, VX was already zeroed by WalkTarget.
    mech.VX = ApproachValue(mech.VX, AIR_STEER, target);
  } else if (target != 0) {
    mech.VX = ApproachValue(mech.VX, GROUND_STEER, target);
  }
}

void StepFrom(const Player& mech, PlayerFrameWork& frame, bool capped) {
  // The knockback is added before the cap, so when capped the whole step is held to 3. For
  // example, VX 3 on a slope factor of 0.5 plus a knock of 2 makes 3.5, which is cut to 3, keeping
  // the sign of the move.
  double move = mech.VX * frame.previousSlopeFactor + frame.knockX;
  double step = std::fabs(move);
  if (capped) step = std::min(step, MECH_WALK_SPEED);
  if (move < 0) step = -step;
  frame.newX = mech.X + step;
  frame.newY = mech.Y + mech.VY + frame.knockY;
}

void HoldInsideLimits(const Player& mech, PlayerFrameWork& frame, double limitLeft, double limitRight) {
  // Clamps the centre so the box's half width stays inside both limits.
  frame.newX = std::clamp(frame.newX, limitLeft + mech.HalfWidth, limitRight - mech.HalfWidth);
}

bool FallsOutBelow(const Player& mech, const PlayerFrameWork& frame, double limitBottom) {
  // Y grows downward, so this is the box's top (Y - TopExtent) reaching the bottom limit.
  return frame.newY >= limitBottom + mech.TopExtent;
}

int MoveMechAgainstTerrain(Player& mech, double* x, double* y, bool rising, bool dead,
                           int* surfaceAngle, int* side) {
  return MoveBoxAgainstTerrain(x, y, rising, dead, mech.HalfWidth, mech.TopExtent,
                               mech.BottomExtent, mech.X, mech.Y, &mech.SlopeFactor,
                               surfaceAngle, side, false);
}

void StopAgainstWall(Player& mech, int side) {
  if (side < 0 && mech.VX > 0) mech.VX = 0;
  if (side > 0 && mech.VX < 0) mech.VX = 0;
}

bool LandOrFall(Player& mech, int contact) {
  if (contact == 1) {
    // True only on the frame the mech changes from not grounded to grounded.
    bool landed = mech.AirState != AIR_GROUNDED;
    mech.VY = 0;
    mech.AirState = AIR_GROUNDED;
    return landed;
  }
  if (contact == -1) {
    if (mech.VY < 0) mech.VY = 0;
    mech.AirState = AIR_AIRBORNE;
  } else if (mech.VY >= 0) {
    mech.AirState = AIR_AIRBORNE;
  }
  return false;
}

VerticalStep RiseAndFall(Player& mech, int jump, bool stageCleared, bool dead) {
  // A negative VY in the held or released state is a rise. It switches to airborne only when
  // ApproachValue brings VY to exactly 0.
  if (mech.VY < 0 && mech.AirState < AIR_AIRBORNE) {
    if (mech.AirState == AIR_JUMP_HELD && (jump == 0 || stageCleared)) {
      mech.AirState = AIR_JUMP_RELEASED;
    }
    double step = mech.AirState == AIR_JUMP_HELD ? RISE_STEP_HELD : RISE_STEP_RELEASED;
    mech.VY = ApproachValue(mech.VY, step, 0);
    if (mech.VY == 0) mech.AirState = AIR_AIRBORNE;
    return VerticalStep::RISING;
  }
  if (mech.AirState != AIR_AIRBORNE) return VerticalStep::NONE;
  // BoostFrames above 47 means the 48 thrust frames of this airtime are spent. Thrust eases VY
  // toward -2.4 by 0.12 per frame; gravity adds 0.24, or 0.12 when dead.
  if (jump < 1 || mech.BoostFrames > MECH_BOOST_LIMIT - 1) {
    mech.VY += dead ? DEAD_GRAVITY : GRAVITY;
    return VerticalStep::FALLING;
  }
  mech.BoostFrames++;
  mech.VY = ApproachValue(mech.VY, THRUST_STEP, THRUST_SPEED);
  return VerticalStep::THRUSTING;
}

void StopWhenStuck(Player& mech, const PlayerFrameWork& frame) {
  if (!frame.carried && mech.StandingOn < 0 && mech.X == frame.prevX) mech.VX = 0;
}

void CountGroundedFrame(Player& mech, int16_t wasAirborne) {
  if (wasAirborne != AIR_GROUNDED) {
    mech.BoostFrames = 0;
    mech.LandingSquat = LANDING_SQUAT;
  } else if (mech.LandingSquat > 0) {
    mech.LandingSquat--;
  }
}

bool StepMechOnTerrain(Player& mech, PlayerFrameWork& frame, const MechControls& controls,
                       const MechLimits& limits) {
  // The frame's start (PlayerFrameStart).
  frame = PlayerFrameWork{};
  // Clearing the whole frame record leaves the knockback at 0 and carried false, so this step sees
  // the terrain alone.
  frame.newX = frame.prevX = mech.X;
  frame.newY = frame.prevY = mech.Y;
  frame.wasAirborne = mech.AirState;
  frame.previousSlopeFactor = mech.SlopeFactor;
  frame.jump = controls.jump;
  // The controls (JumpStart, StepTowardTarget, ClampToScrollLimits).
  StartJump(mech, controls.jump, MECH_JUMP_SPEED);
  // The previous slope factor is already saved in the frame for StepFrom. Resetting to 1 lets the
  // collision below multiply in this frame's slopes fresh.
  mech.SlopeFactor = 1.0;
  SteerToward(mech, WalkTarget(mech, controls.direction, controls.directionPressedNow));
  StepFrom(mech, frame, true);
  if (limits.stride != 1.0) {
    // Scales the displacement, not the speed. For example, stride 0.9 turns a 3-pixel step into
    // 2.7 while VX and VY stay unchanged, so the arc keeps its timing.
    frame.newX = mech.X + (frame.newX - mech.X) * limits.stride;
    frame.newY = mech.Y + (frame.newY - mech.Y) * limits.stride;
  }
  HoldInsideLimits(mech, frame, limits.left, limits.right);
  if (FallsOutBelow(mech, frame, limits.bottom)) return false;
  // Collision and landing (CollideAndLand), then VerticalMotion.
  double x = frame.newX, y = frame.newY;
  int surfaceAngle = 0, side = 0;
  // The terrain mover is told the mech is rising when it moves up or is in any air state.
  bool rising = y < mech.Y || mech.AirState > AIR_GROUNDED;
  int contact = MoveMechAgainstTerrain(mech, &x, &y, rising, false, &surfaceAngle, &side);
  StopAgainstWall(mech, side);
  LandOrFall(mech, contact);
  mech.X = x;
  mech.Y = y;
  // Velocity is updated after the move, so this frame's rise, fall or thrust shows in the next
  // frame's step.
  RiseAndFall(mech, controls.jump, false, false);
  // WallStop, then the legs' landing count (GroundLegs).
  StopWhenStuck(mech, frame);
  // wasAirborne from the frame start tells whether this frame was a landing, which starts the
  // 20-frame squat.
  if (mech.AirState == AIR_GROUNDED) CountGroundedFrame(mech, frame.wasAirborne);
  return true;
}
