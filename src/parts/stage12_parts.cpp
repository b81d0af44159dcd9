#include "parts/stage12_parts.h"

#include <algorithm>

#include "enemy/enemy.h"
#include "parts/part_pool.h"

namespace {

constexpr int LEG_FRAMES = 4;

}  // namespace

// A landing leg of the carrier or the dropship: it shows how far its craft has put its legs
// out (the craft's Work[3], 0..3).
void PartT24S12(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
  }
  if (part.State >= PART_DESTROYED) {
    part.State = PART_FREE;
    return;
  }
  const Enemy* owner = PartOwner(part);
  if (owner == nullptr) return;
  FollowOwner(part);
  part.Frame = int16_t(std::clamp(owner->Work[3], 0, LEG_FRAMES - 1));
}
