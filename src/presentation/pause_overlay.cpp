// The pause menu over the frozen world.
#include "base/game_state.h"
#include "base/input.h"
#include "core/hazard_overlay.h"
#include "core/world_update.h"
#include "media/asset_catalog.h"
#include "media/bitmap_text.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/hud_parts.h"
#include "presentation/scene_text.h"

namespace {

// Indexed by the item value that PauseItemAt returns, not by the row. The order here must
// therefore follow the PauseItem values.
constexpr const char* PAUSE_ITEM_NAMES[] = {"RESUME", "RESTART", "AREA RESTART", "SAVE", "LOAD", "RETURN"};
constexpr int PAUSE_X = 45;
constexpr int PAUSE_FIRST_ROW_Y = 110;
constexpr int PAUSE_ROW_STEP = 28;
constexpr int HELP_Y = 300;
constexpr int HELP_LINE_STEP = 20;

}  // namespace

void DrawPauseOverlay() {
  // A half-transparent black box (alpha 128) dims the frozen world. The blend is then made opaque
  // again so the text draws solid.
  platform::SetBlend(platform::BLEND_ALPHA, 128);
  platform::DrawBox(0, 0, 640, 480, platform::Rgb(0, 0, 0), true);
  platform::SetBlend(platform::BLEND_NONE, 255);
  DrawText(PAUSE_X, 56, "PAUSE", 1);
  int count = PauseItemCount();
  // Only the row under game.pauseCursor draws in style 1; every other row draws in style 0.
  for (int row = 0; row < count; ++row) {
    DrawText(PAUSE_X, PAUSE_FIRST_ROW_Y + PAUSE_ROW_STEP * row, PAUSE_ITEM_NAMES[PauseItemAt(row)],
             row == game.pauseCursor ? 1 : 0);
  }
  int help = PauseHelpFile(game.pauseCursor);
  // A negative help index means this item has no help text, so only the menu is drawn.
  if (help < 0) return;
  for (int line = 0; line < PAUSE_HELP_LINES; ++line) {
    DrawTextLine(PAUSE_X, HELP_Y + HELP_LINE_STEP * line, pauseHelp[help][line], -1,
                 platform::Rgb(255, 255, 255));
  }
}

void DrawPausedWorld() {
  // Clips drawing to the 640x400 playing field, the same area PlayOneFrame sets. The world is
  // drawn frozen, with no update.
  platform::SetDrawArea(0, 0, 640, 400);
  DrawFrozenWorld();
  DrawShakeBars();
  DrawHud();
}
