// The parts of the area's small fliers and crawlers: the drone's pod gun, the crawler's
// treads, the flying bomb's exhaust plume and the trip circle that makes a bomb or a mine go
// off when the mech touches it.
#pragma once

#include "parts/enemy_part.h"

// The drone's pod gun: swings under the drone toward the mech, and when it decides to fire
// it stops turning and blinks for a moment before its round leaves, so the player can step
// out of the line it shows.
void PartT11A0(EnemyPart& part);
// The crawler's treads: a one-sprite foot that keeps the gait (the treads are drawn in the
// body picture) and rattles the body as it rolls.
void PartT12A0(EnemyPart& part);
// The flying bomb's exhaust plume: burns behind the bomb along its heading.
void PartT15A0(EnemyPart& part);
// A trip circle of the spawn frame's radius (20 when none is given) around the owner: it
// adds to the owner's contact shape, so a body that shots alone can hit still goes off on
// the mech. Drawn as nothing.
void PartT21A0(EnemyPart& part);
