// The frame loop of one stage (play, pause menu, clear countdown) and what follows it.
#pragma once

#include <cstdint>

// Where the pointer was in the last played frame: leaving the pause puts it back, and the
// aiming sight stays there while the game is paused.
extern int32_t resumeMouseX;
extern int32_t resumeMouseY;

void RunFrameLoop();
void HandleStageExit(int16_t stageAtStart);

// The pause menu's items on a stage where saving is allowed; elsewhere RESUME and RETURN.
enum PauseItem { PAUSE_RESUME = 0, PAUSE_RESTART, PAUSE_AREA_RESTART, PAUSE_SAVE, PAUSE_LOAD, PAUSE_RETURN };
int PauseItemCount();
// What the pause menu's row means on the current stage (row 1 is RETURN on short menus).
PauseItem PauseItemAt(int row);
