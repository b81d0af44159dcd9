// The pairs of legs of wall and ceiling climbers: they step with the climber's vertical speed.
#include "base/angles.h"
#include "base/gait.h"
#include "enemy/enemy.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

constexpr int CLIMBER_FOOT_GROW = 2;
constexpr int CLIMBER_MODE_LEFT = 1;  // ClimberLegsSimple: hips mirrored, feet pointing left
// A knee folds back across the line of the wall its hip points into: the lower half of the
// circle folds about 512, the upper half about 1536 (the same line a turn further on).
constexpr double KNEE_FOLD_LOW = GAIT_HALF_STEP, KNEE_FOLD_HIGH = ANGLE_STEPS + GAIT_HALF_STEP;

bool IsKnee(int role) { return role == LEG_KNEE_NEAR || role == LEG_KNEE_FAR; }
bool IsFoot(int role) { return role == LEG_FOOT_NEAR || role == LEG_FOOT_FAR; }
bool IsHip(int role) { return role == LEG_HIP_NEAR || role == LEG_HIP_FAR; }

// The owner of a segment that takes part in a pair of legs this frame: null when the owner is
// gone, the role is none of the six, or a knee or foot lost its parent (it stops where it is).
const Enemy* ClimberOwner(const EnemyPart& part) {
  const int role = part.Frame;
  if (role < 0 || role >= LEG_ROLE_COUNT) return nullptr;
  if (!IsHip(role) && PartParent(part) == nullptr) return nullptr;
  return PartOwner(part);
}

}  // namespace

void ClimberLegs(EnemyPart& part, int stride, double swingFrom, double swingTo, int kneeBend, int footBend,
                 int footBase, int16_t stepShake) {
  const Enemy* owner = ClimberOwner(part);
  if (owner == nullptr) return;
  const int role = part.Frame;
  LimbSwingVertical(stride, part, swingFrom, swingTo);
  const EnemyPart* parent = PartParent(part);
  if (IsHip(role) || parent == nullptr) return;
  part.Phase = parent->Phase;
  const bool lifting = InStepWindow(part.Phase, KNEE_WINDOW_OPEN, KNEE_WINDOW_CLOSE) && owner->VelY != 0;
  int32_t& bend = part.WorkInt[LEG_BEND];
  if (IsKnee(role)) {
    if (StepBend(bend, lifting, kneeBend, KNEE_GROW, KNEE_RELAX)) StepFootfall(stepShake);
    const double fold = parent->Angle > GAIT_HALF_STEP ? KNEE_FOLD_HIGH : KNEE_FOLD_LOW;
    const double joint = fold - parent->Angle;
    part.WorkInt[LEG_JOINT_COPY] = int32_t(joint);
    part.Angle = NormalizeAngleReal(role == LEG_KNEE_NEAR ? joint - bend : joint + bend);
  } else {
    StepBend(bend, lifting, footBend, KNEE_GROW, KNEE_RELAX);  // a foot bends without a footfall
    part.Angle = NormalizeAngleReal(footBase + bend);
  }
}

void ClimberLegsSimple(EnemyPart& part, int stride, double swingFrom, double swingTo, int limit, int16_t stepShake,
                       int mode) {
  const Enemy* owner = ClimberOwner(part);
  if (owner == nullptr) return;
  const int role = part.Frame;
  LimbSwingVertical(stride, part, swingFrom, swingTo);
  const bool left = mode == CLIMBER_MODE_LEFT;
  const EnemyPart* parent = PartParent(part);
  if (IsHip(role)) {
    // Its swing was just set from the gait (a hip hangs from nothing), so the mirror never piles up.
    if (left && parent == nullptr) part.Angle = NormalizeAngleReal(GAIT_HALF_STEP - part.Angle);
    return;
  }
  if (parent == nullptr) return;
  if (IsKnee(role)) {
    part.Phase = parent->Phase;
    part.Angle = NormalizeAngleReal(GAIT_HALF_STEP - parent->Angle);
  } else if (IsFoot(role)) {
    part.Phase = parent->Phase;
    part.Angle = left ? ANGLE_LEFT : ANGLE_RIGHT;
    const bool lifting = InStepWindow(part.Phase, KNEE_WINDOW_OPEN, FOOT_LIFT_WINDOW_CLOSE) && owner->VelY != 0;
    int32_t& bend = part.WorkInt[LEG_BEND];
    if (StepBend(bend, lifting, limit, CLIMBER_FOOT_GROW, KNEE_RELAX)) StepFootfall(stepShake);
    part.X += left ? bend : -bend;
  }
}
