// The parts of the flying gunship of stages 4 and 8.
#pragma once

#include "parts/enemy_part.h"

void PartT24S4(EnemyPart& part);  // an engine pod under a wing
void PartT25S4(EnemyPart& part);  // the glowing core
void PartT26S4(EnemyPart& part);  // a missile hatch, open while a salvo is ordered
void PartT27S4(EnemyPart& part);  // a cannon under the hull
