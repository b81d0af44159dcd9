// The parts of stage 5's own enemies.
#pragma once

#include "parts/enemy_part.h"

// A barrel of the two-way turret: the spawn frame says its side (0 left, 1 right). It sweeps
// toward the mech while the mech is on its side and fires short bursts along its aim.
void PartT24S5(EnemyPart& part);
