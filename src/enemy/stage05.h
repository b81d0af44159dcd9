// The enemies and machinery of stage 5, the press works.
#pragma once

#include "enemy/enemy.h"

void Stage05Type25(Enemy& enemy);  // the two-way turret on its armoured block
void Stage05Type26(Enemy& enemy);  // a mine launcher in the floor of the climbing hall
void Stage05Type27(Enemy& enemy);  // a ceiling press of the low corridor
void Stage05Type29(Enemy& enemy);  // a spawner in a wall of the last hall; holds its gate
void Stage05Type30(Enemy& enemy);  // a chunk knocked loose by a press
