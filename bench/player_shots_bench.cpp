// The cost of the player's part of a frame with every one of the 193 shot slots alive:
// bullets, pellets and missiles, grenades and rockets with their blasts, the blade and a full
// band of explosions (or rifle bullets in every slot), with and without drawing through the
// software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "bench_game.h"
#include "core/camera.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_draw.h"
#include "player/player_frame.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "shell/stage_flow.h"
#include "stage/stage_map.h"

namespace {

constexpr int MAP_COLUMNS = 60;
constexpr int MAP_ROWS = 20;
constexpr int FLOOR_ROW = 15;

void StartPlatform() {
  if (!StartBenchGame()) std::abort();
}

void BuildField() {
  ClearStageMap();
  stageMap.Width = MAP_COLUMNS;
  stageMap.Height = MAP_ROWS;
  for (int row = FLOOR_ROW; row < MAP_ROWS; ++row) {
    for (int column = 0; column < MAP_COLUMNS; ++column) stageMap.CollisionCodes[row][column] = 1;
  }
  SetCameraLimits(0, MAP_COLUMNS * TILE_SIZE, 0, MAP_ROWS * TILE_SIZE);
  game = GameState{};
  game.Stage = 2;
  NewGameReset();
  ControlMode = CONTROL_NORMAL;
  inputState.PadMode = false;
  ResetPlayerShots();
  ResetPlayerForStage(game.Stage);
  PlacePlayerAtStart(900, FLOOR_ROW * TILE_SIZE - player.BottomExtent);
  camera.ScrollX = ClampScrollX(320 - player.X);
  camera.ScrollY = ClampScrollY(200 - player.Y);
  game.stageFrames = 100;
}

// Refills every free slot with the kind of shot its band holds, or with rifle bullets only.
void FillPool(bool bulletsOnly) {
  for (int slot = 0; slot < PLAYER_SHOT_SLOTS; ++slot) {
    if (playerShots[slot].State != SHOT_FREE) continue;
    double x = player.X + (slot % 12) * 24 - 140, y = player.Y - 80 + (slot % 7) * 20;
    int angle = (slot * 37) & 1023;
    if (bulletsOnly || slot < 16) {
      SpawnPlayerShot(slot, SHOT_RIFLE, 2, x, y, angle, -1, 0, true);
    } else if (slot < 32) {
      SpawnPlayerShot(slot, SHOT_PELLET, 3, x, y, angle, -1, 0, true);
    } else if (slot <= BULLET_LAST) {
      SpawnPlayerShot(slot, SHOT_MISSILE, 2, x, y, angle, -1, 0, true);
    } else if (slot <= LOBBED_LAST) {
      SpawnPlayerShot(slot, slot % 2 ? SHOT_GRENADE : SHOT_ROCKET, 2, x, y, angle, -1, 0, true);
    } else if (slot < BLADE_SLOT) {
      SpawnPlayerShot(slot, SHOT_LOBBED_BLAST, 1 + slot % 6, x, y, 0, -1, 0, true);
    } else if (slot == BLADE_SLOT) {
      SpawnPlayerShot(slot, SHOT_BLADE_RIGHT, 1, x, y, 64, -1, 0, true);
    } else {
      SpawnBlast(slot % 5 == 0 ? SHOT_FIRE : SHOT_BLAST, x, y, angle, 1.0);
    }
  }
}

void PlayerFrame() {
  UpdateInput(true);
  game.stageFrames++;
  PlayerFrameStart();
  DrawPlayer();
  UpdatePlayerShots(0, 96);
  UpdatePlayerShots(97, 192);
  PlayerFrameControl();
}

void BM_PlayerFrameWith193Shots(benchmark::State& state) {
  StartPlatform();
  BuildAngleTables();
  BuildField();
  platform::SetDrawingEnabled(state.range(0) != 0);
  for (auto _ : state) {
    FillPool(state.range(1) != 0);
    PlayerFrame();
    // Keep the mech immune and the hit points up: blasts and fire keep hitting it.
    game.hp = 200;
    player.Invulnerable = 2;
  }
  platform::SetDrawingEnabled(true);
  int live = 0;
  for (const PlayerShot& s : playerShots) live += s.State != SHOT_FREE;
  state.counters["live_shots_after"] = live;
}
BENCHMARK(BM_PlayerFrameWith193Shots)
    ->ArgNames({"drawing", "bullets_only"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
