// The fliers of the standard family: they start buried in a wall, slide out and then fly on
// their own heading. The drone circles above the mech and dodges its aim, the flying bomb
// homes in to ram it, and the bomber settles over the mech and drops one bomb.
#pragma once

#include "enemy/enemy.h"

// The drone: hovers about 160 pixels above the mech and 60 to a side, shooting down with its
// pod gun; when the mech aims at it, it darts across to the other side.
void Standard7a(Enemy& enemy);
// The flying bomb: steers into the mech and blows up on touching it or a wall.
void Standard10a(Enemy& enemy);
// The bomber: holds over the mech, and after a moment (none on HARD and INSANE) drops its
// bomb; shot down before that, it drops the bomb as it falls apart.
void Standard11a(Enemy& enemy);
