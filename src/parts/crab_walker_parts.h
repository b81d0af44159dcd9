// The parts of the area's crab walker: its pair of arched legs, the sensor masts on its back
// and its twin guns.
#pragma once

#include "parts/enemy_part.h"

// A leg segment of the pair (spawn frame: its role, LegRole). Shots that hit it hurt the crab;
// it stays in view while the crab turns, and breaks off when the crab dies.
void PartT6A0(EnemyPart& part);
// A sensor mast: rides on the hull and turns its dish, faster once the crab has seen the mech.
void PartT7A0(EnemyPart& part);
// A twin gun: follows the mech inside the arc in front of the crab, faster on harder
// difficulties. When its crab gives the word (Busy = 1) its barrels spin up, then it fires a
// short burst of straight rounds from alternate barrels.
void PartT8A0(EnemyPart& part);

// The twin gun's aim-tracking rate for the difficulty being played, in angle units a frame.
double TwinGunTurnRate();
