// The scroll gate of every area: a shutter one cell wide and three cells high that closes a
// stretch of the stage until its required enemies are down, then opens, and shuts again
// behind the mech.
#pragma once

#include "enemy/enemy.h"

void Gate(Enemy& enemy);
