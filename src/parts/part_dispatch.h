// Which behaviour runs a part: types 0..21 by the area whose pictures are loaded, 22 and 23
// the same everywhere, 24..34 by the stage.
#pragma once

#include "parts/enemy_part.h"

using PartBehaviour = void (*)(EnemyPart& part);

constexpr int PART_TYPE_COUNT = 35;
constexpr int PART_STANDARD_TYPES = 22;

PartBehaviour PartBehaviourOf(const EnemyPart& part);
