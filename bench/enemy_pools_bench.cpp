// The cost of a frame with every enemy pool full: soldiers in all four enemy bands until the
// part pool is full (four parts each), invisible markers in the enemy slots left over, every
// enemy bullet and missile slot flying and the mech's 193 shot slots firing into them, on
// stage 1 with its backdrop. Run with and without drawing (the software renderer), and with
// the soldiers dying and being replaced or too tough to die (the steady state of full pools).
// Needs the generated stage data in the game directory.
#include <benchmark/benchmark.h>

#include "base/angles.h"
#include "base/game_state.h"
#include "bench_game.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "shell/session.h"
#include "shell/stage_flow.h"

namespace {

constexpr int BENCH_STAGE = 1;
constexpr int CLASS_TYPES = 64;
constexpr int FOOT_SOLDIER = 0, GUNNER = 1, GATE = 12;
constexpr int GATE_MARKER = 2;  // the gate's invisible marker form
constexpr int PARTS_PER_SOLDIER = 4;
constexpr int CLASS_COUNT = 4;


int FreeParts() {
  int n = 0;
  for (const EnemyPart& part : PartPool) n += part.State == PART_FREE;
  return n;
}

// A spread of places over the view, above the mech's ground so walkers drop onto it.
double ViewX(int i) { return -camera.ScrollX + 40 + (i * 97) % 560; }
double ViewY(int i) { return player.Y - 60 - (i * 31) % 120; }

void FillEnemies(int frame) {
  int freeParts = FreeParts();
  for (int c = 0; c < CLASS_COUNT; ++c) {
    for (int i = 0;; ++i) {
      EnemySpawn spawn;
      const bool soldier = freeParts >= PARTS_PER_SOLDIER;
      spawn.type = c * CLASS_TYPES + (soldier ? ((frame + i) % 2 ? GUNNER : FOOT_SOLDIER) : GATE);
      spawn.param = soldier ? 0 : GATE_MARKER;
      spawn.x = ViewX(frame + i);
      spawn.y = ViewY(frame + i);
      if (SpawnEnemy(spawn) == nullptr) break;
      if (soldier) freeParts -= PARTS_PER_SOLDIER;
    }
  }
}

// Soldiers too tough to die: the shots still strike, flash and end on them, but the pools stay
// full without the deaths and replacements of the other variant.
void Harden() {
  for (Enemy& e : EnemyPool) {
    if (e.State == ENEMY_ACTIVE && e.Hp > 0) e.Hp = 1 << 24;
  }
}

void FillShells(int frame) {
  for (int i = 0; i < BULLET_POOL_SIZE; ++i) {
    BulletSpawn shell;
    shell.x = ViewX(frame + i);
    shell.y = ViewY(frame + i);
    shell.speed = 2;
    shell.angle = (i * 37) & 1023;
    shell.type = 1;
    shell.speedIsFinal = true;
    shell.force = true;
    if (SpawnBullet(shell) == nullptr) break;
  }
  for (int i = 0; i < MISSILE_POOL_SIZE; ++i) {
    if (LaunchMissile(0, ViewX(frame + 3 * i), ViewY(frame + i), (i * 53) & 1023, 300) == nullptr) break;
  }
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS; ++slot) {
    if (playerShots[slot].State != SHOT_FREE) continue;
    SpawnPlayerShot(slot, SHOT_RIFLE, 2, player.X + (slot % 12) * 24 - 140, player.Y - 80 + (slot % 7) * 20,
                    (slot * 37) & 1023, -1, 0, true);
  }
}

void BM_FullEnemyPools(benchmark::State& state) {
  if (!StartBenchStage(BENCH_STAGE)) {
    state.SkipWithError("stage 1 could not be loaded (run the maps and content targets first)");
    return;
  }
  QuietTheField();
  const bool drawing = state.range(0) != 0;
  const bool deaths = state.range(1) != 0;
  platform::SetDrawingEnabled(drawing);
  int frame = 0;
  for (auto _ : state) {
    // Topping the pools up is the benchmark's work, not the frame's.
    state.PauseTiming();
    FillEnemies(frame);
    FillShells(frame);
    if (!deaths) Harden();
    state.ResumeTiming();
    // The mech stays in the fight: every shell and soldier is aimed at it.
    PlayBenchFrame(drawing);
    ++frame;
  }
  platform::SetDrawingEnabled(true);
  int enemies = 0, parts = 0, shells = 0, missiles = 0;
  for (const Enemy& e : EnemyPool) enemies += e.State != ENEMY_FREE;
  for (const EnemyPart& p : PartPool) parts += p.State != PART_FREE;
  for (const EnemyBullet& b : EnemyBulletPool) shells += b.State != BULLET_FREE;
  for (const Missile& m : MissilePool) missiles += m.State != MISSILE_FREE;
  state.counters["enemies"] = enemies;
  state.counters["parts"] = parts;
  state.counters["bullets"] = shells;
  state.counters["missiles"] = missiles;
  // The benchmarks share one loaded stage: leave it as quiet as it was found.
  QuietTheField();
}
BENCHMARK(BM_FullEnemyPools)
    ->ArgNames({"drawing", "deaths"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
