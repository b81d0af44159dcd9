// Weapons mounted on a body: where a mounted part sits with its recoil, keeping it on the side
// the body faces, and throwing out the spent casings.
#pragma once

#include "parts/enemy_part.h"

// Spent casings fly up and back from the gun: the base direction for a body facing right and
// for one facing left, plus a small random spread.
constexpr int CASING_ANGLE_FACING_RIGHT = 696;
constexpr int CASING_ANGLE_FACING_LEFT = 824;
constexpr int CASING_ANGLE_SPREAD = 16;
constexpr double CASING_SPEED = 3.6;

// Call after the part has followed its owner: the body's bob (`pull` along the body's gait
// angle) and its offset to the body centre (or head), less the recoil along the aim.
void MountAdjust(double pull, EnemyPart& part, bool useHeadOffset);
// The part pushed back along its aim by its recoil.
void RecoilPull(EnemyPart& part);
// The aim and the drawing angle kept in the half the owner faces.
void KeepOnFacingSide(EnemyPart& part);
// A spent casing from the owner's body (offsets from its centre, mirrored with its facing) or
// from the part (offsets along the part's angle).
void EjectCasing(EnemyPart& part, double offsetX, double offsetY, int startFrame, int effectType, int band);
void EjectCasingFromPart(EnemyPart& part, double offsetX, double offsetY, int startFrame, int effectType, int band);
