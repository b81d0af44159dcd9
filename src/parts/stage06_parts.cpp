#include "parts/stage06_parts.h"

#include "enemy/enemy.h"
#include "parts/part_pool.h"

namespace {

constexpr int FLAME_FRAMES = 4;

// Set up with its first picture; gone at once with its craft.
bool Alive(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.WorkInt[0] = part.Frame;
    part.VisibleMargin = 48;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return false;
  }
  if (PartOwner(part) == nullptr) return false;
  FollowOwner(part);
  return true;
}

}  // namespace

void PartT24S6(EnemyPart& part) {
  if (!Alive(part)) return;
  const bool light = part.WorkInt[0] == SHIP_LIGHT_FIRST;
  part.Frame = int16_t(part.WorkInt[0] + (light ? (part.FrameCounter / 20) % 2 : (part.FrameCounter / 3) % FLAME_FRAMES));
}

void PartT25S6(EnemyPart& part) {
  if (!Alive(part)) return;
  part.Frame = int16_t(part.WorkInt[0] + (part.FrameCounter / 2) % FLAME_FRAMES);
}
