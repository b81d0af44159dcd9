// LoadStage for the stages of the base and the city: warm, with the stage's backdrop set and
// its area's enemy pictures already loaded (the step from one stage to the next), and cold,
// with every picture, sound and track of the stage freed first (the first stage after the
// title). Reads the generated maps and content from the game directory; a stage whose map
// is not there yet is skipped.
#include <benchmark/benchmark.h>

#include "base/game_state.h"
#include "bench_game.h"
#include "core/stage_load.h"
#include "media/sound.h"
#include "shell/session.h"
#include "shell/stage_flow.h"
#include "stage/stage_assets.h"

namespace {

void FreeEverythingOfTheStage() {
  FreeStageAssets(true);
  FreeAreaEnemyGraphics();
  PlayMusic(-1);  // frees the loaded track
}

void BM_LoadStage(benchmark::State& state) {
  const int16_t stage = int16_t(state.range(0));
  const bool cold = state.range(1) != 0;
  if (!StartBenchGame()) {
    state.SkipWithError("the game cannot start here (build the content and maps first)");
    return;
  }
  game.Stage = stage;
  game.Difficulty = 1;
  NewGameReset();
  ResetStageForPlay();
  if (!LoadStage(stage)) {
    state.SkipWithError("the stage does not load");
    return;
  }
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      FreeEverythingOfTheStage();
      state.ResumeTiming();
    }
    if (!LoadStage(stage)) state.SkipWithError("the stage does not load");
  }
  FreeEverythingOfTheStage();
}
BENCHMARK(BM_LoadStage)
    ->ArgNames({"stage", "cold"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 43, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
