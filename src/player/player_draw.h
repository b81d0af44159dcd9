// Drawing the mech, and the pose values its drawing decides.
#pragma once

// The mech at its position of the previous frame (the world draws before it moves).
void DrawPlayer();
// Whether the barrel is clear of walls, and where the laser sight ends.
void MuzzleTest();
// The lean of head and torso, after turning.
void TiltUpdate();
