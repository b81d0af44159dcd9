// The status panel under the playing field and the score line above it.
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "platform/platform.h"
#include "player/weapon_table.h"
#include "presentation/hud.h"
#include "presentation/hud_parts.h"

namespace {

// Slot k's icon starts at x 117 + 65k.
constexpr int SLOT_STEP = 65;
const uint32_t PANEL_COLOUR = platform::Rgb(47, 47, 71);

// Bars run from red when low to green when full.
uint32_t BarColour(int shade) { return platform::Rgb(255 - shade, 159 + shade, 155); }

void DrawBars() {
  // The loop starts at 1 because the handgun has no ammunition bar.
  for (int j = 1; j < WEAPON_COUNT; ++j) {
    int ammo = game.weapons.ammo[j];
    int length = AmmoBarLength(ammo, MAX_AMMO[j]);
    if (length <= 0) continue;
    // Ammunition is scaled to 0..96 to match the hit-point colours: half full gives 48.
    int shade = ammo * 96 / MAX_AMMO[j];
    platform::DrawBox(120 + SLOT_STEP * j, 448, 121 + SLOT_STEP * j + length, 456, BarColour(shade), true);
  }
  // The hit-point bar's colour follows its own length, 0..96.
  int hpLength = HpBarLength(game.hp);
  platform::DrawBox(11, 432, 11 + hpLength, 440, BarColour(hpLength), true);
}

void DrawWeaponSlots(const int* icons) {
  for (int k = 0; k < WEAPON_COUNT; ++k) {
    int ammo = game.weapons.ammo[k];
    // Negative ammunition means the slot is empty: no icon and no count.
    if (ammo < 0) continue;
    int level = game.weapons.level[k];
    if (level >= 0 && level < WEAPON_LEVELS) {
      // The icon index is level × WEAPON_COUNT + weapon.
      platform::DrawImage(117 + SLOT_STEP * k, 408, icons[level * WEAPON_COUNT + k], true);
    }
    // The handgun never runs dry: it shows no count.
    if (k >= 1) DrawMiniNumber(127 + SLOT_STEP * k, 462, ammo, 3);
  }
}

void DrawStageClock() {
  int t = game.stageTimer;
  // The timer counts frames at 60 a second: 3725 shows 1 minute 2 seconds.
  int seconds = (t / 60) % 60;
  DrawMiniNumber(64, 458, t / 3600, 1);
  DrawMiniNumber(78, 458, seconds, 2);
  // Draws an extra 0 at x 86 when the seconds are below 10.
  if (seconds < 10) DrawMiniNumber(86, 458, 0, 0);
}

void DrawWeaponCursor(int picture) {
  int current = game.weapons.current;
  // The cursor's alpha pulses between 0 and 64 over 32 frames.
  int alpha = int(std::fabs(SinA(32 * (game.stageFrames % 32))) * 64);
  platform::SetBlend(platform::BLEND_ALPHA, alpha);
  platform::DrawImage(116 + SLOT_STEP * current, 406, picture, true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawTimeUpPulse() {
  if (game.timeUpPulse <= 0) return;
  // The red pulse over the panel reaches alpha 192 at most.
  int alpha = int(std::fabs(SinA(16 * game.timeUpPulse % ANGLE_STEPS)) * 192);
  platform::SetBlend(platform::BLEND_ALPHA, alpha);
  platform::DrawBox(0, 400, 640, 480, platform::Rgb(255, 0, 0), true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

}  // namespace

// Drawing order matters: the bars show through the frame's windows, and the glass goes over
// everything.
void DrawHudPanel(const PanelPictures& pictures) {
  platform::DrawBox(0, 400, 640, 480, PANEL_COLOUR, true);
  DrawBars();
  platform::DrawImage(0, 400, pictures.frame, true);
  DrawWeaponSlots(pictures.weaponIcons);
  DrawStageClock();
  DrawWeaponCursor(pictures.cursor);
  platform::DrawImage(0, 400, pictures.glass, true);
  DrawTimeUpPulse();
}

void DrawScoreLine() {
  DrawSmallText(540, 5, "FPS+", 1);
  DrawSmallNumber(540, 5, frame.fps + 1, 6, 1);
  // A difficulty outside 0..3 uses label 4 and difficulty 1's score table. Index 4 is the fifth
  // score entry.
  int d = game.Difficulty >= 0 && game.Difficulty <= 3 ? game.Difficulty : 4;
  DrawSmallText(552, 18, game.difficultyLabels[d], 1);
  int32_t best = game.highScores[d < 4 ? d : 1][4];
  DrawSmallText(240, 5, "HI-SCORE+", 1);
  // The current score is shown instead of the best once it is higher.
  DrawSmallNumber(240, 5, best > game.score ? best : game.score, 17, 1);
  DrawSmallText(5, 5, "SCORE+", 1);
  DrawSmallNumber(5, 5, game.score, 14, 1);
}
