// The blocking loops of the area and total results: a slow reveal from the top, SHOT or
// Enter to jump to the end, RESET or Escape back to the title.
#include "base/game_state.h"
#include "base/input.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "presentation/records.h"
#include "presentation/results.h"

namespace {

constexpr int SKIP_FROM = 32;  // a confirm in the first frames is ignored
constexpr int SKIP_TO = 4992;
constexpr int SCREEN_END = 4999;

// Runs the reveal over fixed lines; returns the last EndFrame result.
bool RunResultScreen(const ResultLine* lines, int count) {
  int gradient = platform::LoadImage("data/demo/alphablack.png");
  bool frameOk = true;
  for (int t = 0;; ++t) {
    UpdateInput(true);
    DrawResultFrame(lines, count, gradient, t);
    frameOk = EndFrame(true);
    bool confirm = ActionHold(PAD_SHOT) == 1 || KeyCount(KEY_RETURN) == 1;
    if (confirm && t > SKIP_FROM && t < SKIP_TO) t = SKIP_TO;
    if (BoundKeyCount(KEY_RESET) != 0 || KeyCount(KEY_ESCAPE) != 0 || !frameOk) {
      game.leaveStage = 1;
      game.Stage = 0;
      break;
    }
    if (t > SCREEN_END) break;
  }
  platform::FreeImage(gradient);
  return frameOk;
}

}  // namespace

bool AreaResult(int area) {
  StopAllSoundEffects();
  StopMusic();
  AreaResultFigures figures = SettleAreaResult(area);
  ResultLine lines[RESULT_LINES_MAX];
  int count = AreaResultLines(area, figures, lines);
  bool frameOk = RunResultScreen(lines, count);
  RefillAfterAreaResult();
  return frameOk;
}

bool TotalResult() {
  StopAllSoundEffects();
  StopMusic();
  RecordFinalResult();
  ResultLine lines[RESULT_LINES_MAX];
  int count = TotalResultLines(lines);
  return RunResultScreen(lines, count);
}
