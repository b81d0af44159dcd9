#include "soak_invariants.h"

#include <cstdio>

#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"

namespace soak {
namespace {

std::string Say(const char* format, int a, int b = 0, int c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The marks of a band lie between its first slot and its end.
std::string BandMarks() {
  for (int c = 0; c < ENEMY_CLASS_COUNT; ++c) {
    const SlotRange main = EnemyBand(c, false), alternate = EnemyBand(c, true);
    if (enemyBands.mainEnd[c] < main.first || enemyBands.mainEnd[c] > main.end) {
      return Say("class %d main band mark %d outside %d..", c, enemyBands.mainEnd[c], main.first);
    }
    if (enemyBands.alternateEnd[c] < alternate.first || enemyBands.alternateEnd[c] > alternate.end) {
      return Say("class %d alternate band mark %d outside %d..", c, enemyBands.alternateEnd[c], alternate.first);
    }
  }
  return "";
}

// A live part belongs to a live enemy: parts go with their owner the moment it leaves.
std::string PartOwners() {
  for (int slot = 0; slot < PART_POOL_SIZE; ++slot) {
    const EnemyPart& part = PartPool[slot];
    if (part.State == PART_FREE || part.Owner.slot < 0) continue;
    if (PartOwner(part) == nullptr) return Say("part %d still refers to enemy slot %d, which is gone", slot, part.Owner.slot);
  }
  return "";
}

// Every enemy that holds a required kill is counted.
std::string RequiredCount() {
  if (world.RequiredKills < 0) return Say("RequiredKills is %d", world.RequiredKills);
  int required = 0;
  for (const Enemy& e : EnemyPool) required += e.State != ENEMY_FREE && e.Required;
  if (required > world.RequiredKills) return Say("%d enemies are required but RequiredKills is %d", required, world.RequiredKills);
  return "";
}

}  // namespace

std::string BrokenInvariant() {
  for (auto check : {RequiredCount, BandMarks, PartOwners}) {
    std::string broken = check();
    if (!broken.empty()) return broken;
  }
  return "";
}

}  // namespace soak
