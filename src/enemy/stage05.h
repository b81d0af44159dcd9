// The enemies and machinery of stage 5, the press works.
#pragma once

#include "enemy/enemy.h"

void Stage05Type25(Enemy& enemy);  // the two-way turret on its armoured block
void Stage05Type26(Enemy& enemy);  // a mine launcher in the floor of the climbing hall
void Stage05Type27(Enemy& enemy);  // a ceiling press of the low corridor
void Stage05Type24(Enemy& enemy);  // the foundry lift up the climbing hall
void Stage05Type28(Enemy& enemy);  // a duct that sends crawlers and gunners while the mech is near
void Stage05Type29(Enemy& enemy);  // a spawner in a wall of the last hall; holds its gate
void Stage05Type30(Enemy& enemy);  // a chunk knocked loose by a press
