/*
 * Places weapon parts mounted on an enemy body and throws out their spent casings. MountAdjust and
 * RecoilPull both take the part's Recoil off along its TargetAngle, so a gun kicks back against
 * its aim. MountAdjust also adds the body's bob and its centre or head offset, so it must run
 * after the part has followed its owner. KeepOnFacingSide and EjectCasing do nothing once the
 * owner is gone.
 */
#include "parts/mounts.h"

#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/effects.h"
#include "enemy/enemy.h"
#include "parts/part_pool.h"

namespace {

constexpr int FACING_RIGHT = 3;

// Only facing value 3 takes the right-facing base; every other value uses the left-facing one. The
// modulus is the spread plus one so that the full spread itself can be drawn.
int CasingAngle(int facing) {
  const int base = facing == FACING_RIGHT ? CASING_ANGLE_FACING_RIGHT : CASING_ANGLE_FACING_LEFT;
  return NormalizeAngle(base + Random15() % (CASING_ANGLE_SPREAD + 1));
}

// An angle in the wrong half is mirrored across the vertical.
double OntoSide(double angle, bool facingRight) {
  // An angle exactly on a quarter boundary is in neither half and is kept unchanged.
  const bool inLeftHalf = angle > ANGLE_QUARTER && angle < ANGLE_THREE_QUARTERS;
  const bool inRightHalf = angle < ANGLE_QUARTER || angle > ANGLE_THREE_QUARTERS;
  if (facingRight ? inLeftHalf : inRightHalf) return NormalizeAngleReal(ANGLE_HALF - angle);
  return angle;
}

}  // namespace

void MountAdjust(double pull, EnemyPart& part, bool useHeadOffset) {
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  double p = 0, q = 0;
  if (pull != 0) {
    // The bob runs a quarter turn past the body's Angle2, plus a half turn for a part with Facing
    // below 2. Its vertical share is doubled and taken as a magnitude, so the bob only ever shifts
    // the part the same way vertically.
    const int a = NormalizeAngle(owner->Angle2 + ANGLE_QUARTER + (part.Facing < 2 ? ANGLE_HALF : 0));
    p = RotateOffsetX(0, pull, 0, a);
    q = 2 * std::fabs(RotateOffsetY(0, pull, 0, a));
  }
  const double centre = useHeadOffset ? owner->HeadOffsetY : owner->BodyOffsetY;
  part.X += p - RotateOffsetX(0, part.Recoil, 0, part.TargetAngle);
  part.Y += centre - q - RotateOffsetY(0, part.Recoil, 0, part.TargetAngle);
}

void RecoilPull(EnemyPart& part) {
  part.X -= RotateOffsetX(0, part.Recoil, 0, part.TargetAngle);
  part.Y -= RotateOffsetY(0, part.Recoil, 0, part.TargetAngle);
}

void KeepOnFacingSide(EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  const bool facingRight = owner->Facing4 > 1;
  part.TargetAngle = OntoSide(part.TargetAngle, facingRight);
  part.Angle = OntoSide(part.Angle, facingRight);
}

void EjectCasing(EnemyPart& part, double offsetX, double offsetY, int startFrame, int effectType, int band) {
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  // Any Facing4 other than 0 mirrors the offset, while CasingAngle treats only 3 as facing right.
  const double x = owner->X + (owner->Facing4 != 0 ? -offsetX : offsetX);
  const double y = owner->Y + owner->BodyOffsetY + offsetY;
  SpawnEffectAligned(effectType, x, y, CasingAngle(owner->Facing4), CASING_SPEED, startFrame, band);
}

void EjectCasingFromPart(EnemyPart& part, double offsetX, double offsetY, int startFrame, int effectType, int band) {
  const double along = part.Facing != 0 ? -offsetX : offsetX;
  const double x = RotateOffsetX(part.X, along, offsetY, part.Angle);
  const double y = RotateOffsetY(part.Y + part.HitYOffset, along, offsetY, part.Angle);
  SpawnEffectAligned(effectType, x, y, CasingAngle(part.Facing), CASING_SPEED, startFrame, band);
}
