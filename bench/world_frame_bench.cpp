// The cost of one played frame of the world with its heaviest load: stage 1 with every
// backdrop layer, the smoke picture and both map passes on, the effect pool full in all
// three bands and the screen shaking, drawn with the software renderer at 640x480 and
// presented. Needs the generated stage data in the game directory.
#include <benchmark/benchmark.h>

#include <iterator>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "bench_game.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/hazard_overlay.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "core/world_state.h"
#include "core/world_update.h"
#include "media/frame.h"
#include "platform/platform.h"
#include "player/player.h"
#include "presentation/hud.h"
#include "shell/session.h"
#include "shell/stage_flow.h"

namespace {

constexpr int BENCH_STAGE = 1;
// The effect types of the worst case: mostly the large explosions and flashes.
constexpr int LARGE_TYPES[] = {0, 1, 2, 3, 6, 10, 11, 13, 18, 22, 27};
// What a battle keeps in the back and front bands: trail smoke, jet wash, impacts, sparks.
constexpr int BACK_TYPES[] = {26, 21, 6, 7};
constexpr int FRONT_TYPES[] = {18, 3, 20, 28};

// A battle: the middle band full of what the explosion composers make, the other bands full
// of small smoke and sparks.
void FillLikeBattle(int frame) {
  using Composer = void (*)(double, double, bool);
  static constexpr Composer COMPOSERS[] = {ExplodeMediumA, ExplodeMediumB, ExplodeHit,
                                           ExplodeBrightSmall, ExplodePlayerWreck};
  constexpr int MIDDLE_ROOM = 24;  // a large explosion needs about this many free slots
  const int middleSize = EFFECT_BAND_END[EFFECT_BAND_MIDDLE] - EFFECT_BAND_FIRST[EFFECT_BAND_MIDDLE];
  for (int i = 0; CountLiveEffects(EFFECT_BAND_MIDDLE) < middleSize - MIDDLE_ROOM && i < 40; ++i) {
    double x = -camera.ScrollX + (frame * 97 + i * 151) % 640;
    double y = -camera.ScrollY + (frame * 53 + i * 89) % 400;
    if ((frame + i) % 9 == 0) ExplodeLarge(x, y, true, EFFECT_BAND_MIDDLE, 8);
    else COMPOSERS[(frame + i) % std::size(COMPOSERS)](x, y, true);
  }
  for (int band : {EFFECT_BAND_BACK, EFFECT_BAND_FRONT}) {
    const int* types = band == EFFECT_BAND_BACK ? BACK_TYPES : FRONT_TYPES;
    for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
      if (Effects[slot].State != 0) continue;
      SpawnEffect(types[slot % 4], -camera.ScrollX + (slot * 53) % 640,
                  -camera.ScrollY + (slot * 31) % 400, slot * 17, slot * 29, 1.0, band, 1.0);
    }
  }
}


// Tops every band up to its capacity with large effects spread over the view.
void FillWithLargeEffects() {
  for (int band = 0; band < EFFECT_BAND_COUNT; ++band) {
    for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
      if (Effects[slot].State != 0) continue;
      double x = -camera.ScrollX + (slot * 53) % 640;
      double y = -camera.ScrollY + (slot * 31) % 400;
      int type = LARGE_TYPES[slot % std::size(LARGE_TYPES)];
      SpawnEffect(type + (slot % 3 == 0 ? DECELERATING_TYPE : 0), x, y, slot * 17, slot * 29,
                  1.5, band, 1.0);
    }
  }
}

// What the effect pool holds while the frames run.
enum Scene : int {
  SCENE_QUIET = 0,    // no effects: the layers, the mech and the present
  SCENE_BATTLE = 1,   // every band full of what battles make
  SCENE_LARGEST = 2,  // every slot holding one of the largest explosions
};

void FillScene(int scene) {
  if (scene == SCENE_BATTLE) FillLikeBattle(game.stageFrames);
  if (scene == SCENE_LARGEST) FillWithLargeEffects();
}

void PlayFrame() {
  if (!shake.ShakeActive) StartShake(30);
  UpdateInput(true);
  game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
  platform::SetDrawArea(0, 0, PLAY_WIDTH, PLAY_HEIGHT);
  UpdateShake();
  WorldUpdate();
  DrawShakeBars();
  DrawHud();
  EndFrame(false);
  game.hp = 200;  // the falling debris must not end the run
}

int LiveEffects() { return CountLiveEffects(0) + CountLiveEffects(1) + CountLiveEffects(2); }

void BM_WorldFrame(benchmark::State& state) {
  if (!StartBenchStage(BENCH_STAGE)) {
    state.SkipWithError("stage 1 could not be loaded (run the maps and content targets first)");
    return;
  }
  ResetEffects();
  for (auto _ : state) {
    FillScene(int(state.range(0)));
    PlayFrame();
  }
  state.counters["live_effects"] = LiveEffects();
}
BENCHMARK(BM_WorldFrame)->ArgName("scene")->Arg(SCENE_QUIET)->Arg(SCENE_BATTLE)->Arg(SCENE_LARGEST)
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frames with drawing switched off: what the world's own logic costs.
void BM_WorldFrameLogicOnly(benchmark::State& state) {
  if (!StartBenchStage(BENCH_STAGE)) {
    state.SkipWithError("stage 1 could not be loaded (run the maps and content targets first)");
    return;
  }
  ResetEffects();
  platform::SetDrawingEnabled(false);
  for (auto _ : state) {
    FillScene(int(state.range(0)));
    PlayFrame();
  }
  platform::SetDrawingEnabled(true);
  state.counters["live_effects"] = LiveEffects();
}
BENCHMARK(BM_WorldFrameLogicOnly)->ArgName("scene")->Arg(SCENE_BATTLE)->Arg(SCENE_LARGEST)
    ->Unit(benchmark::kMillisecond);

}  // namespace
