// The parts of the spider of stage 9.
#pragma once

#include "parts/enemy_part.h"

void PartT24S9(EnemyPart& part);  // a leg segment reaching for a shaft wall
void PartT25S9(EnemyPart& part);  // the head, which spits fire
void PartT26S9(EnemyPart& part);  // a cannon firing cluster shells
