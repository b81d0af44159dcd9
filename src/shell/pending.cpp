// Stand-ins for the screens and world systems that are still being built. Each one does
// the least that lets the loops run; it is deleted when the real one lands.
#include <cstdio>

#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/screens.h"
#include "shell/stage_hooks.h"

int16_t StageMusicTrack = -1;

bool LoadStage(int16_t) { return true; }
void ResetStagePools() {}
void ClearPlayerMotion() {}
void PlaceStageStart() {}
void ResetLoadedAssetMarks() {}

void WorldUpdate() {
  char line[64];
  std::snprintf(line, sizeof line, "STAGE %d   frame %d", game.Stage, game.stageFrames);
  platform::DrawString(40, 180, line, platform::Rgb(230, 230, 230));
  platform::DrawString(40, 210, "The playing field of this stage is not built yet.",
                       platform::Rgb(160, 160, 160));
}

void DrawFrozenWorld() {
  platform::DrawString(40, 180, "The playing field of this stage is not built yet.", platform::Rgb(160, 160, 160));
}

bool ClearCountdownHeld() { return false; }
void FreeStageAssets(bool) {}
