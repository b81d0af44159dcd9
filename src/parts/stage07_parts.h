// The parts of the machine that guards the bridge of stage 7.
#pragma once

#include "parts/enemy_part.h"

// Where our picture of the machine has room for its parts (offsets from the hull's centre,
// for the machine facing left).
constexpr int STAGE07_HIP_Y = 56;         // the hips inside the base, over its joints
constexpr int STAGE07_FOOT_DEPTH = 160;   // hull centre to the soles of a standing leg
constexpr int STAGE07_FOOT_SOLE = 22;     // a foot's centre to its sole
constexpr int STAGE07_CORE_X = -64, STAGE07_CORE_Y = 44;  // the core on the ram plate
// The armour plate swings up to this angle while the machine braces; past the opening angle
// the core is bare.
constexpr int STAGE07_PLATE_OPEN = 64;
constexpr int STAGE07_PLATE_OPENING = 40;

void PartT24S7(EnemyPart& part);  // a leg piece: hip, knee or foot by its spawn frame
void PartT25S7(EnemyPart& part);  // the core: the one place that hurts the machine
void PartT26S7(EnemyPart& part);  // the armour plate over the core
void PartT27S7(EnemyPart& part);  // a power cell: the gun's or the rack's, which die with it
void PartT28S7(EnemyPart& part);  // the hull's armour
void PartT29S7(EnemyPart& part);  // the beam gun
void PartT30S7(EnemyPart& part);  // the missile rack
