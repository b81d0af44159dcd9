#include "enemy/enemy_dispatch.h"

#include "enemy/emplacements.h"

#include "base/game_state.h"
#include "enemy/gate.h"
#include "enemy/stage03.h"
#include "enemy/standard_helpers.h"
#include "enemy/standard_walkers.h"
#include "stage/stage_assets.h"

namespace {

// The standard family by type and area. The families of behaviours fill their cells as
// they are built; an empty cell runs nothing.
constexpr EnemyBehaviour STANDARD[STANDARD_TYPE_COUNT][ENEMY_AREA_COUNT] = {
    {Standard0a},  // 0
    {Standard1a},  // 1
    {},            // 2
    {Standard3a},  // 3
    {}, {},
    {Standard6a},  // 6
    {},
    {Standard8, Standard8, Standard8},  // 8
    {}, {}, {},
    {Gate, Gate, Gate, Gate},  // 12
    {}, {}, {},
    {Standard16a},  // 16
    {}, {}, {}, {}, {},
    {TrappedTrigger, TrappedTrigger, TrappedTrigger, TrappedTrigger},  // 22
    {PickupPlacer, PickupPlacer, PickupPlacer, PickupPlacer},          // 23
};

struct StageEntry {
  int stage;
  int type;
  EnemyBehaviour behaviour;
};

// The stages' own enemies, one row per stage and type.
constexpr StageEntry STAGE_ENTRIES[] = {
    {3, 24, Stage03Type24},
    {3, 25, Stage03Type25},
};

}  // namespace

EnemyBehaviour StandardBehaviour(int type, int area) {
  if (type < 0 || type >= STANDARD_TYPE_COUNT || area < 0 || area >= ENEMY_AREA_COUNT) return nullptr;
  return STANDARD[type][area];
}

EnemyBehaviour StageBehaviour(int stage, int type) {
  for (const StageEntry& entry : STAGE_ENTRIES) {
    if (entry.stage == stage && entry.type == type) return entry.behaviour;
  }
  return nullptr;
}

EnemyBehaviour EnemyBehaviourOf(const Enemy& enemy) {
  if (enemy.Type < FIRST_STAGE_TYPE) return StandardBehaviour(enemy.Type, stageAssets.LoadedEnemyArea);
  if (enemy.Type <= LAST_STAGE_TYPE) return StageBehaviour(game.Stage, enemy.Type);
  return nullptr;
}
