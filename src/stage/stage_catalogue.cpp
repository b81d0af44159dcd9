#include "stage/stage_catalogue.h"

#include "stage/stage_map.h"
#include "stage/stage_tables.h"

namespace {

// One row per stage, one character per type 24..34:
// B boss, F fought, P prop (machinery, scripted object), S scenery, . none.
constexpr const char* STAGE_TYPES[STAGE_COUNT + 1] = {
    "...........",  // (no stage 0)
    "PFPP.......",  // 1  carrier, dropship, tracked carrier, platform
    "..PF.......",  // 2  tracked carrier, blast wall
    "FF.........",  // 3  wall spawners
    "PBFFFF.....",  // 4  elevator, flying boss, spawner, riders
    "PFPPFFP....",  // 5  lift, twin cannon, mine launcher, ceiling block, ducts, wall spawners
    "FFSFSSSSSF.",  // 6  bridge, battle scenery, barrage
    "FF.........",  // 7  bridge, the finale
    "FBFPFFSFFS.",  // 8  bridge, flying boss, scaffold, air strike
    "PB.........",  // 9  platform, spider
    "PPFFF......",  // 10 lift, elevator, crane line, riders
    "B..........",  // 11 walking boss
    "FPP........",  // 12 carrier, pickup platform
    "FPP........",  // 13 carrier, its drop, platform
    "P..........",  // 14 the district machinery
    "B..........",  // 15 boss
    "FFF........",  // 16 spawners
    "BP.........",  // 17 four-legged boss, platform
    "PPP........",  // 18 platforms, train, scripted object
    "FFBPP......",  // 19 train cars, spawner, boss, debris
    "PFFF.......",  // 20 lifts, spawner, sensor, train car
    "B..........",  // 21 leaping boss
    "FFFPP......",  // 22 structure, spawner, heavy, fire
    "PP.........",  // 23 rising hazard, fire spitters
    "FPPPPPP....",  // 24 carrier, its drop, platform, fire, fortress, debris
    "PPPFFFF....",  // 25 booster, carrier, ship, flyers
    "PPFPFF.....",  // 26 arm, hatch, wall spawners, gate
    "PPP.FFP....",  // 27 plane, fire wall, wall spawners
    "PPPPFSP....",  // 28 ships, wreck spawner
    "PF.........",  // 29 plane, finale
    "PF.........",  // 30 plane, spawner
    "PPPPPFPF...",  // 31 press line, pistons, hidden gun, fire spitter, spawner
    "PB.........",  // 32 platform, boss
    "PPPPPFPF...",  // 33 as 31
    "FPPP.......",  // 34 spawner, scripted objects, platform
    "FFPP.......",  // 35 finale, ground spawner, scenery objects
    "FPP........",  // 36 as 12
    "FBFFSFFFSFF",  // 37 finale, boss, bit, spawners, scenery
    "FFFSSPSSFF.",  // 38 spawners, battle scenery, wall spawner, walker
    "BF.........",  // 39 the fortress gate's guardian, breakable structure
    "PFFFBPFF...",  // 40 elevator, mount, gate, flyer, walking boss, platform, heavy, spawner
    "PFFF.......",  // 41 elevator, spawners
    "FFBPFFPSPFP",  // 42 finale, boss, gate, spawner, platforms, scenery, bit, lift
    "FPPPSSPPP..",  // 43 the closing scene
};

// One row per area, one character per standard type 0..23.
constexpr const char* STANDARD_TYPES[4] = {
    "FFFFFFFFF.FFFF.FF.....PP",  // the base: no 9, 14, 17..21
    ".FFF.FFFFFF.FFFFFFFF..PP",  // the city: no 0, 4, 11, 20, 21
    "SFFFFFFFFFFFFFFFS.....PP",  // the armada: a scenery launcher (0) and lights (16)
    "FFFFFFFFFFFFFFSFSSS...PP",  // the fortress: drifting debris (14, 16..18)
};

EnemyKind KindOf(char c) {
  switch (c) {
    case 'B': return ENEMY_KIND_BOSS;
    case 'F': return ENEMY_KIND_FOUGHT;
    case 'P': return ENEMY_KIND_PROP;
    case 'S': return ENEMY_KIND_SCENERY;
    default: return ENEMY_KIND_NONE;
  }
}

}  // namespace

EnemyKind StageEnemyKind(int stage, int type) {
  if (stage < 1 || stage > STAGE_COUNT) return ENEMY_KIND_NONE;
  if (type < CATALOGUE_FIRST_STAGE_TYPE || type > CATALOGUE_LAST_STAGE_TYPE) return ENEMY_KIND_NONE;
  return KindOf(STAGE_TYPES[stage][type - CATALOGUE_FIRST_STAGE_TYPE]);
}

EnemyKind StandardEnemyKind(int type, int area) {
  if (area < 0 || area > 3 || type < 0 || type >= CATALOGUE_STANDARD_TYPES) return ENEMY_KIND_NONE;
  return KindOf(STANDARD_TYPES[area][type]);
}

EnemyKind CatalogueEnemyKind(int stage, int type) {
  if (type < CATALOGUE_STANDARD_TYPES) return StandardEnemyKind(type, StageArea(stage));
  return StageEnemyKind(stage, type);
}

bool AlternateBandOpen(int stage, int enemyClass) {
  const StageDisplay display = StageBackdropSet(stage);
  if (enemyClass == 0) return display.Class0AltStart < CLASS0_ALT_START;
  if (enemyClass == 3) return display.Class3AltStart < CLASS3_ALT_START;
  return true;
}
