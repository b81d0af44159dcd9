// The stage's picture layers, back to front: the two parallax backdrops (mapb far, mapb2
// near), the drifting smoke picture, the haikei wall layer and the chikei terrain layer in
// two passes around the actors.
#pragma once

void DrawMapbLayer();
void DrawMapb2Layer();
void DrawSmokeLayer();
// The haikei layer followed by the chikei tiles that stand behind the actors.
void DrawHaikeiAndChikeiBack();
// The chikei tiles in front of the actors, and the gates.
void DrawChikeiFront();

// The offsets the backdrop layers are drawn at (scroll / divisor, or the accumulators on
// stages whose layers wrap around the map).
double BackdropOffsetX(bool near);
double BackdropOffsetY(bool near);
