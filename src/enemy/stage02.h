// The enemies of stage 2 of its own.
#pragma once

#include "enemy/enemy.h"

// The blast door that hangs from the passage roof and shuts the passage until it is shot apart.
void Stage02Type27(Enemy& enemy);
