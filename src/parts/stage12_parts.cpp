#include "parts/stage12_parts.h"

#include "parts/craft_parts.h"

// A landing leg of the carrier or the dropship.
void PartT24S12(EnemyPart& part) { LandingLeg(part); }
