// One frame of a part, run by its owner right after the owner's own update, and its drawing
// in the owner's passes.
#pragma once

#include "enemy/enemy.h"
#include "parts/enemy_part.h"

void UpdatePart(EnemyPart& part);
void DrawPart(const Enemy& drawingEnemy, EnemyPart& part);
// Every flying shot of the mech against one part.
void ShotsAgainstPart(EnemyPart& part);
