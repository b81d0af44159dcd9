#include "parts/craft_parts.h"

#include <algorithm>
#include <cmath>

#include "enemy/enemy.h"
#include "parts/part_pool.h"

namespace {

constexpr int LEG_FRAMES = 4;
constexpr int WHEEL_FRAMES = 8;
constexpr double WHEEL_STEP = 2.5;  // pixels of road per picture: the wheel is 32 across
constexpr int STAGE01_WHEEL_FIRST = LEG_FRAMES;  // stage 1's sheet: legs, then the wheel

// The common start and end of these parts: they only show, and go with their owner.
bool Alive(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return false;
  }
  return true;
}

}  // namespace

void LandingLeg(EnemyPart& part) {
  if (!Alive(part)) return;
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  part.Frame = int16_t(std::clamp(owner->Work[3], 0, LEG_FRAMES - 1));
}

void RoadWheel(EnemyPart& part, int firstFrame) {
  if (!Alive(part)) return;
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwnerMirrored(part);
  // The pictures roll the way the carrier faces; backing up runs them the other way.
  const bool facingRight = owner->Facing4 >= 2;
  part.Scratch += facingRight ? owner->VelX : -owner->VelX;
  const int step = int(std::floor(part.Scratch / WHEEL_STEP));
  part.Frame = int16_t(firstFrame + ((step % WHEEL_FRAMES) + WHEEL_FRAMES) % WHEEL_FRAMES);
}

void PartT24S1(EnemyPart& part) {
  // The spawn picture tells which it is: a leg starts folded (0), a wheel on its own sheet.
  if (part.State == PART_SPAWNED) part.ScratchInt = part.Frame >= STAGE01_WHEEL_FIRST ? 1 : 0;
  if (part.ScratchInt == 1) {
    RoadWheel(part, STAGE01_WHEEL_FIRST);
  } else {
    LandingLeg(part);
  }
}

void PartT24S2(EnemyPart& part) { RoadWheel(part, 0); }
