#include "enemy/enemy_pool.h"

#include <cstdlib>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/stage_events.h"
#include "core/world_state.h"
#include "parts/part_pool.h"
#include "player/player.h"

Enemy EnemyPool[ENEMY_POOL_SIZE];
EnemyBandMarks enemyBands;

namespace {

constexpr int CLASS_SPAN = 64;
constexpr int FIRST_CLASS3_TYPE = 192;
constexpr int CLASS0_BAND_END = CLASS1_FIRST_SLOT;

int SlotOf(const Enemy& enemy) { return int(&enemy - EnemyPool); }

void RaiseMark(int16_t& mark, int slot) {
  if (mark < slot + 1) mark = int16_t(slot + 1);
}

// The first free slot of the band from its start + offset, or the explicit slot a negative
// parameter names (only when it lies in the band and is free); -1 when there is none.
int FindSlot(const SlotRange& band, int offset, int param) {
  const int from = band.first + offset;
  if (param < 0) {
    const int slot = from - param;
    return slot < band.end && EnemyPool[slot].State == ENEMY_FREE ? slot : -1;
  }
  for (int slot = from; slot < band.end; ++slot) {
    if (EnemyPool[slot].State == ENEMY_FREE) return slot;
  }
  return -1;
}

}  // namespace

int EnemyClassOf(int spawnType) {
  const int n = std::abs(spawnType);
  return n < FIRST_CLASS3_TYPE ? n / CLASS_SPAN : 3;
}

SlotRange EnemyBand(int enemyClass, bool alternate) {
  const int class0Split = stageDisplay.Class0AltStart;
  const int class3Split = stageDisplay.Class3AltStart;
  switch (enemyClass) {
    case 0: return alternate ? SlotRange{class0Split, CLASS0_BAND_END} : SlotRange{0, class0Split};
    case 1: return alternate ? SlotRange{CLASS1_ALT_FIRST_SLOT, CLASS2_FIRST_SLOT}
                             : SlotRange{CLASS1_FIRST_SLOT, CLASS1_ALT_FIRST_SLOT};
    case 2: return alternate ? SlotRange{CLASS2_ALT_FIRST_SLOT, CLASS3_FIRST_SLOT}
                             : SlotRange{CLASS2_FIRST_SLOT, CLASS2_ALT_FIRST_SLOT};
    default: return alternate ? SlotRange{class3Split, ENEMY_POOL_SIZE} : SlotRange{CLASS3_FIRST_SLOT, class3Split};
  }
}

Enemy* SpawnEnemy(const EnemySpawn& spawn) {
  // Once the mech stands in the exit no new soldier walks in, unless a script insists.
  if (spawn.type >= CLASS_SPAN && spawn.type < FIRST_CLASS3_TYPE && game.stageCleared) {
    return nullptr;
  }
  const int n = std::abs(spawn.type);
  const int enemyClass = EnemyClassOf(n);
  const SlotRange band = EnemyBand(enemyClass, spawn.alternateBand);
  // Band and slot are settled before anything is written: a spawn with no room changes nothing.
  const int slot = FindSlot(band, spawn.bandOffset, spawn.param);
  if (slot < 0) return nullptr;

  Enemy& e = EnemyPool[slot];
  ResetEnemy(e);
  e.State = ENEMY_SPAWNED;
  e.Serial = ++enemyBands.lastSerial;
  RaiseMark(enemyBands.classEnd[enemyClass], slot);
  RaiseMark(spawn.alternateBand ? enemyBands.alternateEnd[enemyClass] : enemyBands.mainEnd[enemyClass], slot);

  e.Type = n - CLASS_SPAN * enemyClass;
  e.X = spawn.x;
  e.Y = spawn.y;
  int angle = spawn.angle;
  if (angle < 0) angle = AngleTo(spawn.x, spawn.y, HitCircleX(0), HitCircleY(0));
  e.Angle = NormalizeAngle(angle);
  e.AngleReal = e.Angle;
  e.Radius = 32.0;
  e.MapColumn = spawn.column;
  e.MapRow = spawn.row;
  // Scenery never interacts, so it can never hold a gate: it is never required.
  e.Required = spawn.required && enemyClass != 0;
  e.Frame = spawn.param < 0 ? 0 : spawn.param;
  e.EmergeVertical = spawn.emergeVertical;
  e.Dormant = spawn.dormant;
  e.FacingX = spawn.facingX;
  e.WallEmerge = spawn.wallEmerge;
  if (e.Required) world.RequiredKills++;
  return &e;
}

void ResetEnemy(Enemy& enemy) {
  enemy = Enemy{};
  enemy.Slot = int16_t(SlotOf(enemy));
  enemy.Wave = world.WaveCounter;
}

void SettleRequiredKill(Enemy& enemy) {
  if (!enemy.Required) return;
  enemy.Required = 0;
  world.RequiredKills--;
  world.KillRegistered = true;
  world.KillSerial++;
  CheckStageExit();
}

void ReleaseEnemy(Enemy& enemy) {
  SettleRequiredKill(enemy);
  if (enemy.Category == 2 && enemy.PlatformEntry >= 0) ReleasePlatform(enemy.PlatformEntry);
  // Its parts go with it: once its lists are cleared nothing would ever update them again.
  FreePartsOf(enemy);
  ResetEnemy(enemy);
}

void ResetEnemyPool() {
  for (Enemy& enemy : EnemyPool) ResetEnemy(enemy);
  const uint32_t lastSerial = enemyBands.lastSerial;
  enemyBands = EnemyBandMarks{};
  enemyBands.lastSerial = lastSerial;
  for (int c = 0; c < ENEMY_CLASS_COUNT; ++c) {
    enemyBands.mainEnd[c] = int16_t(EnemyBand(c, false).first);
    enemyBands.alternateEnd[c] = int16_t(EnemyBand(c, true).first);
  }
}

Enemy* EnemyOf(const SlotRef& ref) { return RefersTo(ref, EnemyPool) ? &EnemyPool[ref.slot] : nullptr; }

SlotRef RefTo(const Enemy& enemy) { return SlotRef{enemy.Slot, enemy.Serial}; }
