// The band of death some stages move across the view, and the black bars that the screen
// shake uncovers at the edges.
#pragma once

void DrawHazardOverlay();
void DrawShakeBars();
