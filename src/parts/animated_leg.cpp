// One-sprite legs: the whole leg is one picture, animated through its frames, that circles
// under the body with the gait phase and lifts while it steps.
#include <cmath>

#include "base/angles.h"
#include "base/gait.h"
#include "enemy/enemy.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

// The frames of a leg sheet.
constexpr int AIR_RISING_FRAME = 2;   // frames 0..2 draw the leg up after take-off
constexpr int AIR_FALLING_FRAME = 4;  // 3..4 stretch it for the landing
constexpr int AIR_FRAME_EVERY = 4;
constexpr int KNOCKED_FIRST = 8, KNOCKED_LAST = 10;  // staggering back
constexpr int KNOCKED_FRAME_EVERY = 3;
constexpr int RECOVERY_FIRST = 9;  // from here frames count down to the walking ones
constexpr int STEP_FRAME_MID = 6;  // the leg under the body
constexpr int STEP_FRAME_LEFT = 5, STEP_FRAME_RIGHT = 7;
constexpr int RUN_FRAME_SHIFT = 8;  // the running sheet follows the walking one
constexpr int RUN_FIRST = 5, RUN_LAST = 7;
constexpr int LAST_WALK_FRAME = 12;
constexpr double RUNNING_SPEED = 3.0;  // ground speed from which the legs run

constexpr int16_t LANDED_PHASE_FAR = GAIT_HALF_STEP, LANDED_PHASE_NEAR = 0;
constexpr double STEP_MOVE = 0.5;     // the owner moved this far: a step is under way
constexpr int LOUD_STEP_CIRCLE = 13;  // bigger legs than this thud at each step
constexpr int LIFT_HEIGHT = 3;        // times the lift argument

constexpr int STEP_FLAG = 1, PREVIOUS_STEP_FLAG = 2;  // Mark

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Which of the three walking pictures the phase shows: the leg under the body at the quarter
// steps, forward or back in between, as the mech's own legs do.
int WalkingFrame(int phase, bool facesRight) {
  if (InRange(phase, 192, 320) || InRange(phase, 704, 832)) return STEP_FRAME_MID;
  const bool back = InRange(phase, 321, 703);
  return back != facesRight ? STEP_FRAME_LEFT : STEP_FRAME_RIGHT;
}

void AnimateInAir(EnemyPart& part, const Enemy& owner) {
  if (!owner.WasAirborne) {
    part.Phase = IsFarLeg(part) ? AIR_PHASE_FAR : AIR_PHASE_NEAR;
    part.Frame = 0;
  }
  const int goal = owner.VelY < 0 ? AIR_RISING_FRAME : AIR_FALLING_FRAME;
  if (part.FrameCounter % AIR_FRAME_EVERY == 0) part.Frame = ApproachInt(part.Frame, 1, goal);
}

void AnimateOnGround(EnemyPart& part, Enemy& owner, int stride, int circle) {
  if (owner.WasAirborne) {
    part.Phase = IsFarLeg(part) ? LANDED_PHASE_FAR : LANDED_PHASE_NEAR;
    owner.StaggerTimer = LANDING_STAGGER;
    part.Frame = KNOCKED_LAST;  // a squat, then back to walking
  }
  if (owner.KnockedBack) {
    if (part.Frame < KNOCKED_FIRST) part.Frame = KNOCKED_FIRST;
    else if (part.FrameCounter % KNOCKED_FRAME_EVERY == 0) part.Frame = ApproachInt(part.Frame, 1, KNOCKED_LAST);
    return;
  }
  const int16_t before = part.Phase;
  part.Phase = AdvanceGait(stride, part.Phase, owner.VelX);
  if (circle > LOUD_STEP_CIRCLE && before > GAIT_HALF_STEP && part.Phase <= GAIT_HALF_STEP) {
    PlaySoundEffect(SE_ENEMY_STEP_HEAVY);
  }
  if (part.Frame < RECOVERY_FIRST) {
    part.Frame = WalkingFrame(part.Phase, owner.Facing4 >= 2);
  } else if (part.FrameCounter % 2 == 0) {
    part.Frame--;
  }
}

// The foot rises while it steps, stays up for a still frame right after a step, and sinks
// back otherwise.
void Lift(EnemyPart& part, const Enemy& owner, int lift) {
  const bool moved = std::fabs(owner.X - owner.PrevX) > STEP_MOVE;
  const bool stepping = moved && part.Phase > GAIT_HALF_STEP;
  const bool holding = !moved && part.Mark[PREVIOUS_STEP_FLAG];
  if (moved && part.Phase <= GAIT_HALF_STEP) part.Mark[PREVIOUS_STEP_FLAG] = 0;
  else part.Mark[PREVIOUS_STEP_FLAG] = part.Mark[STEP_FLAG];
  part.Mark[STEP_FLAG] = stepping;
  if (stepping) part.Lift = int16_t(ApproachInt(part.Lift, lift, LIFT_HEIGHT * lift));
  else if (!holding) part.Lift = int16_t(ApproachInt(part.Lift, lift, 0));
  part.Y -= part.Lift;
}

}  // namespace

void AnimatedLeg(EnemyPart& part, int stride, int circle, int lift) {
  Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  if (part.Frame > LAST_WALK_FRAME) part.Frame -= RUN_FRAME_SHIFT;
  part.Angle = 0;
  // The leg stays drawn through the body's turn, on the side the body is turning to.
  part.Facing = owner->Facing4 >= 2 ? 3 : 0;
  FollowOwnerMirrored(part);
  if (owner->Airborne) AnimateInAir(part, *owner);
  else AnimateOnGround(part, *owner, stride, circle);
  part.X = RotateOffsetX(part.X, circle, 0, part.Phase);
  Lift(part, *owner, lift);
}

void AnimatedLegRunning(EnemyPart& part, int stride, int circle, int lift) {
  AnimatedLeg(part, stride, circle, lift);
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr || owner->Airborne || std::fabs(owner->VelX) < RUNNING_SPEED) return;
  if (InRange(part.Frame, RUN_FIRST, RUN_LAST)) part.Frame += RUN_FRAME_SHIFT;
}
