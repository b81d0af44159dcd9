// The terrain and interior wall sheets of the later areas, with the base's tile grammar:
// the same indices, shapes and signals as content/tiles/*_layout.txt give the base's.
#pragma once

#include <cairo.h>

#include "gfx/area_look.h"

namespace gfx {

void AreaTerrainTile(cairo_t* cr, int index, const AreaLook& look);
void AreaWallTile(cairo_t* cr, int index, const AreaLook& look);
// The base's own terrain tile (terrain.cpp).
void TerrainTile(cairo_t* cr, int index);
// The pieces an area draws its own way instead of recolouring the base's; false when the
// area has none at that index (area_dressing.cpp).
bool AreaDressingTile(cairo_t* cr, int index, const AreaLook& look);

}  // namespace gfx
