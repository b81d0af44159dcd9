// The blade: a close-range sweep held in slot 96 of the shot pool.
#pragma once

// Draws the blade at the blade origin, facing the way the mech faces.
void DrawBlade();
