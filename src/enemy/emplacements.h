// The gun emplacements of the standard family: a housing on a fixed base that turns toward
// the mech and carries one gun. Destroyed, it stays on its base as a burnt-out wreck.
#pragma once

#include "enemy/enemy.h"

// The bunker: a heavy cannon housing on the ground (on stage 6 it keeps the side it was
// placed facing).
void Standard6a(Enemy& enemy);
// The pod: a small dome with a twin gun, set on ledges above the route.
void Standard16a(Enemy& enemy);
