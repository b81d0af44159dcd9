// The overlay over the playing field: the status panel (hit points, stage clock, weapon slots
// with ammunition, boss gauge), the score line, the weapon label, the pause overlay, the
// stage-start fade, flashes, the alarm glow, the captions and the aiming sight. The shell's
// frame loop calls DrawHud and DrawPausedWorld; the hazard band and the shake bars belong to
// the world's passes (core/hazard_overlay.h).
#pragma once

#include <cstdint>

// The shell's hooks (also declared with the other stage hooks).
void DrawHud();
void DrawPausedWorld();

// The top line: FPS, difficulty, best score and score. The game-over screen draws it too.
void DrawScoreLine();
// The current weapon's name and level (and its ammunition) beside the cursor.
void DrawWeaponLabel();

// The pieces of the overlay that follow fixed rules, kept apart so they can be checked.
// Hit-point bar length 0..96: at least 1 while any hit point is left.
int HpBarLength(int32_t hp);
// Ammunition bar length 0..55: at least 1 while any round is left.
int AmmoBarLength(int32_t ammo, int32_t maximum);
// Frames of black before a stage fades in: 32 more on stage 30.
int StageStartDelay(int16_t stage);
// Alpha of the black cover at a stage's start: 255 while black, then down to 7, then 0.
int StageStartCover(int16_t stage, int32_t stageFrames);
// One frame of the alarm glow's pulse (or its fading once the alarm has stopped).
void UpdateAlarmGlow();
// Where the cover over the panel and the top strip heads this frame: 255 or 0.
int16_t BarCoverTarget();
// The pause-help file (0..5) of a pause menu row; -1 for no row.
int PauseHelpFile(int row);

// The pause menu's items on a stage where saving is allowed; elsewhere RESUME and RETURN.
enum PauseItem { PAUSE_RESUME = 0, PAUSE_RESTART, PAUSE_AREA_RESTART, PAUSE_SAVE, PAUSE_LOAD, PAUSE_RETURN };
int PauseItemCount();
// What the pause menu's row means on the current stage (row 1 is RETURN on short menus).
PauseItem PauseItemAt(int row);
