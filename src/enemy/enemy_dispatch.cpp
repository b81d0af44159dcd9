/*
 * Finds the function that runs an enemy from its type. Types below FIRST_STAGE_TYPE index the
 * STANDARD table by type and by stageAssets.LoadedEnemyArea, so one type can run a different
 * behaviour depending on which area is loaded. Types up to LAST_STAGE_TYPE are looked up by the
 * current stage and type in STAGE_ENTRIES. Any other type gets null, as does any empty cell, so
 * callers must check the pointer before calling it.
 */
#include "enemy/enemy_dispatch.h"

#include "base/game_state.h"
#include "enemy/emplacements.h"
#include "enemy/gate.h"
#include "enemy/stage01.h"
#include "enemy/stage02.h"
#include "enemy/stage03.h"
#include "enemy/stage04.h"
#include "enemy/stage05.h"
#include "enemy/stage06.h"
#include "enemy/stage07.h"
#include "enemy/stage08.h"
#include "enemy/stage09.h"
#include "enemy/stage10.h"
#include "enemy/stage11.h"
#include "enemy/stage12.h"
#include "enemy/standard_crawlers.h"
#include "enemy/standard_drones.h"
#include "enemy/standard_heavies.h"
#include "enemy/standard_helpers.h"
#include "enemy/standard_obstacles.h"
#include "enemy/standard_walkers.h"
#include "stage/stage_assets.h"

namespace {

// The standard family by type and area. The families of behaviours fill their cells as
// they are built; an empty cell runs nothing.
constexpr EnemyBehaviour STANDARD[STANDARD_TYPE_COUNT][ENEMY_AREA_COUNT] = {
    {Standard0a},  // 0
    {Standard1a},  // 1
    {Standard2a},  // 2
    {Standard3a},  // 3
    {Standard4a},  // 4
    {Standard5a},  // 5
    {Standard6a},  // 6
    {Standard7a},  // 7
    {Standard8, Standard8, Standard8},  // 8
    {},
    {Standard10a},  // 10
    {Standard11a},  // 11
    {Gate, Gate, Gate, Gate},                                      // 12
    {BreakableWall, BreakableWall, BreakableWall, BreakableWall},  // 13
    {},
    {Mine, Mine, Mine, Mine},  // 15
    {Standard16a},             // 16
    {}, {}, {}, {}, {},
    {TrappedTrigger, TrappedTrigger, TrappedTrigger, TrappedTrigger},  // 22
    {PickupPlacer, PickupPlacer, PickupPlacer, PickupPlacer},          // 23
};

// One row of STAGE_ENTRIES; one behaviour may sit under several rows, as Stage06Type29 does for
// types 29 to 31 and Stage06Type24 does on stages 6, 7 and 8.
struct StageEntry {
  int stage;
  int type;
  EnemyBehaviour behaviour;
};

// The stages' own enemies, one row per stage and type.
constexpr StageEntry STAGE_ENTRIES[] = {
    {1, 24, Stage01Type24},
    {1, 25, Stage01Type25},
    {1, 26, Stage01Type26},
    {1, 27, Stage01Type27},
    {2, 26, Stage02Type26},
    {2, 27, Stage02Type27},
    {3, 24, Stage03Type24},
    {3, 25, Stage03Type25},
    {4, 24, Stage04Type24},
    {4, 25, Stage04Type25},
    {4, 26, Stage04Type26},
    {4, 27, Stage04Type27},
    {4, 28, Stage04Type28},
    {4, 29, Stage04Type29},
    {5, 24, Stage05Type24},
    {5, 25, Stage05Type25},
    {5, 26, Stage05Type26},
    {5, 27, Stage05Type27},
    {5, 28, Stage05Type28},
    {5, 29, Stage05Type29},
    {5, 30, Stage05Type30},
    {6, 24, Stage06Type24},
    {6, 25, Stage06Type25},
    {6, 26, Stage06Type26},
    {6, 27, Stage06Type27},
    {6, 28, Stage06Type28},
    {6, 29, Stage06Type29},
    {6, 30, Stage06Type29},
    {6, 31, Stage06Type29},
    {6, 32, Stage06Type32},
    {6, 33, Stage06Type33},
    {7, 24, Stage06Type24},
    {7, 25, Stage07Type25},
    {8, 24, Stage06Type24},
    {8, 25, Stage08Type25},
    {8, 26, Stage08Type26},
    {8, 27, Stage08Type27},
    {8, 28, Stage08Type28},
    {8, 29, Stage08Type29},
    {8, 30, Stage08Type30},
    {8, 31, Stage08Type31},
    {8, 32, Stage08Type32},
    {8, 33, Stage08Type33},
    {9, 24, Stage09Type24},
    {9, 25, Stage09Type25},
    {10, 24, Stage10Type24},
    {10, 25, Stage10Type25},
    {10, 26, Stage10Type26},
    {10, 27, Stage04Type27},
    {10, 28, Stage04Type28},
    {11, 24, Stage11Type24},
    {12, 24, Stage12Type24},
    {12, 25, Stage12Type25},
    {12, 26, Stage12Type26},
    // The armada's last deck ends as the base did: the carrier, its dropship and the lift.
    {36, 24, Stage12Type24},
    {36, 25, Stage12Type25},
    {36, 26, Stage12Type26},
};

}  // namespace

// A type or area out of range returns null instead of reading past the table. Rows written with
// fewer than ENEMY_AREA_COUNT entries leave the rest null, so Standard0a runs only in area 0 and
// type 9 runs in none.
EnemyBehaviour StandardBehaviour(int type, int area) {
  if (type < 0 || type >= STANDARD_TYPE_COUNT || area < 0 || area >= ENEMY_AREA_COUNT) return nullptr;
  return STANDARD[type][area];
}

// A linear scan where the first match wins, so a repeated stage and type pair never reaches its
// later row. Stage 36 borrows the stage 12 rows; a pair with no row, such as stage 3 type 26,
// gives null.
EnemyBehaviour StageBehaviour(int stage, int type) {
  for (const StageEntry& entry : STAGE_ENTRIES) {
    if (entry.stage == stage && entry.type == type) return entry.behaviour;
  }
  return nullptr;
}

// A negative type takes the first branch and is then rejected by the range check in
// StandardBehaviour.
EnemyBehaviour EnemyBehaviourOf(const Enemy& enemy) {
  if (enemy.Type < FIRST_STAGE_TYPE) return StandardBehaviour(enemy.Type, stageAssets.LoadedEnemyArea);
  if (enemy.Type <= LAST_STAGE_TYPE) return StageBehaviour(game.Stage, enemy.Type);
  return nullptr;
}
