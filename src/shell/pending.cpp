// Stand-ins for the screens and world systems that are still being built. Each one does
// the least that lets the loops run; it is deleted when the real one lands.
#include "core/effects.h"
#include "core/warning_markers.h"
#include "core/world_update.h"
#include "platform/platform.h"
#include "shell/frame.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "shell/screens.h"
#include "shell/stage_hooks.h"

namespace {

// A bare screen with a few lines of text; true = confirmed, false = cancelled or closed.
bool NoticeScreen(const char* title, const char* hint, bool* closed) {
  *closed = false;
  for (;;) {
    UpdateInput(true);
    platform::DrawString(40, 200, title, platform::Rgb(230, 230, 230));
    platform::DrawString(40, 230, hint, platform::Rgb(160, 160, 160));
    if (!EndFrame(true)) {
      *closed = true;
      return false;
    }
    if (KeyCount(KEY_RETURN) == 1 || ActionHold(PAD_SHOT) == 1) return true;
    if (KeyCount(KEY_ESCAPE) == 1) return false;
  }
}

}  // namespace

bool ShowLogo() { return true; }

bool TitleMenu() {
  bool closed = false;
  bool start = NoticeScreen("GRAVEL_TITAN", "ENTER: start at stage 1 on NORMAL    ESCAPE: quit", &closed);
  if (!start) return false;
  game.Difficulty = 1;
  game.Stage = 1;
  return true;
}

bool PlayDemo(int16_t, bool) { return game.running; }
bool AreaResult(int) { return game.running; }
bool TotalResult() { return game.running; }
bool Ending() { return game.running; }

bool GameOverMenu(int16_t*) {
  game.Stage = 0;
  return game.running;
}

bool SaveMenu(bool* cancelled) {
  *cancelled = true;
  return game.running;
}

bool LoadMenu(bool* cancelled) {
  *cancelled = true;
  return game.running;
}

int16_t MenuCursor(int16_t cursor, int16_t count, int16_t, int16_t, bool, int16_t) {
  if (ActionCount(0) == 1) cursor = int16_t((cursor + 1) % count);
  if (ActionCount(3) == 1) cursor = int16_t((cursor + count - 1) % count);
  return cursor;
}

void ResetStageModes() {}
void ResetPresentationState() {}
void ResetLoadedAssetMarks() {}

// The HUD's part of the clear countdown: black once the stage is over, and the jump that
// hands over to the next stage 80 frames later.
void DrawHud() {
  if (game.clearCounter <= 160) return;
  platform::ResetDrawArea();
  platform::FillTarget(platform::Rgb(0, 0, 0));
  if (game.clearCounter < 9920) game.clearCounter = 9920;
}

void DrawPausedWorld() {
  platform::SetDrawArea(0, 0, 640, 400);
  DrawFrozenWorld();
  platform::ResetDrawArea();
  DrawShakeBars();
  platform::DrawString(40, 110, "PAUSED", platform::Rgb(230, 230, 230));
  platform::DrawString(40, 138, game.pauseCursor == 0 ? "> RESUME" : "  RESUME", platform::Rgb(200, 200, 200));
  platform::DrawString(40, 166, game.pauseCursor == 1 ? "> RETURN" : "  RETURN", platform::Rgb(200, 200, 200));
}

void FreeStageAssets(bool) {}
