// The river crossing of stage 6: the battle in the sky and the barrage on the far bank
// (scenery), and the bridge spans that stages 7 and 8 use too.
#pragma once

#include "enemy/enemy.h"

void Stage06Type24(Enemy& enemy);  // a bridge span that can be shot away (stages 6 to 8)
void Stage06Type25(Enemy& enemy);  // the director: a battleship in the sky, allied craft in waves
void Stage06Type26(Enemy& enemy);  // the battleship
void Stage06Type27(Enemy& enemy);  // an allied craft
void Stage06Type28(Enemy& enemy);  // a tracer from the battleship's turrets
void Stage06Type29(Enemy& enemy);  // a burst (types 29, 30 and 31: large, medium, small)
void Stage06Type32(Enemy& enemy);  // a shell's impact on the far bank
void Stage06Type33(Enemy& enemy);  // the barrage on the far bank: salvos of impacts
