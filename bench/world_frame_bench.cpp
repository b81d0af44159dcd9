// The cost of one played frame of the world with its heaviest load: stage 1 with every
// backdrop layer, the smoke picture and both map passes on, the effect pool full in all
// three bands and the screen shaking, drawn with the software renderer at 640x480 and
// presented. Needs the generated stage data in the game directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/angles.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/world_state.h"
#include "core/world_update.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shell/frame.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/stage_flow.h"
#include "shell/stage_hooks.h"

namespace {

constexpr int BENCH_STAGE = 1;
// The effect types a battle fills the pool with: explosions, smoke, sparks and debris.
constexpr int FILL_TYPES[] = {0, 1, 2, 3, 6, 10, 11, 13, 18, 22, 27};
// What a battle keeps in the back and front bands: trail smoke, jet wash, impacts, sparks.
constexpr int BACK_TYPES[] = {26, 21, 6, 7};
constexpr int FRONT_TYPES[] = {18, 3, 20, 28};

// A battle: the middle band full of what the explosion composers make, the other bands full
// of small smoke and sparks.
void FillLikeBattle(int frame) {
  using Composer = void (*)(double, double, bool);
  static constexpr Composer COMPOSERS[] = {ExplodeMediumA, ExplodeMediumB, ExplodeHit,
                                           ExplodeBrightSmall, ExplodePlayerWreck};
  for (int i = 0; CountLiveEffects(EFFECT_BAND_MIDDLE) < EFFECT_BAND_END[1] - EFFECT_BAND_FIRST[1] - 24 && i < 40; ++i) {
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

bool StartWorld() {
  static bool started = false, loaded = false;
  if (started) return loaded;
  started = true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  std::error_code error;
  std::filesystem::current_path(GT_GAME_DIR, error);
  if (error || !platform::Init()) return false;
  ResetSession();
  if (!platform::OpenDisplay(true, false)) return false;
  platform::UseVirtualClock(true);
  platform::SetInputProvider([](platform::InputFrame* frame) {
    *frame = platform::InputFrame{};
    frame->mouseX = 560;
    frame->mouseY = 200;
  });
  LoadBalance();
  LoadCommonGraphics();
  game.Stage = BENCH_STAGE;
  NewGameReset();
  ResetStageForPlay();
  loaded = LoadStage(BENCH_STAGE);
  ClearPlayerMotion();
  PlaceStageStart();
  game.stageFrames = 100;
  return loaded;
}

// Tops every band up to its capacity with effects spread over the view.
void FillEffects() {
  for (int band = 0; band < EFFECT_BAND_COUNT; ++band) {
    for (int slot = EFFECT_BAND_FIRST[band]; slot < EFFECT_BAND_END[band]; ++slot) {
      if (Effects[slot].State != 0) continue;
      double x = -camera.ScrollX + (slot * 53) % 640;
      double y = -camera.ScrollY + (slot * 31) % 400;
      int type = FILL_TYPES[slot % std::size(FILL_TYPES)];
      SpawnEffect(type + (slot % 3 == 0 ? DECELERATING_TYPE : 0), x, y, slot * 17, slot * 29,
                  1.5, band, 1.0);
    }
  }
}

void BM_WorldFrameHeavyScene(benchmark::State& state) {
  if (!StartWorld()) {
    state.SkipWithError("stage 1 could not be loaded (run the maps and content targets first)");
    return;
  }
  int live = 0;
  ResetEffects();
  for (auto _ : state) {
    if (state.range(0) & 1) FillEffects();
    if (state.range(0) & 4) FillLikeBattle(game.stageFrames);
    platform::SetDrawingEnabled((state.range(0) & 2) == 0);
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
    live = CountLiveEffects(0) + CountLiveEffects(1) + CountLiveEffects(2);
  }
  platform::SetDrawingEnabled(true);
  state.counters["live_effects"] = live;
}
BENCHMARK(BM_WorldFrameHeavyScene)->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
