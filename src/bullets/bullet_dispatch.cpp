// The dispatch tables of the enemy bullets. Types 0..15 are the area's own bullets and may
// differ from area to area; types 16..22 are a stage's special bullets. An empty entry is a
// bullet without behaviour: it still goes through the common steps.
#include "bullets/bullet_behaviours.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/bullet_pool.h"
#include "stage/stage_assets.h"

namespace {

constexpr int AREA_COUNT = 4;
constexpr int AREA_TYPE_COUNT = 16;   // types 0..15 go by area
constexpr int FIRST_STAGE_TYPE = 16;  // types 16..22 go by stage

const BulletBehaviour BY_AREA[AREA_TYPE_COUNT][AREA_COUNT] = {
    {BulletT0, BulletT0, BulletT0, BulletT0},  // 0 the accelerating bullet
    {BulletT1, BulletT1, BulletT1, BulletT1},  // 1 the straight bullet
    {},                                        // 2
    {BulletT3, BulletT3, BulletT3, BulletT3},  // 3 the heavy round
    {BulletT4A0, BulletT4A0, {}, BulletT4A0},  // 4 the cannon shell (area 2 has its own)
    {BulletT5, BulletT5, BulletT5, BulletT5},  // 5 the straight bullet, second picture
    {BulletT6, BulletT6, BulletT6, BulletT6},  // 6 the lobbed grenade
    {},                                        // 7
    {BulletT8, BulletT8, BulletT8, BulletT8},  // 8 a beam's body segment
    {BulletT9, BulletT9, BulletT9, BulletT9},  // 9 the beam a gun carries
    {},                                        // 10
    {},                                        // 11
    {},                                        // 12
    {},                                        // 13
    {},                                        // 14
    {},                                        // 15
};

struct StageBullet {
  int type;
  int stage;
  BulletBehaviour behaviour;
};

// The stage bullets built so far; a type and stage not listed has no behaviour.
constexpr StageBullet BY_STAGE[] = {
    {16, 7, BulletT16S7},  // the bridge machine's rocket
    {16, 9, BulletT16S9},  // the spider's cluster shell
    {17, 9, BulletT17S9},  // the spider's fire
    {19, 9, BulletT19S9},  // a round of the cluster
};

}  // namespace

BulletBehaviour BulletBehaviourFor(int type, int area, int stage) {
  if (type >= 0 && type < AREA_TYPE_COUNT) {
    return area >= 0 && area < AREA_COUNT ? BY_AREA[type][area] : nullptr;
  }
  if (type < FIRST_STAGE_TYPE || type >= BULLET_TYPE_COUNT) return nullptr;
  for (const StageBullet& entry : BY_STAGE) {
    if (entry.type == type && entry.stage == stage) return entry.behaviour;
  }
  return nullptr;
}

BulletBehaviour CurrentBulletBehaviour(int type) {
  const int area = stageAssets.LoadedEnemyArea >= 0 ? stageAssets.LoadedEnemyArea : CurrentArea();
  return BulletBehaviourFor(type, area, game.Stage);
}
