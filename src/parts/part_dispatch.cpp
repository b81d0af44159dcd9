#include "parts/part_dispatch.h"

#include "base/game_state.h"
#include "parts/crab_walker_parts.h"
#include "parts/emplacement_guns.h"
#include "parts/flyer_parts.h"
#include "parts/heavy_walker_parts.h"
#include "parts/heavy_weapons.h"
#include "parts/jet_flames.h"
#include "parts/soldier_parts.h"
#include "parts/stage04_parts.h"
#include "parts/stage05_parts.h"
#include "parts/stage06_parts.h"
#include "parts/stage07_parts.h"
#include "parts/stage08_parts.h"
#include "parts/stage09_parts.h"
#include "parts/stage11_parts.h"
#include "parts/craft_parts.h"
#include "parts/stage12_parts.h"
#include "stage/stage_assets.h"

namespace {

constexpr int AREA_COUNT = 4;
constexpr int FIRST_COMMON_TYPE = 22;  // 22 and 23 run the same behaviour on every stage
constexpr int FIRST_STAGE_TYPE = 24;

// The area families by type and area, filled in as the behaviours are built; an empty cell
// runs nothing (the common steps still do).
constexpr PartBehaviour STANDARD[PART_STANDARD_TYPES][AREA_COUNT] = {
    {PartT0A0},   // 0
    {PartT1A0},   // 1
    {PartT2A0},   // 2: the walker's leg segments
    {PartT3A0},   // 3: the walker's beam cannon
    {PartT0A0},   // 4: the heavy gunner's feet
    {PartT5A0},   // 5: the rotary gun
    {PartT6A0},   // 6: the crab's leg segments
    {PartT7A0},   // 7: the crab's sensor mast
    {PartT8A0},   // 8: the crab's twin gun
    {PartT9A0},   // 9
    {PartT10A0},  // 10: the bunker's cannon
    {PartT11A0},  // 11: the drone's gun
    {PartT12A0},  // 12: the crawler's treads
    {PartT13A0, {}, PartT13A0},  // 13: the grenadier's mortar
    {},
    {PartT15A0},  // 15: the flying bomb's plume
    {},
    {PartT17A0},  // 17: the walker's legs on its alternate sheet
    {PartT18A0},  // 18
    {},
    {PartT20A0},  // 20: the pod's twin gun (and the alternate walker's gun)
    {PartT21A0, PartT21A0, nullptr, PartT21A0},  // 21: a trip circle
};
// The lift jet (22) and the dash booster (23).
constexpr PartBehaviour COMMON[2] = {BodyJetFlame, DashBoosterFlame};

struct StageEntry {
  int stage;
  int type;
  PartBehaviour behaviour;
};
constexpr StageEntry STAGE_ENTRIES[] = {
    {1, 24, PartT24S1},
    {2, 24, PartT24S2},
    {4, 24, PartT24S4},
    {4, 25, PartT25S4},
    {4, 26, PartT26S4},
    {4, 27, PartT27S4},
    {5, 24, PartT24S5},
    {6, 24, PartT24S6},
    {6, 25, PartT25S6},
    {6, 31, PartT31S6},  // the bridge spans' pieces, on stages 6 to 8
    {7, 24, PartT24S7},
    {7, 25, PartT25S7},
    {7, 26, PartT26S7},
    {7, 27, PartT27S7},
    {7, 28, PartT28S7},
    {7, 29, PartT29S7},
    {7, 30, PartT30S7},
    {7, 31, PartT31S6},
    // The gunship's twin over the basin of stage 8; its core and hatch types also serve the
    // far cliff's scars and the allied craft's tail flames.
    {8, 24, PartT24S4},
    {8, 25, PartT25S8},
    {8, 26, PartT26S8},
    {8, 27, PartT27S4},
    {8, 31, PartT31S6},
    {9, 24, PartT24S9},
    {9, 25, PartT25S9},
    {9, 26, PartT26S9},
    {11, 24, PartT24S11},
    {11, 25, PartT25S11},
    {11, 26, PartT26S11},
    {11, 27, PartT27S11},
    {11, 29, PartT29S11},
    {12, 24, PartT24S12},
};

}  // namespace

PartBehaviour PartBehaviourOf(const EnemyPart& part) {
  const int type = part.Type;
  if (type < 0 || type >= PART_TYPE_COUNT) return nullptr;
  if (type < FIRST_COMMON_TYPE) {
    const int area = stageAssets.LoadedEnemyArea;
    return area >= 0 && area < AREA_COUNT ? STANDARD[type][area] : nullptr;
  }
  if (type < FIRST_STAGE_TYPE) return COMMON[type - FIRST_COMMON_TYPE];
  for (const StageEntry& entry : STAGE_ENTRIES) {
    if (entry.stage == game.Stage && entry.type == type) return entry.behaviour;
  }
  return nullptr;
}
