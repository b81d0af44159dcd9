// The actions every enemy behaviour is built from: damage and score, noticing and losing
// the mech, and (in the files beside this one) set-up, facing, walking, falling, fire rate
// and the boss gauge. All of them act on one enemy during its own update.
#pragma once

#include "enemy/enemy.h"

// Damage from the mech: an invulnerable enemy (negative hit points) and a zero or negative
// amount change nothing. A survivor flashes; the rest is destroyed and scores.
void DamageEnemy(Enemy& enemy, int amount);

// The enemy has seen, touched or been hit by the mech.
void Notice(Enemy& enemy);
// After long enough without a sighting it stops searching and faces where the mech was.
void GiveUp(Enemy& enemy);
