// The parts of stage 12's craft.
#pragma once

#include "parts/enemy_part.h"

void PartT24S12(EnemyPart& part);  // a landing leg
