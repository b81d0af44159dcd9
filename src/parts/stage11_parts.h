// The parts of the walking machine of stage 11.
#pragma once

#include "parts/enemy_part.h"

void PartT24S11(EnemyPart& part);  // a leg
void PartT25S11(EnemyPart& part);  // the cannon
void PartT26S11(EnemyPart& part);  // the pile arm, its attack up close
void PartT27S11(EnemyPart& part);  // the shoulder plate, its timed volley
void PartT29S11(EnemyPart& part);  // the head
