// The walking machine, the boss of stage 11.
#pragma once

#include "enemy/enemy.h"

void Stage11Type24(Enemy& enemy);
