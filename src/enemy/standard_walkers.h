// The walking soldiers of the standard family: a body on one-sprite feet with a jet for its
// jumps and a weapon part it waits for. They walk toward the mech (the foot soldier up close,
// the gunner at range), search where they last saw it, and patrol once the trail is cold.
#pragma once

#include "enemy/enemy.h"

// The foot soldier: closes to about 72 pixels and fires its carbine when the mech stands level.
void Standard0a(Enemy& enemy);
// The gunner: keeps about 220 pixels away and aims its rifle.
void Standard1a(Enemy& enemy);
