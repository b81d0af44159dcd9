// The extraction of stage 12: the carrier, its lift and the dropship at the pad.
#pragma once

#include "enemy/enemy.h"

void Stage12Type24(Enemy& enemy);  // the carrier (scenery): comes in low and lowers the lift
void Stage12Type25(Enemy& enemy);  // the dropship waiting at the pad; away once the stage is won
void Stage12Type26(Enemy& enemy);  // the lift the carrier lowers onto the pad
