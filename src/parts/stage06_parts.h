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

// The bridge spans of stages 6 to 8: their pieces on the bridge's part row, a truss leg and
// the cabled pier cap.
constexpr int BRIDGE_PIECE = 31;
constexpr int BRIDGE_TRUSS = 0, BRIDGE_PIER_CAP = 1;
// A piece of a span: it follows the span while it stands and breaks off to fall on its own,
// tumbling, when the span gives way.
void PartT31S6(EnemyPart& part);
