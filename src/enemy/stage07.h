// The machine that guards the bridge, the finale of stage 7.
#pragma once

#include "enemy/enemy.h"

// The body raises this Work flag while it braces for its beam: the armour plate over its core
// swings up so the gun can fire, and the core is open to the mech's shots.
constexpr int STAGE07_BRACE_FLAG = 0;

// Its parts, listed in this order (list A behind the hull, list B in front).
constexpr int STAGE07_LEG_PIECES = 6;  // list A 0..5: front leg, then back leg, hip to foot
enum Stage07ListB : int {
  STAGE07_GUN_CELL = 0,  // the beam gun's power cell on the front socket
  STAGE07_CORE = 1,      // the furnace core under the armour plate
  STAGE07_PLATE = 2,     // the armour plate that swings up
  STAGE07_GUN = 3,       // the beam gun
  STAGE07_RACK_CELL = 4, // the rack's power cell on the back socket
  STAGE07_RACK = 5,      // the missile rack
  STAGE07_HULL = 6,      // the hull's armour: stops shots, never breaks
};

void Stage07Type25(Enemy& enemy);
