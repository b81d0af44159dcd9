// The pool of 600 enemies and its slot bands. An enemy's class (from its spawn type) decides
// which slots it may take, and so when in the frame the world updates and draws it:
//   class 0 (types 0..63): scenery and helpers, slots 0..187, no interaction at all;
//   class 1 (64..127):     slots 188..271, alternate band 272..287;
//   class 2 (128..191):    slots 288..371, alternate band 372..387;
//   class 3 (192 and up):  slots 388..599; the stage may set an alternate band at its end.
// Every way an enemy leaves play goes through ReleaseEnemy, which settles its required kill,
// its platform entry and its parts before the record is reset.
#pragma once

#include <cstdint>

#include "enemy/enemy.h"

constexpr int ENEMY_POOL_SIZE = 600;
constexpr int ENEMY_CLASS_COUNT = 4;
constexpr int CLASS1_FIRST_SLOT = 188;
constexpr int CLASS1_ALT_FIRST_SLOT = 272;
constexpr int CLASS2_FIRST_SLOT = 288;
constexpr int CLASS2_ALT_FIRST_SLOT = 372;
constexpr int CLASS3_FIRST_SLOT = 388;

extern Enemy EnemyPool[ENEMY_POOL_SIZE];

// The high-water marks of the bands since the stage was loaded (never lowered during it):
// the update loops walk only up to them.
struct EnemyBandMarks {
  int16_t mainEnd[ENEMY_CLASS_COUNT] = {0, CLASS1_FIRST_SLOT, CLASS2_FIRST_SLOT, CLASS3_FIRST_SLOT};
  int16_t alternateEnd[ENEMY_CLASS_COUNT] = {188, CLASS1_ALT_FIRST_SLOT, CLASS2_ALT_FIRST_SLOT, ENEMY_POOL_SIZE};
  int16_t classEnd[ENEMY_CLASS_COUNT] = {0, CLASS1_FIRST_SLOT, CLASS2_FIRST_SLOT, CLASS3_FIRST_SLOT};
  uint32_t lastSerial = 0;  // the serial of the latest spawn; serials are never reused
};

extern EnemyBandMarks enemyBands;

template <typename V>
void VisitFields(V& v, const EnemyBandMarks& m) {
  v("mainEnd", m.mainEnd);
  v("alternateEnd", m.alternateEnd);
  v("classEnd", m.classEnd);
  v("lastSerial", m.lastSerial);
}

struct SlotRange {
  int first;
  int end;  // one past the last slot
};

// The class a spawn type selects, and the slots of one of its bands on the current stage.
int EnemyClassOf(int spawnType);
SlotRange EnemyBand(int enemyClass, bool alternate);

// What SpawnEnemy creates. The map's wave cells and most behaviours leave facingX and
// wallEmerge at 0.
struct EnemySpawn {
  int type = 0;  // negative: may spawn after the stage was cleared; |type| is used
  double x = 0, y = 0;
  int angle = 0;  // negative: aimed at the mech
  int column = -1, row = -1;
  int16_t facingX = 0, wallEmerge = 0;
  bool required = false;  // counts toward RequiredKills (never for class 0)
  int16_t param = 0;      // negative: the slot -param past the band start, taken only if free
  bool emergeVertical = false, dormant = false, alternateBand = false;
  uint16_t bandOffset = 0;  // the search starts this far into the band
};

// The new enemy in state ENEMY_SPAWNED, or null when its band has no room for it (or the
// stage is cleared and it is a positive class-1 or class-2 type).
Enemy* SpawnEnemy(const EnemySpawn& spawn);

// The record back to a fresh enemy of its own slot, created in the current wave.
void ResetEnemy(Enemy& enemy);
// A required enemy leaves play: counted off once, and the exit may open.
void SettleRequiredKill(Enemy& enemy);
// The one way out of play: a required enemy is counted off (and may open the exit), a
// platform gives up its table entry, its parts go with it; then the record is reset.
void ReleaseEnemy(Enemy& enemy);

// A new stage: every record free and fresh, every band mark at its band's start.
void ResetEnemyPool();

// A reference to the enemy that now holds its slot, or null when that spawn is gone.
Enemy* EnemyOf(const SlotRef& ref);
SlotRef RefTo(const Enemy& enemy);
