// Plays every stage that has a map, on every difficulty, with the soak bot's input:
//   gravel_soak <game-dir> [frames-per-stage] [first-stage] [last-stage] [sample]
// With "sample" each stage is played once, on a difficulty that turns with the stage number
// (stage 1 on NORMAL, 2 on HARD, 3 on INSANE, 4 on EASY ...): every stage and every
// difficulty in a quarter of the time.
// Each run starts a stage as a new game would, plays the given number of frames (clearing
// into following stages if the bot gets that far), then holds RESET. A run whose stage loop
// does not end within a generous margin is a stuck loop and fails the soak, and so does a
// frame after which the enemy pools break what must always hold (soak_invariants.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/game_state.h"
#include "base/settings.h"
#include "core/stage_load.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "shell/run_game.h"
#include "shell/session.h"
#include "shell/stage_flow.h"
#include "soak_bot.h"
#include "soak_invariants.h"

namespace {

constexpr int STUCK_MARGIN_FRAMES = 3000;

bool StageHasMap(int stage) {
  char path[64];
  std::snprintf(path, sizeof path, "data_noenc/map/stage%02d/map.fmf", stage);
  return platform::FileExists(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gravel_soak <game-dir> [frames-per-stage] [first-stage] [last-stage] [sample]\n");
    return 2;
  }
  const int framesPerStage = argc > 2 ? std::atoi(argv[2]) : 600;
  const int firstStage = argc > 3 ? std::atoi(argv[3]) : 1;
  const int lastStage = argc > 4 ? std::atoi(argv[4]) : 43;
  const bool sample = argc > 5 && std::string(argv[5]) == "sample";
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);

  platform::OverrideGameDirectory(argv[1]);
  platform::EnterGameDirectory();
  LoadSettings();
  settings.windowMode = true;
  settings.seVolume = 60;     // sounds play too, so their paths run
  settings.musicVolume = 60;
  if (!platform::Init()) return 1;
  platform::UseVirtualClock(true);
  soak::Bot bot;
  int framesInRun = 0;
  bool stuck = false;
  std::string broken;
  platform::SetInputProvider([&](platform::InputFrame* frame) {
    ++framesInRun;
    if (broken.empty()) {
      broken = soak::BrokenInvariant();
      if (!broken.empty()) {
        std::printf("SOAK FAILED: difficulty %d stage %d frame %d: %s\n", game.Difficulty, game.Stage, framesInRun,
                    broken.c_str());
        platform::RequestQuit();
      }
    }
    bot.leaving = framesInRun > framesPerStage;
    if (framesInRun > framesPerStage + STUCK_MARGIN_FRAMES) {
      stuck = true;
      platform::RequestQuit();
    }
    bot.Fill(frame);
  });
  ResetSession();
  if (!BuildDisplay()) return 1;

  int runs = 0;
  for (int difficulty = 0; difficulty < 4 && !stuck; ++difficulty) {
    for (int stage = firstStage; stage <= lastStage && !stuck; ++stage) {
      if (!StageHasMap(stage) || (sample && stage % 4 != difficulty)) continue;
      BeginNewGameAt(stage, difficulty);
      bot.state = uint64_t(difficulty * 100 + stage);
      framesInRun = 0;
      RunStageLoop();
      game.leaveStage = 0;
      StopAllSoundEffects();
      ++runs;
      std::printf("difficulty %d stage %2d: %d frames, ended %s\n", difficulty, stage, framesInRun,
                  stuck ? "STUCK" : game.running ? "normally" : "with the game stopped");
      if (!broken.empty()) return 1;
      if (!game.running && !stuck) {
        std::printf("the game stopped during the run (a stage failed to load?)\n");
        return 1;
      }
    }
  }
  TearDownDisplay();
  platform::Shutdown();
  if (stuck) {
    std::printf("SOAK FAILED: a stage loop did not end %d frames after RESET was held\n", STUCK_MARGIN_FRAMES);
    return 1;
  }
  std::printf("soak done: %d runs\n", runs);
  return 0;
}
