// Stand-ins for the screens and world systems that are still being built. Each one does
// the least that lets the loops run; it is deleted when the real one lands.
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

bool TitleMenu() {
  bool closed = false;
  bool start = NoticeScreen("GRAVEL_TITAN", "ENTER: start at stage 1 on NORMAL    ESCAPE: quit", &closed);
  if (!start) return false;
  game.Difficulty = 1;
  game.Stage = 1;
  return true;
}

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

