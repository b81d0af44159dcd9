// The crawlers of the standard family: tiny explosive charges on treads that run at the
// mech and blow up on touching it.
#pragma once

#include "enemy/enemy.h"

// The small crawler: chases the mech's x while it is more than 80 pixels away and rolls on
// past it otherwise, faster on the higher difficulties; its blast hurts whatever is near.
void Standard5a(Enemy& enemy);
