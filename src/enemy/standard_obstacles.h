// The obstacles of the standard family, the same in every area: the breakable wall that
// shots, blasts and heavy walkers knock down, and the ground mine that goes off under the
// mech or under anything else that walks onto it.
#pragma once

#include "enemy/enemy.h"

// A 1 x 1 (parameter 0, 2) or 2 x 2 (1, 3) block of solid cells that collapses when shot
// apart, when its cells are opened by something else, or when the ground under it goes.
void BreakableWall(Enemy& enemy);
// A mine on the ground (parameter 1 or 2 shifts it 11 pixels left or right); walkers jump
// over it, and whatever touches it sets it off.
void Mine(Enemy& enemy);
