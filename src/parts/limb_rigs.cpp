// The gait followers, the swing and the six-segment pair of legs.
#include "parts/limb_rigs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angles.h"
#include "base/gait.h"
#include "core/camera.h"
#include "core/collision.h"
#include "enemy/enemy.h"
#include "media/sound.h"
#include "parts/part_pool.h"

namespace {

// The rate at which a mirrored root segment's phase eases toward its fixed air phase while the
// owner is airborne.
constexpr double AIR_PHASE_TURN = 8;
// The ledge probe is 0.8 of the toe's horizontal reach from the owner, but never below 16. A toe
// 40 px out gives 32; one 10 px out gives 16.
constexpr double LEDGE_PROBE_MIN = 16;
constexpr double LEDGE_PROBE_SHARE = 0.8;

// The pose each segment of a pair of legs takes in the air, rising and falling, and how fast
// it turns there.
struct AirPose {
  double rising, falling, turn;
};
// The table is indexed by leg role (the part's spawn frame). The rising pose applies while VelY is
// negative.
constexpr AirPose TWO_LEG_AIR_POSE[LEG_ROLE_COUNT] = {
    {384, 448, 12.8}, {128, 64, 12.8}, {320, 384, 19.2}, {192, 128, 19.2}, {256, 256, 6.4}, {256, 256, 6.4},
};

// The lifting half of a step: the near leg lifts in the first half, the far one in the second.
bool InLiftWindow(int role, int phase) {
  // Odd roles are the far leg, whose window is shifted by half a step, so the two legs lift
  // alternately.
  const int shift = role % 2 == 1 ? GAIT_HALF_STEP : 0;
  return phase > KNEE_WINDOW_OPEN + shift && phase < KNEE_WINDOW_CLOSE + shift;
}

void FollowAnchor(EnemyPart& part, bool mirrored) {
  if (PartParent(part) != nullptr) {
    mirrored ? FollowParentMirrored(part) : FollowParent(part);
  } else {
    mirrored ? FollowOwnerMirrored(part) : FollowOwner(part);
  }
}

// Only root segments (those without a parent) advance the gait and set their angle here; child
// segments only follow their anchor and take the head offset.
void Swing(int stride, EnemyPart& part, double from, double to, bool vertical, bool mirrored) {
  Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  // The anchor is skipped on the first frame, leaving the spawn position in place.
  if (part.FrameCounter > 0) FollowAnchor(part, mirrored);
  if (part.State == PART_ACTIVE) part.HitYOffset = owner->HeadOffsetY;
  if (PartParent(part) != nullptr) return;
  if (mirrored && owner->Airborne) {
    const double goal = IsFarLeg(part) ? AIR_PHASE_FAR : AIR_PHASE_NEAR;
    part.Phase = int16_t(TurnToward(goal, part.Phase, AIR_PHASE_TURN));
  } else {
    part.Phase = AdvanceGait(stride, part.Phase, vertical ? owner->VelY : owner->VelX);
  }
  part.Angle = GaitSwing(from, to, part.Phase);
}

double Mirror(double angle) { return NormalizeAngleReal(ANGLE_STEPS - angle); }

// When the owner has just left the ground, the phase snaps to the near or far air phase. The
// segment's angle then turns toward its rising or falling pose.
void TwoLegAir(EnemyPart& part, const Enemy& owner, int role, const TwoLegSetup& setup) {
  FollowAnchor(part, false);
  if (!owner.WasAirborne) part.Phase = IsFarLeg(part) ? AIR_PHASE_FAR : AIR_PHASE_NEAR;
  const AirPose& pose = TWO_LEG_AIR_POSE[role];
  double goal = owner.VelY < 0 ? pose.rising : pose.falling;
  if (setup.upsideDown) goal = Mirror(goal);
  part.Angle = TurnToward(goal, part.Angle, pose.turn);
}

// A bend step with the footfall it may end in; the knee also creaks as it starts to bend.
void BendWithFootfall(EnemyPart& part, const Enemy& owner, int role, int goal, int16_t stepShake, bool knee) {
  int32_t& bend = part.WorkInt[LEG_BEND];
  const bool lifting = InLiftWindow(role, part.Phase) && owner.VelX != 0;
  // StepBend grows the bend while lifting and relaxes it otherwise. It reports a landing only on
  // the frame the bend returns to zero.
  const bool landed = StepBend(bend, lifting, goal, KNEE_GROW, KNEE_RELAX);
  // The creak sounds while the bend is small (2 to 5), at the start of the lift rather than
  // throughout it.
  if (knee && lifting && stepShake > 0 && std::abs(bend) >= 2 && std::abs(bend) <= 5) PlaySoundEffect(KNEE_SOUND);
  if (landed) StepFootfall(stepShake);
}

// The toe is projected from the foot along its reach at the body tilt plus the foot angle, and the
// surface is probed from the knee's height. The correction is applied only while the knee is
// straight or when it would raise the foot, so a lifting leg is not pulled down. The ledge flag
// then goes to all three segments.
void PlaceTwoLegFoot(EnemyPart& foot, Enemy& owner, int role, const TwoLegSetup& setup) {
  EnemyPart* knee = PartParent(foot);
  if (knee == nullptr) return;
  EnemyPart* hip = PartParent(*knee);
  const double r = foot.WorkReal[LEG_REACH];
  const int a = owner.Angle2 + int(foot.Angle);
  const double toeX = foot.X + r * CosA(a);
  const double limit = setup.reach > 0 ? setup.reach : r;
  const int d = FootCorrection(foot, toeX, knee->Y + foot.HitYOffset, r * SinA(a), limit, setup.probeMode != 0,
                               setup.upsideDown);
  const bool raises = setup.upsideDown ? d > 0 : d < 0;
  if (d != 0 && (knee->WorkInt[LEG_BEND] == 0 || raises)) SpreadFootCorrection(foot, knee, hip, d);
  owner.LedgeProbe = int16_t(std::max(LEDGE_PROBE_MIN, LEDGE_PROBE_SHARE * std::fabs(toeX - owner.X)));
  const uint8_t ledge = owner.EdgeMet && (role == LEG_FOOT_NEAR ? owner.BlockedLeft : owner.BlockedRight);
  for (EnemyPart* segment : {&foot, knee, hip}) {
    if (segment != nullptr) segment->Mark[LEG_LEDGE_FLAG] = ledge;
  }
}

}  // namespace

bool StepBend(int32_t& bend, bool lifting, int goal, int grow, int relax) {
  if (lifting) {
    bend = ApproachInt(bend, grow, goal);
    return false;
  }
  const int32_t before = bend;
  bend = ApproachInt(bend, relax, 0);
  // This is true only when a nonzero bend has just reached 0, which is the moment of footfall.
  return before != 0 && bend == 0;
}

void Footfall(int16_t shake, int sound) {
  StartShake(shake);
  PlaySoundEffect(sound);
}

void StepFootfall(int16_t stepShake) {
  // A stepShake with the silent bit set makes no footfall; a shake of 0 plays the quiet sound
  // without shaking.
  if ((stepShake & STEP_SHAKE_SILENT_BIT) != 0) return;
  Footfall(stepShake, stepShake == 0 ? FOOTFALL_SOUND_QUIET : FOOTFALL_SOUND_SHAKING);
}

// The foot takes the full correction, the knee two thirds and the hip one third, with integer
// division truncating toward zero. For d=9 that gives 9, 6 and 3; for d=-4 it gives -4, -2 and -1.
void SpreadFootCorrection(EnemyPart& foot, EnemyPart* knee, EnemyPart* hip, int d) {
  foot.HitYOffset = int16_t(foot.HitYOffset + d);
  if (knee != nullptr) knee->HitYOffset = int16_t(knee->HitYOffset + 2 * d / 3);
  if (hip != nullptr) hip->HitYOffset = int16_t(hip->HitYOffset + d / 3);
}

int FootCorrection(const EnemyPart& foot, double toeX, double fromY, double range, double limit, bool oneWay,
                   bool upsideDown) {
  int row = -1;
  const double surface = upsideDown ? CeilingAbove(toeX, fromY, 0, int(std::fabs(range)), &row, oneWay)
                                    : GroundBelow(toeX, fromY, 0, int(range), &row, oneWay);
  // A negative row means no surface was found within range, so no correction is made.
  if (row < 0) return 0;
  return LimitedCorrection(foot, surface, limit);
}

int LimitedCorrection(const EnemyPart& foot, double surface, double limit) {
  const double d = surface - (foot.Y + foot.HitYOffset);
  // A gap at or beyond the limit is ignored rather than clamped. With a limit of 23, a gap of 30
  // gives 0.
  return std::fabs(d) < limit ? int(d) : 0;
}

void GaitFollow(int stride, EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.ScoreValue = 0;
    part.FrameCounter = 0;
    part.Busy = 0;
    part.WorkInt[0] = 0;
    part.WorkInt[1] = 0;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwnerMirrored(part);
  // The gait phase stands still while the owner is in the air or knocked back.
  if (!owner->Airborne && !owner->KnockedBack) part.Phase = AdvanceGait(stride, part.Phase, owner->VelX);
}

void LimbSwing(int stride, EnemyPart& part, double from, double to) { Swing(stride, part, from, to, false, false); }

void LimbSwingVertical(int stride, EnemyPart& part, double from, double to) {
  Swing(stride, part, from, to, true, false);
}

void LimbSwingMirrored(int stride, EnemyPart& part, double from, double to) {
  Swing(stride, part, from, to, false, true);
}

void TwoLegRig(EnemyPart& part, const TwoLegSetup& setup) {
  Enemy* owner = PartOwner(part);
  const int role = part.Frame;
  if (owner == nullptr || role < 0 || role >= LEG_ROLE_COUNT) return;
  if (owner->Airborne) {
    TwoLegAir(part, *owner, role, setup);
    return;
  }
  const bool odd = role % 2 == 1;
  // Odd (far) roles swing the mirror of the range about the half step, from GAIT_HALF_STEP −
  // swingTo to GAIT_HALF_STEP − swingFrom.
  const double from = odd ? GAIT_HALF_STEP - setup.swingTo : setup.swingFrom;
  const double to = odd ? GAIT_HALF_STEP - setup.swingFrom : setup.swingTo;
  LimbSwing(setup.stride, part, from, to);
  // The first frame back on the ground starts the landing stagger.
  if (owner->WasAirborne) owner->StaggerTimer = LANDING_STAGGER;

  const EnemyPart* parent = PartParent(part);
  const int sign = setup.upsideDown ? -1 : 1;
  if ((role == LEG_KNEE_NEAR || role == LEG_KNEE_FAR) && parent != nullptr) {
    part.Phase = parent->Phase;
    BendWithFootfall(part, *owner, role, sign * setup.kneeBend, setup.stepShake, true);
    // The knee starts from the reflection of its hip's angle. The near knee adds its bend and the
    // far knee subtracts it, so the two bend the same way on screen.
    const double joint = ANGLE_STEPS - parent->Angle;
    part.WorkInt[LEG_JOINT_COPY] = int32_t(joint);
    part.Angle = role == LEG_KNEE_NEAR ? joint + part.WorkInt[LEG_BEND] : joint - part.WorkInt[LEG_BEND];
  } else if ((role == LEG_FOOT_NEAR || role == LEG_FOOT_FAR) && parent != nullptr) {
    part.Phase = parent->Phase;
    BendWithFootfall(part, *owner, role, setup.footBend, setup.stepShake, false);
    const int bend = part.WorkInt[LEG_BEND];
    part.Angle = role == LEG_FOOT_NEAR ? setup.footBase + bend : GAIT_HALF_STEP - setup.footBase - bend;
  }
  const bool knee = role == LEG_KNEE_NEAR || role == LEG_KNEE_FAR;
  // Knees are left out of the mirror because their angle is already built from the hip's
  // reflection.
  if (setup.upsideDown && !knee) part.Angle = Mirror(part.Angle);
  const bool foot = role == LEG_FOOT_NEAR || role == LEG_FOOT_FAR;
  // Foot placement is skipped while the owner emerges vertically from a wall.
  if (foot && !(owner->EmergeVertical && owner->WallEmerge != 0)) PlaceTwoLegFoot(part, *owner, role, setup);
  // The body tilt is added last, after all per-role angles and mirroring.
  part.Angle = NormalizeAngleReal(part.Angle + owner->Angle2);
}
