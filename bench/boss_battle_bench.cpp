// The cost of a frame in the heaviest fights of the industrial base, played as they happen:
// the spider of stage 9 over its dropping platform, shelling and burning the mech; and the
// river crossing of stage 6 with the sky battle behind it and the heavy walker's beam in
// front. A warm-up lets each fight fill the screen before the frames are timed; the mech
// fires its rifle into the fight all the while. Run with and without drawing (the CPU
// renderer); counters give what was on the field when timing ended.
#include <benchmark/benchmark.h>

#include "base/game_state.h"
#include "bench_game.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/effects.h"
#include "enemy/enemy_pool.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_shot.h"

namespace {

constexpr int WARM_UP_FRAMES = 600;
constexpr int CLASS1 = 64, CLASS2 = 128;

struct Battle {
  int stage;
  const char* name;
};
constexpr Battle BATTLES[] = {{9, "the spider over the dropping platform"}, {6, "the walker under the sky battle"}};

void Spawn(int type, double x, double y) {
  EnemySpawn spawn;
  spawn.type = type;
  spawn.x = x;
  spawn.y = y;
  spawn.required = true;
  SpawnEnemy(spawn);
}

// The middle of stage 9's shaft, two thirds of the way down.
constexpr double SHAFT_X = 960, SHAFT_MECH_Y = 1280;

void SetUpBattle(int stage) {
  if (stage == 9) {
    // The mech on the platform in the shaft (the platform's set-up lifts it half a cell).
    player.X = SHAFT_X;
    player.Y = SHAFT_MECH_Y;
    Spawn(CLASS1 + 24, SHAFT_X - 16, SHAFT_MECH_Y + 32 + 32 + 16);
    Spawn(CLASS2 + 25, SHAFT_X, SHAFT_MECH_Y - 300);  // the spider above it
    return;
  }
  const double x = player.X, y = player.Y;
  Spawn(25, x, y - 200);               // the sky battle
  Spawn(CLASS2 + 2, x + 360, y - 64);  // the heavy walker with its beam
  for (int i = 0; i < 4; ++i) Spawn(CLASS1 + (i % 2), x + 200 + 60 * i, y - 40);
}

void FireAtTheFight(int frame) {
  const int slot = frame % PLAYER_SHOT_SLOTS;
  if (playerShots[slot].State != SHOT_FREE) return;
  SpawnPlayerShot(slot, SHOT_RIFLE, 2, player.X + 20, player.Y - 10, (frame % 2) ? 0 : 960, -1, 0, true);
}

void PlayFrame(bool drawing, int frame) {
  FireAtTheFight(frame);
  PlayBenchFrame(drawing);
  // The boss stays in the fight too.
  for (Enemy& e : EnemyPool) {
    if (e.State == ENEMY_ACTIVE && e.Required && e.Hp > 0) e.Hp = e.MaxHp;
  }
}

void BM_BossBattle(benchmark::State& state) {
  const Battle& battle = BATTLES[state.range(0)];
  if (!StartBenchStage(battle.stage)) {
    state.SkipWithError("the stage could not be loaded (run the maps and content targets first)");
    return;
  }
  state.SetLabel(battle.name);
  QuietTheField();
  const bool drawing = state.range(1) != 0;
  platform::SetDrawingEnabled(drawing);
  SetUpBattle(battle.stage);
  int frame = 0;
  for (; frame < WARM_UP_FRAMES; ++frame) PlayFrame(drawing, frame);
  for (auto _ : state) PlayFrame(drawing, frame++);
  platform::SetDrawingEnabled(true);
  int enemies = 0, parts = 0, shells = 0, effects = 0;
  for (const Enemy& e : EnemyPool) enemies += e.State != ENEMY_FREE;
  for (const EnemyPart& p : PartPool) parts += p.State != PART_FREE;
  for (const EnemyBullet& b : EnemyBulletPool) shells += b.State != BULLET_FREE;
  for (const Effect& e : Effects) effects += e.State != 0;
  state.counters["enemies"] = enemies;
  state.counters["parts"] = parts;
  state.counters["bullets"] = shells;
  state.counters["effects"] = effects;
  QuietTheField();
}
BENCHMARK(BM_BossBattle)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(600);

}  // namespace
