// Random spawn requests, damage, attachments, shells and releases through the enemy, part,
// bullet and missile pools: nothing may write outside a pool, and what must always hold
// between frames still holds afterwards.
#include <cstddef>
#include <cstdint>

#include "base/angles.h"
#include "base/state_record.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"

namespace {

// Reads the fuzz input as a stream. Past its end every read gives 0, so an operation cut short
// still runs with zeros and More() then stops the loop. Short() joins two bytes and casts to
// int16_t, giving -32768 to 32767.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool More() const { return at < size; }
  int Byte() { return at < size ? data[at++] : 0; }
  int Short() { return int16_t(Byte() | (Byte() << 8)); }
};

// What must hold after every operation: no negative kill count, never more live required enemies
// than RequiredKills counts, each class's main and alternate band ends within their band, and
// every live part with an owner slot finds its owner. A broken rule traps, which the fuzzer
// reports as a crash.
void Check() {
  if (world.RequiredKills < 0) __builtin_trap();
  int required = 0;
  for (const Enemy& e : EnemyPool) required += e.State != ENEMY_FREE && e.Required;
  if (required > world.RequiredKills) __builtin_trap();
  for (int c = 0; c < ENEMY_CLASS_COUNT; ++c) {
    if (enemyBands.mainEnd[c] > EnemyBand(c, false).end) __builtin_trap();
    if (enemyBands.alternateEnd[c] > EnemyBand(c, true).end) __builtin_trap();
  }
  for (const EnemyPart& part : PartPool) {
    if (part.State != PART_FREE && part.Owner.slot >= 0 && PartOwner(part) == nullptr) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static's initializer builds the angle tables once per process, not once per input.
  static const bool tables = (BuildAngleTables(), true);
  (void)tables;
  // Each input starts from reset state and empty pools, so no run depends on another.
  state::ResetGameState();
  ResetEnemyPool();
  ResetPartPool();
  ResetBulletPool();
  ResetMissilePool();
  Reader in{data, size};
  while (in.More()) {
    // Six outcomes: 0 to 4 pick their cases and 5 falls to the missile default. The slot bytes are
    // read for every operation, even op 0, which never uses them.
    const int op = in.Byte() % 6;
    const int slot = (in.Byte() | (in.Byte() << 8)) % ENEMY_POOL_SIZE;
    Enemy& enemy = EnemyPool[slot];
    switch (op) {
      case 0: {
        EnemySpawn spawn;
        spawn.type = in.Short();
        spawn.x = in.Short();
        spawn.y = in.Short();
        // The remainder keeps the sign, so the angle lies in -2047..2047.
        spawn.angle = in.Short() % 2048;
        spawn.param = int16_t(in.Short());
        const int flags = in.Byte();
        spawn.required = flags & 1;
        spawn.emergeVertical = flags & 2;
        spawn.dormant = flags & 4;
        spawn.alternateBand = flags & 8;
        spawn.bandOffset = uint16_t(in.Short());
        if (Enemy* e = SpawnEnemy(spawn)) e->State = ENEMY_ACTIVE;
        break;
      }
      case 1:
        if (enemy.State != ENEMY_FREE) {
          enemy.Hp = in.Short();
          DamageEnemy(enemy, in.Short());
        }
        break;
      case 2:
        if (enemy.State != ENEMY_FREE) {
          const int index = in.Byte() % 48;
          if (in.Byte() & 1) {
            AttachPartA(enemy, index, in.Byte() % 40, in.Short(), in.Short(), in.Short(), nullptr, in.Short());
          } else {
            AttachPartB(enemy, index, in.Byte() % 40, in.Short(), in.Short(), in.Short(), nullptr, in.Short());
          }
        }
        break;
      case 3:
        if (enemy.State != ENEMY_FREE || enemy.Serial != 0) ReleaseEnemy(enemy);
        break;
      case 4: {
        BulletSpawn shell;
        shell.x = in.Short();
        shell.y = in.Short();
        // A byte over 16 gives speeds from 0 to 15.9375.
        shell.speed = in.Byte() / 16.0;
        shell.angle = in.Short();
        shell.type = in.Byte() % 30;
        shell.shooterSlot = slot;
        shell.force = in.Byte() & 1;
        shell.speedIsFinal = true;
        if (EnemyBullet* b = SpawnBullet(shell)) {
          const int partSlot = (in.Byte() | (in.Byte() << 8)) % PART_POOL_SIZE;
          BindBulletToPart(b, PartPool[partSlot], in.Short(), in.Short(), in.Short());
          // A bullet must never report a bound part whose slot is free.
          if (BoundPartOf(*b) != nullptr && PartPool[partSlot].State == PART_FREE) __builtin_trap();
        }
        break;
      }
      default:
        if (Missile* m = LaunchMissile(in.Byte() % 8, in.Short(), in.Short(), in.Short(), slot)) {
          m->Hp = in.Short();
          DamageMissile(*m, in.Short());
        }
        break;
    }
    Check();
  }
  return 0;
}
