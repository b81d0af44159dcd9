// The enemies of stage 3 of its own: the two spawners in the walls of the locked hall.
#pragma once

#include "enemy/enemy.h"

void Stage03Type24(Enemy& enemy);
void Stage03Type25(Enemy& enemy);
