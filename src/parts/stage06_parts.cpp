#include "parts/stage06_parts.h"

#include <algorithm>
#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "enemy/enemy.h"
#include "parts/part_pool.h"

namespace {

constexpr int FLAME_FRAMES = 4;

// A bridge piece: falling once its span has given way (a death phase of its own).
constexpr int16_t PIECE_FALLING = 4;
constexpr double PIECE_GRAVITY = 0.32, PIECE_TOP_SPEED = 12;
constexpr double PIECE_GONE_BELOW = 240;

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

void PartT31S6(EnemyPart& part) {
  if (part.State == PART_SPAWNED) {
    part.State = PART_ACTIVE;
    part.HitRole = PART_HIT_NONE;  // the span's own circles take the shots
    part.VisibleMargin = 64;
  }
  if (part.State == PART_DESTROYED) {
    // The span gave way: off it comes, outward and down, tumbling.
    part.State = PIECE_FALLING;
    const double outward = part.OffsetAlong < 0 ? -1 : part.OffsetAlong > 0 ? 1 : 0;
    part.WorkReal[0] = outward * (0.6 + (Random15() % 10) / 10.0);
    part.WorkReal[1] = -1.0 - (Random15() % 10) / 10.0;
    part.WorkReal[2] = (Random15() & 1 ? 1 : -1) * (6 + int(Random15() % 10));
  }
  if (part.State == PIECE_FALLING) {
    part.WorkReal[1] = std::min(part.WorkReal[1] + PIECE_GRAVITY, PIECE_TOP_SPEED);
    part.X += part.WorkReal[0];
    part.Y += part.WorkReal[1];
    part.Angle = std::fmod(part.Angle + part.WorkReal[2] + 1024, 1024);
    if (part.Y > camera.ScrollY + PLAY_HEIGHT + PIECE_GONE_BELOW) part.State = PART_FREE;
    return;
  }
  if (part.State != PART_ACTIVE || PartOwner(part) == nullptr) return;
  FollowOwner(part);
}
