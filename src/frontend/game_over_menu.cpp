/*
 * Runs the game-over screen as a loop over the shared gameOverScreen record. BeginGameOverMenu
 * resets the record, starts the music and records the score; each pass then calls GameOverFrame,
 * EndFrame and GameOverAfterFrame in that order. The counter t climbs to 16 and holds there while
 * the items are offered. A confirm sets it to GAME_OVER_CLOSING, and from there it climbs to
 * GAME_OVER_END, ending the loop.
 */
#include "frontend/game_over_menu.h"

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "frontend/menu_controls.h"
#include "frontend/menu_pictures.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/records.h"

GameOverScreen gameOverScreen;

namespace {

constexpr int MUSIC_GAME_OVER = 14;
constexpr const char* ITEM_LABELS[GAME_OVER_ITEM_COUNT] = {"RETRY", "AREA RESTART", "QUIT"};

// Shown while t is 16..991: while waiting for a choice, but not during the 8 closing frames.
bool ItemsShown(int t) { return t > GAME_OVER_ITEMS_FROM - 1 && t < GAME_OVER_CLOSING; }

}  // namespace

void BeginGameOverMenu() {
  gameOverScreen = GameOverScreen{};
  PlayMusic(MUSIC_GAME_OVER);
  SwitchMusicSlot(0);
  inputState.MouseMode = false;
  StopAllSoundEffects();
  // The best score is kept before anything else can happen.
  RecordGameOver();
}

void GameOverFrame() {
  GameOverScreen& s = gameOverScreen;
  UpdateInput(true);
  UpdatePointer();
  s.cursor = MenuCursor(s.cursor, GAME_OVER_ITEM_COUNT, 190, 36, true, -1);
  DrawScoreLine();
  DrawText(45, 136, "GAME OVER", 1);
  s.itemsShown = ItemsShown(s.t);
  if (s.itemsShown) {
    for (int i = 0; i < GAME_OVER_ITEM_COUNT; ++i) {
      DrawText(45, 190 + 36 * i, ITEM_LABELS[i], s.cursor == i ? 1 : 0);
    }
    if (inputState.MouseMode) DrawMenuPointer(s.clock);
  }
  // t advances only before the items appear and after a choice, so it holds at 16 while the player
  // decides.
  if (s.t < GAME_OVER_ITEMS_FROM || s.t >= GAME_OVER_CLOSING) ++s.t;
  ++s.clock;
}

bool GameOverAfterFrame(int16_t* restartStage) {
  GameOverScreen& s = gameOverScreen;
  // itemsShown comes from this frame's GameOverFrame, so a confirm before the items appear or
  // while closing is ignored.
  if (MenuConfirmPressed() && s.cursor >= 0 && s.itemsShown) {
    switch (s.cursor) {
      case GAME_OVER_RETRY:
        game.exitReason = STAGE_EXIT_RETRY;
        break;
      case GAME_OVER_AREA_RESTART:
        *restartStage = AreaStartStage(game.Stage);
        game.exitReason = STAGE_EXIT_RESTART_AT;
        break;
      default:
        // QUIT sets no exit reason; Stage 0 is what sends the game to the title.
        game.Stage = 0;
        break;
    }
    s.t = GAME_OVER_CLOSING;
  }
  // Checked after the choice, so RESET or Escape overrides it and leaves at once instead of
  // waiting for the closing frames.
  if (BoundKeyCount(KEY_RESET) != 0 || KeyCount(KEY_ESCAPE) != 0) {
    game.Stage = 0;
    return true;
  }
  return false;
}

bool GameOverMenu(int16_t* restartStage) {
  BeginGameOverMenu();
  bool frameOk = true;
  while (gameOverScreen.t < GAME_OVER_END) {
    GameOverFrame();
    frameOk = EndFrame(true);
    const bool toTitle = GameOverAfterFrame(restartStage);
    // A failed frame also sends the game to the title, and the loop returns false.
    if (!frameOk) game.Stage = 0;
    if (toTitle || !frameOk) break;
  }
  return frameOk;
}
