// The walking soldiers of the standard family: a body on one-sprite feet (most with a jet for
// their jumps) and a weapon part it waits for. They walk toward the mech (the foot soldier up close,
// the gunner at range), search where they last saw it, and patrol once the trail is cold.
#pragma once

#include "enemy/enemy.h"

// The foot soldier: closes to about 72 pixels and fires its carbine when the mech stands level.
void Standard0a(Enemy& enemy);
// The gunner: keeps about 220 pixels away and aims its rifle.
void Standard1a(Enemy& enemy);
// The heavy gunner: keeps about 270 pixels away, spins up its rotary gun and sprays a burst;
// it does not jump while the gun is busy.
void Standard3a(Enemy& enemy);
// The grenadier: closes in and lobs grenades from the mortar on its back, standing still
// while it fires (the same in areas 0 to 2).
void Standard8(Enemy& enemy);
