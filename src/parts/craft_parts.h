// The parts of the pad craft and the tracked carriers: landing legs and road wheels. Stage 1
// keeps both under one part type (the legs' pictures first, then the wheel's).
#pragma once

#include "parts/enemy_part.h"

// A landing leg: shows how far its craft has put its legs out (the craft's Work[3]).
void LandingLeg(EnemyPart& part);
// A road wheel under a tracked carrier, turning with the ground it covers; its eight
// pictures start at firstFrame.
void RoadWheel(EnemyPart& part, int firstFrame);

void PartT24S1(EnemyPart& part);  // a landing leg, or a wheel when spawned on the wheel's pictures
void PartT24S2(EnemyPart& part);  // a road wheel
