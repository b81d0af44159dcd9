// The parts of the area's big walking mech: its leg segments (three to a leg: hip, knee and
// foot) and the beam cannon on its shoulder.
#pragma once

#include "parts/enemy_part.h"

// A leg segment; its spawn frame is its role (0 hip, 1 knee with the hip as parent, 2 foot
// with the knee as parent). Shots that hit it hurt the walker. While the walker turns it
// rests in its last pose, out of reach; when the walker dies the hip swings level and the
// knee folds to the ground.
void PartT2A0(EnemyPart& part);
// The same leg on the walker's alternate paint.
void PartT17A0(EnemyPart& part);

// The beam cannon: it tracks the mech inside the arc in front of the walker, gathers a
// charge (glints at the muzzle; the barrel locks a moment before it fires), then holds its
// aim while the beam stays on, and cools. While it is busy the walker stands still. Its beam
// reads the cannon's Scratch as its strength.
void PartT3A0(EnemyPart& part);

// The phases of the cannon's cycle, Busy counting 1.. up to the cycle's length (longer on the
// two easier balance rows): charging, firing, cooling.
struct BeamCycle {
  int length;      // the whole cycle, Busy 1..length
  int fireAt;      // the beam leaves on this Busy
  int lockAt;      // the barrel stops tracking here, before the beam
  int fadeAt;      // the beam starts to fade here
  int stopAt;      // and is gone here
};
BeamCycle BeamCannonCycle();
// The beam's strength at a Busy of the cycle: 0 outside the firing window, swelling to 1 and
// fading at its end.
double BeamStrengthAt(const BeamCycle& cycle, int busy);
