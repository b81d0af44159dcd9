// The eight firearms at their three levels, shared by the mech's arms, the item icons and
// the HUD icons, so a weapon looks the same everywhere.
#pragma once

#include <cairo.h>

#include "gfx/paint.h"

namespace gfx {

constexpr int WEAPON_COUNT = 8;
constexpr int LEVEL_COUNT = 3;

// How far the muzzle lies from the shoulder pivot, by weapon code (weapon + 8 x level);
// the game fires from there, so the drawn muzzle must sit on it.
int BarrelLength(int code);

// Draws weapon w at level (0..2) pointing left, with its muzzle at (muzzleX, barrelY) in
// the current coordinates (one unit = one pixel at scale 1).
void DrawGun(cairo_t* cr, int weapon, int level, double muzzleX, double barrelY);
// Horizontal extent of the drawn gun behind its muzzle (for centring icons).
double GunLength(int weapon, int level);

}  // namespace gfx

namespace gfx {

// Where the hand holds the gun, from the muzzle (x back along the gun, y down).
Point GripOffset(int weapon, int level);

}  // namespace gfx
