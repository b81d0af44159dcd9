// The lift line of stage 10: the lifts the crane line sends across the chasm, the crane line
// itself and the elevator at the foot of the tower.
#pragma once

#include "enemy/enemy.h"

void Stage10Type24(Enemy& enemy);  // a lift crossing the chasm
void Stage10Type25(Enemy& enemy);  // the elevator up the tower
void Stage10Type26(Enemy& enemy);  // the crane line that sends the lifts
