// The invisible helpers of the standard family, the same in every area: the placer of a
// pick-up and the control of stage 3's trapped message.
#pragma once

#include "enemy/enemy.h"

void PickupPlacer(Enemy& enemy);
void TrappedTrigger(Enemy& enemy);
