// The flames of jets and dash boosters, drawn as parts of the enemy that fires them.
#pragma once

#include "parts/enemy_part.h"

// The lift jet under a body: burns while the body climbs fast in the air and dies out after.
void BodyJetFlame(EnemyPart& part);
// The dash booster: fades in while the body dashes, puffing smoke, and fades out after.
void DashBoosterFlame(EnemyPart& part);
