/*
 * Loads the overlay's pictures into the global hudGraphics and reads the pause-help and trapped
 * texts into hudTexts. FreeHudGraphics releases every picture and sets its handle to 0, but leaves
 * the texts as they are. Load must come before any drawing that uses these handles.
 */
#include "presentation/hud_graphics.h"

#include <cstdio>

#include "platform/platform.h"

HudGraphics hudGraphics;
HudTexts hudTexts;

namespace {

void FreeAll(int* handles, int count) {
  for (int i = 0; i < count; ++i) {
    platform::FreeImage(handles[i]);
    handles[i] = 0;
  }
}

}  // namespace

void LoadHudGraphics() {
  HudGraphics& g = hudGraphics;
  g.panel = platform::LoadImage("data/waku.bmp");
  g.panelGloss = platform::LoadImage("data/waku1_.png");
  g.weaponCursor = platform::LoadImage("data/waku_cursor.bmp");
  // The icon sheet is cut into 24 frames, 2 across and 12 down, each 61×36.
  platform::LoadImageFrames("data/jiki/jiki_weapon/item_weapons_status.bmp", HUD_WEAPON_ICONS, 2, 12, 61, 36,
                            g.weaponIcons);
  g.bossGauge = platform::LoadImage("data/bossgeji.png");
  g.bossGaugeFrame = platform::LoadImage("data/bossgeji_frame.bmp");
  g.messageWindow = platform::LoadImage("data/demo/window03.bmp");
  platform::LoadImageFrames("data/cursor.png", CURSOR_FRAMES, 2, 2, 64, 64, g.cursor);
  g.sight = platform::LoadImage("data/jiki/site.png");

  for (int f = 0; f < PAUSE_HELP_FILES; ++f) {
    char path[40];
    // The files are numbered from 1: f 0 reads PauseMenu1.txt.
    std::snprintf(path, sizeof path, "data/demo/PauseMenu%d.txt", f + 1);
    hudTexts.pauseHelpLines[f] = ReadTextLines(path, hudTexts.pauseHelp[f], PAUSE_HELP_LINES);
  }
  hudTexts.trappedLineCount = ReadTextLines("data/demo/trapped.txt", hudTexts.trappedLines, TRAPPED_LINES_MAX);
  // The trapped message's typing stops once it reaches this byte count.
  hudTexts.trappedLength = hudTexts.trappedLineCount * TEXT_LINE_BYTES;
}

void FreeHudGraphics() {
  HudGraphics& g = hudGraphics;
  // The single handles are gathered here so FreeAll can free each one and set it to 0, treating it
  // as a list of one.
  int* singles[] = {&g.panel, &g.panelGloss, &g.weaponCursor, &g.bossGauge, &g.bossGaugeFrame, &g.messageWindow,
                    &g.sight};
  for (int* handle : singles) FreeAll(handle, 1);
  FreeAll(g.weaponIcons, HUD_WEAPON_ICONS);
  FreeAll(g.cursor, CURSOR_FRAMES);
}
