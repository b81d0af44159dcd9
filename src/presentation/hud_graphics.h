// The pictures and texts the overlay draws: the status panel, the weapon icons, the boss
// gauge, the message window, the cursor and sight, and the pause-help and trapped texts.
#pragma once

#include "presentation/scene_text.h"

constexpr int HUD_WEAPON_ICONS = 24;  // level x 8 + weapon
constexpr int CURSOR_FRAMES = 4;
constexpr int PAUSE_HELP_FILES = 6;
constexpr int PAUSE_HELP_LINES = 4;
constexpr int TRAPPED_LINES_MAX = 3;

struct HudGraphics {
  int panel = 0;         // waku.bmp
  int panelGloss = 0;    // waku1_.png
  int weaponCursor = 0;  // waku_cursor.bmp
  int weaponIcons[HUD_WEAPON_ICONS] = {};
  int bossGauge = 0;
  int bossGaugeFrame = 0;
  int messageWindow = 0;  // window03.bmp
  int cursor[CURSOR_FRAMES] = {};
  int sight = 0;
};

struct HudTexts {
  char pauseHelp[PAUSE_HELP_FILES][PAUSE_HELP_LINES][TEXT_LINE_BYTES] = {};
  int pauseHelpLines[PAUSE_HELP_FILES] = {};
  char trappedLines[TRAPPED_LINES_MAX][TEXT_LINE_BYTES] = {};
  int trappedLineCount = 0;
  int32_t trappedLength = 0;  // lines x 64
};

extern HudGraphics hudGraphics;
extern HudTexts hudTexts;

void LoadHudGraphics();
void FreeHudGraphics();
