// The landing zone of stage 1: the carrier that set the mech down, the dropship that brings
// the enemy's tracked carrier, the carrier itself, and the landing platform it comes down on.
#pragma once

#include "enemy/enemy.h"

void Stage01Type24(Enemy& enemy);  // the carrier over the pad: it roars off once the mech is down
void Stage01Type25(Enemy& enemy);  // the dropship: lowers the landing platform with the tracked carrier
void Stage01Type26(Enemy& enemy);  // the tracked carrier: rolls off the platform and unloads soldiers
void Stage01Type27(Enemy& enemy);  // the landing platform: comes down into the pit and bridges it
