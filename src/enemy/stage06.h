// The battle in the sky over the river crossing of stage 6 (scenery).
#pragma once

#include "enemy/enemy.h"

void Stage06Type25(Enemy& enemy);  // the director: a battleship in the sky, allied craft in waves
void Stage06Type26(Enemy& enemy);  // the battleship
void Stage06Type27(Enemy& enemy);  // an allied craft
void Stage06Type28(Enemy& enemy);  // a tracer from the battleship's turrets
void Stage06Type29(Enemy& enemy);  // a burst (types 29, 30 and 31: large, medium, small)
