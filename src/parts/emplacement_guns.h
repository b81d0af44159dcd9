// The guns of the area's emplacements: the bunker's cannon and the pod's twin gun. Both
// track the mech on the side their housing faces, show a sweeping sight while they lay the
// shot, and only then fire.
#pragma once

#include "parts/enemy_part.h"

// The bunker's cannon: slow to turn; one explosive shell per shot.
void PartT10A0(EnemyPart& part);
// The pod's twin gun: a pair of rounds from alternate barrels; it tracks faster on the higher
// difficulties.
void PartT20A0(EnemyPart& part);
