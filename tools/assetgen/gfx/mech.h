// The player's mech assembled from its parts, for the title and ending pictures.
#pragma once

#include <cairo.h>

namespace gfx {

// Draws the mech standing with its feet at (x, y), scale times its in-game size.
// nearLeg and farLeg are leg frames of the walking sheet; gunCode is weapon + 8 x level;
// aim turns the gun arm (radians, positive = downward).
void DrawMechFigure(cairo_t* cr, double x, double y, double scale, bool facingRight, int nearLeg,
                    int farLeg, int gunCode, double aim);

}  // namespace gfx
