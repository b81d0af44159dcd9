// The pieces DrawHud puts together. They take their pictures from DrawHud, which reads
// them from the common graphics.
#pragma once

// The aiming sight at the pointer, in mouse mode.
void DrawAimSight(int sight);

struct PanelPictures {
  int frame = 0;        // waku: the bars show through its windows
  int glass = 0;        // waku1_: drawn over everything on the panel
  int cursor = 0;       // the current weapon's frame
  const int* weaponIcons = nullptr;  // level x 8 + weapon
};
// The status panel: bars, frame, weapon icons and counts, the clock, the cursor, the time-up
// pulse.
void DrawHudPanel(const PanelPictures& pictures);
// The pause menu over the frozen world, with the help of the selected item.
void DrawPauseOverlay();
