// The parts of the battle in the sky of stage 6.
#pragma once

#include "parts/enemy_part.h"

// The battleship's part pictures on their row: its engines and its signal lights.
constexpr int SHIP_JET_FIRST = 7;
constexpr int SHIP_LIGHT_FIRST = 11;

// A piece of the battleship: an engine (flickering) or a signal light (blinking), by the
// first picture it was given.
void PartT24S6(EnemyPart& part);
// The tail flame of an allied craft.
void PartT25S6(EnemyPart& part);
