// The stage's picture layers, back to front: the two parallax backdrops (far and near), the
// drifting smoke picture, the back wall layer and the terrain layer in two passes around the
// actors.
#pragma once

void DrawFarBackdrop();
void DrawNearBackdrop();
void DrawSmokeLayer();
// The back wall layer followed by the terrain tiles that stand behind the actors.
void DrawBackWallsAndTerrainBehind();
// The terrain tiles in front of the actors, and the gates.
void DrawTerrainInFront();

// The offsets the backdrop layers are drawn at (scroll / divisor, or the accumulators on
// stages whose layers wrap around the map).
double BackdropOffsetX(bool near);
double BackdropOffsetY(bool near);
