// Single legs of three segments: the long-legged walker's leg that stands on slopes and holds
// its stride at each half step, and the short walker's leg with a lifting foot.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/gait.h"
#include "core/collision.h"
#include "enemy/enemy.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

constexpr int16_t FACING_TURN_FIRST = 1, FACING_TURN_LAST = 2, FACING_RIGHT = 3;

// Three-segment legs.
// The first leg lifts in the second half of the step, the other in the first.
constexpr int THREE_SEGMENT_WINDOW_SHIFT[2] = {GAIT_HALF_STEP, 0};
constexpr int KNEE_RELAX_WALKING = 6;
constexpr int KNEE_RELAX_STANDING = 4;
constexpr int KNEE_CREAK_MAX = 4;  // the knee creaks while its new bend is 1..4
// The walker of stage 42 dies on its knees: a dying segment there keeps its bend.
constexpr int16_t KNEE_KEEPS_BEND_STAGE = 42;
// The foot stands square to the slope it probes, turning 8 units a frame, starting from
// straight down when it points nowhere near the ground.
constexpr double FOOT_DOWN = ANGLE_DOWN;
constexpr double FOOT_SANE_MIN = 128, FOOT_SANE_MAX = 384;
constexpr double FOOT_TURN = 8;
constexpr double FOOT_CORRECTION_REACHES = 2;  // a step of ground within twice the foot's reach

// Short legs.
constexpr int FOOT_LIFT_GROW = 2;
constexpr int FOOT_LIFT_FALL = 8;
constexpr double AIR_RAISE_SPEED = 3.2;

// A knee or foot whose parent is gone stops where it is, rather than walking as a hip.
bool Orphaned(const EnemyPart& part, int segment) { return segment != SEGMENT_HIP && PartParent(part) == nullptr; }

bool IsTurning(const Enemy& owner) {
  return owner.Facing4 >= FACING_TURN_FIRST && owner.Facing4 <= FACING_TURN_LAST;
}

// The footfall of a long leg: a quiet thud for a negative stepShake, else a heavy step (0) or
// a quake of stepShake frames.
void ThreeSegmentFootfall(int16_t stepShake) {
  if (stepShake < 0) {
    PlaySoundEffect(SE_ENEMY_STEP_HUGE);
    return;
  }
  Footfall(stepShake, stepShake == 0 ? SE_ENEMY_STEP_HEAVY : SE_QUAKE_SHORT);
}

bool Dying(const EnemyPart& part, const Enemy& owner) {
  return part.State >= PART_DESTROYED || owner.State == ENEMY_DESTROYED || owner.State == ENEMY_DYING;
}

void HoldAtHalfStep(EnemyPart& part, int16_t before, int holdFrames, double from, double to) {
  if (part.Busy > 0) --part.Busy;
  if (PartParent(part) != nullptr) return;  // only a top segment walks
  const int snapped = HalfStepSnap(before, part.Phase);
  if (snapped < 0) return;
  part.Phase = int16_t(snapped);
  part.Angle = GaitSwing(from, to, part.Phase);
  part.Busy = int16_t(holdFrames);
}

void ThreeSegmentKnee(EnemyPart& knee, const Enemy& owner, int leg, int16_t hipSide, int kneeBend,
                      int16_t stepShake) {
  const EnemyPart* hip = PartParent(knee);
  if (hip == nullptr) return;
  knee.Phase = hip->Phase;
  knee.WorkReal[LEG_HIP_Y] = hip->Y;
  int32_t& bend = knee.WorkInt[LEG_BEND];
  const bool keepsBend = game.Stage == KNEE_KEEPS_BEND_STAGE && Dying(knee, owner);
  if (!keepsBend) {
    const int shift = THREE_SEGMENT_WINDOW_SHIFT[leg];
    const bool lifting = InStepWindow(knee.Phase, KNEE_WINDOW_OPEN + shift, KNEE_WINDOW_CLOSE + shift);
    const int relax = owner.VelX != 0 ? KNEE_RELAX_WALKING : KNEE_RELAX_STANDING;
    const int32_t before = bend;
    if (StepBend(bend, lifting, kneeBend, KNEE_GROW, relax)) ThreeSegmentFootfall(stepShake);
    const int creak = std::abs(bend);
    if (lifting && bend != before && stepShake > 0 && creak >= 1 && creak <= KNEE_CREAK_MAX) {
      PlaySoundEffect(SE_ENEMY_STEP_LIGHT);
    }
  }
  // A knee set out to the other side (hipSide negative) bends that way too. Facing right the
  // whole leg is the mirror image, its swing range and its knee alike: the knee turns the
  // other way from its hip, or the shin would point up.
  const double out = hipSide < 0 ? hipSide - bend : hipSide + bend;
  knee.Angle = NormalizeAngleReal(owner.Facing4 == FACING_RIGHT ? hip->Angle - out : hip->Angle + out);
}

void ThreeSegmentFoot(EnemyPart& foot, Enemy& owner, double footShift) {
  EnemyPart* knee = PartParent(foot);
  if (knee == nullptr) return;
  EnemyPart* hip = PartParent(*knee);
  const double r = foot.WorkReal[LEG_REACH];
  const double fromY = knee->Y + foot.HitYOffset;
  int slope = 0;
  double surface = GroundBelowWithAngle(foot.X + footShift, fromY, 0, int(r), &slope, false);
  // On a slope the ground ahead lies at another height: the foot stands on what is under it.
  if (footShift != 0 && slope != 0) surface = GroundBelowWithAngle(foot.X, fromY, 0, int(r), &slope, false);
  if (foot.Angle < FOOT_SANE_MIN || foot.Angle > FOOT_SANE_MAX) foot.Angle = FOOT_DOWN;
  foot.Angle = TurnToward(NormalizeAngleReal(FOOT_DOWN + slope), foot.Angle, FOOT_TURN);
  const int d = LimitedCorrection(foot, surface, FOOT_CORRECTION_REACHES * r);
  if (d != 0 && (knee->WorkInt[LEG_BEND] == 0 || d < 0)) SpreadFootCorrection(foot, knee, hip, d);
  if (owner.State == ENEMY_ACTIVE || owner.State == ENEMY_DESTROYED) {
    // The body never sinks below the top of the leg it stands on.
    const double span = foot.Y - knee->WorkReal[LEG_HIP_Y] + r;
    foot.WorkReal[LEG_FOOT_SPAN] = span;
    const double highest = owner.TerrainDown - span;
    if (owner.BodyOffsetY > highest) owner.BodyOffsetY = int16_t(highest);
    owner.BodyOffsetY = int16_t(owner.BodyOffsetY + owner.StaggerTimer);
  }
}

void SimpleLegAir(EnemyPart& foot, const Enemy& owner, EnemyPart* knee, EnemyPart* hip) {
  double& raise = foot.WorkReal[LEG_AIR_RAISE];
  const double r = foot.WorkReal[LEG_REACH];
  // Drawn all the way up while rising, half way to meet the ground while falling.
  raise = ApproachValue(raise, AIR_RAISE_SPEED, owner.VelY > 0 ? r / 2 : r);
  foot.HitYOffset = int16_t(owner.HeadOffsetY - int(raise));
  if (knee != nullptr) knee->HitYOffset = int16_t(owner.HeadOffsetY - int(2 * raise / 3));
  if (hip != nullptr) hip->HitYOffset = int16_t(owner.HeadOffsetY - int(raise / 3));
}

void SimpleFoot(EnemyPart& foot, const Enemy& owner, int leg, int kneeLift, int16_t stepShake, double reach,
                int probeMode) {
  EnemyPart* knee = PartParent(foot);
  if (knee == nullptr) return;
  EnemyPart* hip = PartParent(*knee);
  foot.Phase = knee->Phase;
  foot.Angle = FOOT_DOWN;
  if (owner.Airborne) {
    SimpleLegAir(foot, owner, knee, hip);
    return;
  }
  foot.WorkReal[LEG_AIR_RAISE] = 0;
  int32_t& lift = foot.WorkInt[LEG_BEND];
  const int shift = leg * GAIT_HALF_STEP;
  const bool lifting =
      InStepWindow(foot.Phase, KNEE_WINDOW_OPEN + shift, FOOT_LIFT_WINDOW_CLOSE + shift) && owner.VelX != 0;
  if (StepBend(lift, lifting, kneeLift, FOOT_LIFT_GROW, FOOT_LIFT_FALL)) StepFootfall(stepShake);
  foot.Y -= lift;
  const double r = foot.WorkReal[LEG_REACH];
  const double limit = reach > 0 ? reach : FOOT_CORRECTION_REACHES * r;
  const int d = FootCorrection(foot, foot.X, knee->Y + foot.HitYOffset, r, limit, probeMode != 0, false);
  // A lifted foot is not pulled back down to the ground, only raised onto higher ground.
  if (d != 0 && (lift == 0 || d < 0)) SpreadFootCorrection(foot, knee, hip, d);
}

}  // namespace

int HalfStepSnap(int before, int after) {
  constexpr int FULL_STEP_NEAR = 896, FULL_STEP_EARLY = 128, FULL_STEP_LATE = 768;
  const bool upThroughHalf = before < GAIT_HALF_STEP && after >= GAIT_HALF_STEP && after < FULL_STEP_LATE;
  const bool downThroughHalf = before > GAIT_HALF_STEP && after > ANGLE_QUARTER && after <= GAIT_HALF_STEP;
  if (upThroughHalf || downThroughHalf) return GAIT_HALF_STEP;
  const bool upThroughFull = before > FULL_STEP_NEAR && after >= 0 && after < ANGLE_QUARTER;
  const bool downThroughFull = before >= 1 && before < FULL_STEP_EARLY && (after == 0 || after > FULL_STEP_LATE);
  if (upThroughFull || downThroughFull) return 0;
  return -1;
}

void ThreeSegmentLeg(EnemyPart& part, int stride, double swingFrom, double swingTo, int16_t hipSide, int kneeBend,
                     int16_t stepShake, int holdFrames, double footShift) {
  Enemy* owner = PartOwner(part);
  const int role = part.Frame;
  if (owner == nullptr || IsTurning(*owner) || role < 0 || role >= 2 * SEGMENTS_PER_LEG) return;
  const int segment = role % SEGMENTS_PER_LEG;
  if (Orphaned(part, segment)) return;
  const bool right = owner->Facing4 == FACING_RIGHT;
  const double from = right ? GAIT_HALF_STEP - swingFrom : swingFrom;
  const double to = right ? GAIT_HALF_STEP - swingTo : swingTo;
  const int16_t before = part.Phase;
  LimbSwingMirrored(stride, part, from, to);
  const int leg = role / SEGMENTS_PER_LEG;
  switch (segment) {
    case SEGMENT_HIP:
      HoldAtHalfStep(part, before, holdFrames, from, to);
      break;
    case SEGMENT_KNEE:
      ThreeSegmentKnee(part, *owner, leg, hipSide, kneeBend, stepShake);
      break;
    default:
      ThreeSegmentFoot(part, *owner, footShift);
      break;
  }
}

void SimpleLeg(EnemyPart& part, int stride, double swingFrom, double swingTo, int kneeLift, int16_t stepShake,
               double reach, int probeMode) {
  const Enemy* owner = PartOwner(part);
  const int role = part.Frame;
  if (owner == nullptr || role < 0 || role >= 2 * SEGMENTS_PER_LEG) return;
  const int segment = role % SEGMENTS_PER_LEG;
  if (Orphaned(part, segment)) return;
  const int leg = role / SEGMENTS_PER_LEG;
  // The other leg swings the mirrored range, half a step out of time with the first.
  const double from = leg == 1 ? GAIT_HALF_STEP - swingTo : swingFrom;
  const double to = leg == 1 ? GAIT_HALF_STEP - swingFrom : swingTo;
  LimbSwing(stride, part, from, to);
  if (segment == SEGMENT_KNEE) {
    const EnemyPart* hip = PartParent(part);
    if (hip == nullptr) return;
    part.Phase = hip->Phase;
    const double joint = NormalizeAngleReal(GAIT_HALF_STEP - hip->Angle);
    part.WorkInt[LEG_JOINT_COPY] = int32_t(joint);
    part.Angle = joint;
  } else if (segment == SEGMENT_FOOT) {
    SimpleFoot(part, *owner, leg, kneeLift, stepShake, reach, probeMode);
  }
}
