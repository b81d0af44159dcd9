// The pieces DrawHud puts together.
#pragma once

// The aiming sight at the pointer, in mouse mode.
void DrawAimSight();
// The status panel: bars, frame, weapon icons and counts, the clock, the cursor, the time-up
// pulse.
void DrawHudPanel();
// The pause menu over the frozen world, with the help of the selected item.
void DrawPauseOverlay();
