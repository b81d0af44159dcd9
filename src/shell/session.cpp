/*
 * Returns the globals game, frame and inputState to their start at three depths: ResetSession for
 * a whole pass (angle tables, labels, records, sound, input and asset marks too), BeginTitleVisit
 * for pause, pacing, draw area and exit reason, and ResetStageForPlay for stage pools, counters
 * and control modes.
 */
#include "shell/session.h"

#include <cstring>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "core/stage_load.h"
#include "core/stage_start.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "platform/platform.h"

namespace {

// Each of the first four labels is six characters wide, leading spaces included.
constexpr const char* DIFFICULTY_LABELS[5] = {"  EASY", "NORMAL", "  HARD", "INSANE", ""};

}  // namespace

void ResetSession() {
  BuildAngleTables();
  game.Difficulty = 1;
  for (int i = 0; i < 5; ++i) {
    // strncpy pads any bytes after a shorter label with zeros and leaves the buffer's last byte as
    // it was.
    std::strncpy(game.difficultyLabels[i], DIFFICULTY_LABELS[i], sizeof game.difficultyLabels[i] - 1);
  }
  game.score = 0;
  std::memset(game.highScores, 0, sizeof game.highScores);
  std::memset(game.bestTimes, 0, sizeof game.bestTimes);
  game.leaveStage = 0;
  game.stageFrames = 0;
  game.DeathCounter = 0;
  game.stageCleared = false;
  ResetSoundState();
  game.Stage = 0;
  inputState.MouseX = 0;
  inputState.MouseY = 0;
  inputState.MouseMode = false;
  inputState.PadMode = true;
  game.clearCounter = 0;
  frame.framesThisSecond = 0;
  frame.fps = 0;
  // Starting the fps window now makes the first count cover only frames since this reset.
  frame.lastFpsTime = platform::NowMs();
  frame.framePeriodMs = FRAME_PERIOD_MS;
  game.paused = false;
  game.resumeGuard = false;
  game.pauseCursor = 0;
  ResetInputCounters();
  ResetPresentationState();
  frame.canvas = 0;
  frame.canvasActive = false;
  ResetLoadedAssetMarks();
  game.continueUsed = false;
  game.KeepAssets = false;
  game.restoreStageSnapshot = false;
  game.restoreAreaSnapshot = false;
}

void BeginTitleVisit() {
  ResetPresentationState();
  game.paused = false;
  game.resumeGuard = false;
  game.pauseCursor = 0;
  frame.framePeriodMs = FRAME_PERIOD_MS;
  platform::ResetDrawArea();
  game.exitReason = STAGE_EXIT_NONE;
}

void ResetStageForPlay() {
  game.stageCleared = false;
  ResetStagePools();
  game.stageFrames = 0;
  ControlMode = CONTROL_NORMAL;
  FlightMode = false;
  ResetStageModes();
  game.clearCounter = 0;
  game.exitReason = STAGE_EXIT_NONE;
}
