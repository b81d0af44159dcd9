// The enemies of stage 2 of its own.
#pragma once

#include "enemy/enemy.h"

// The tracked carrier parked at the girder pits: the mech climbs onto its deck and it carries
// the mech across the pits, its tread bridging each gap.
void Stage02Type26(Enemy& enemy);
// The blast door that hangs from the passage roof and shuts the passage until it is shot apart.
void Stage02Type27(Enemy& enemy);
