// The ground of the later areas in their versions of the four materials: the shapes, the
// lit walking surface, the one-pixel outline and the light from the upper left are the
// base's (ground.h), so a player never doubts which cells can be stood on.
#pragma once

#include <cairo.h>

#include "gfx/area_look.h"
#include "gfx/ground.h"

namespace gfx {

// One tile of a material's set in the area's look; offsets as GroundTile's.
void AreaGroundTile(cairo_t* cr, Area area, GroundMaterial material, int offset);
// The enclosed body of a material with a variant of its wear (0, 1 = a seam across).
void AreaGroundBody(cairo_t* cr, Area area, GroundMaterial material, int variant);
// The walking surface along a level top, for blocks built on the ground.
void AreaGroundTop(cairo_t* cr, Area area, GroundMaterial material);

}  // namespace gfx
