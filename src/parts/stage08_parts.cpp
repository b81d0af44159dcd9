#include "parts/stage08_parts.h"

#include "enemy/enemy.h"
#include "parts/part_pool.h"
#include "parts/stage04_parts.h"
#include "parts/stage06_parts.h"

namespace {

constexpr int GUNSHIP = 25;  // the enemy type of the gunship's twin
// The scars' pictures on the gunship core's row: scorched from 8, blasted open from 12.
constexpr int SCAR_FIRST[MARK_LEVELS + 1] = {-1, 8, 12};
constexpr int SCAR_FRAMES = 4, SCAR_STEP = 5;
constexpr int SCAR_BRIGHTNESS = 200;

bool OwnedByGunship(const EnemyPart& part) {
  const Enemy* owner = PartOwner(part);
  return owner == nullptr || owner->Type == GUNSHIP;
}

// A scar flickers with the fire in it; unhurt, the post shows nothing.
void CliffScar(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.VisibleMargin = 64;
    part.BrightnessOverride = SCAR_BRIGHTNESS;
  }
  if (part.State >= PART_DESTROYED || PartOwner(part) == nullptr) {
    part.State = PART_FREE;
    return;
  }
  FollowOwner(part);
  const int level = part.Phase < 0 ? 0 : part.Phase > MARK_LEVELS ? MARK_LEVELS : part.Phase;
  part.Frame = level == 0 ? -1 : SCAR_FIRST[level] + (part.FrameCounter / SCAR_STEP) % SCAR_FRAMES;
}

}  // namespace

void PartT25S8(EnemyPart& part) {
  if (OwnedByGunship(part)) {
    PartT25S4(part);
  } else {
    CliffScar(part);
  }
}

void PartT26S8(EnemyPart& part) {
  if (OwnedByGunship(part)) {
    PartT26S4(part);
  } else {
    PartT25S6(part);  // the same flickering tail flame as the allies over the river
  }
}
