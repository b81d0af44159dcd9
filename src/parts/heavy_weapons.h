// The weapons of the area's heavier infantry: the heavy gunner's rotary gun and the
// grenadier's mortar.
#pragma once

#include "parts/enemy_part.h"

// The rotary gun: tracks the mech on the side the body faces; to fire it spins its barrels
// up (the sight sweeps, the barrels blur), sprays a burst of heavy rounds and spins down.
void PartT5A0(EnemyPart& part);
// The mortar on the grenadier's back (drawn with the body): with the mech in front it puffs
// smoke, then lobs a grenade that comes down on the mech and bursts.
void PartT13A0(EnemyPart& part);
