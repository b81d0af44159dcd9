// What each stage may put on its map: which of the stage's own enemy types (24..34) exist
// and what kind of thing each is, and which standard types (0..23) each area's army has.
// The game's dispatch fills these cells with behaviours; the map compiler refuses a stage
// that places a type its stage or area lacks, or places one where it cannot work.
#pragma once

constexpr int CATALOGUE_FIRST_STAGE_TYPE = 24;
constexpr int CATALOGUE_LAST_STAGE_TYPE = 34;
constexpr int CATALOGUE_STANDARD_TYPES = 24;

enum EnemyKind {
  ENEMY_KIND_NONE,     // the stage or area has no such type
  ENEMY_KIND_BOSS,     // the stage's boss: fought in the class-1 or class-2 band
  ENEMY_KIND_FOUGHT,   // soldiers, guns, breakable structures, spawners, finale controllers
  ENEMY_KIND_PROP,     // machinery and scripted objects: they never die, so never required
  ENEMY_KIND_SCENERY,  // scenery on a backdrop layer: class 0 only, never required
};

// The kind of a stage's own type 24..34 on that stage (1..43).
EnemyKind StageEnemyKind(int stage, int type);
// The kind of a standard type 0..23 in an area 0..3.
EnemyKind StandardEnemyKind(int type, int area);
// The kind of any type 0..34 on a stage, standard types by the stage's area.
EnemyKind CatalogueEnemyKind(int stage, int type);

// Whether the stage gives the class its alternate band (spawn parameters 16..19): classes 1
// and 2 always have one, classes 0 and 3 only where the stage's display opens it.
bool AlternateBandOpen(int stage, int enemyClass);
