// The elevator fight of stage 4 and the gunship's twin of stage 8.
#pragma once

#include "enemy/enemy.h"

void Stage04Type24(Enemy& enemy);  // the elevator
void Stage04Type25(Enemy& enemy);  // the flying gunship
void Stage04Type26(Enemy& enemy);  // the roof hatch soldiers drop from
void Stage04Type27(Enemy& enemy);  // a drone that rides the elevator (stages 4 and 10)
void Stage04Type28(Enemy& enemy);  // a flying bomb that rides the elevator (stages 4 and 10)
void Stage04Type29(Enemy& enemy);  // a dropped soldier: lost when the elevator falls
void Stage08Type25(Enemy& enemy);  // the gunship's twin over the cliffs of stage 8
