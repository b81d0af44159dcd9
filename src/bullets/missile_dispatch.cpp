// The dispatch table of the enemy missiles: six types, each with a behaviour per area. An
// empty entry is a missile that never wakes; its slot is given back on its first update.
#include "bullets/missile_pool.h"
#include "bullets/missile_update.h"

namespace {

constexpr int AREA_COUNT = 4;

const MissileBehaviour BY_AREA[MISSILE_TYPE_COUNT][AREA_COUNT] = {
    {MissileHoming, nullptr, nullptr, nullptr},                          // 0 homing missile
    {MissileFallingBomb, nullptr, nullptr, nullptr},                     // 1 falling bomb
    {MissileRisingMine, nullptr, nullptr, nullptr},                      // 2 rising mine
    {MissileTwoStage, nullptr, nullptr, nullptr},                        // 3 (areas 1, 2: none)
    {},                                                                  // 4
    {MissileTwoStage, MissileTwoStage, MissileTwoStage, MissileTwoStage},  // 5 two-stage missile
};

}  // namespace

MissileBehaviour MissileBehaviourFor(int type, int area) {
  if (type < 0 || type >= MISSILE_TYPE_COUNT || area < 0 || area >= AREA_COUNT) return nullptr;
  return BY_AREA[type][area];
}
