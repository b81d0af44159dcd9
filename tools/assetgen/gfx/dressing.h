// Dressing tiles of the terrain sheet and the interior wall sheet beyond the ground, the
// walkways and the first decorations (their indices: content/tiles/*_layout.txt).
#pragma once

#include <cairo.h>

namespace gfx {

// Draws terrain tile index when it is a dressing piece; false for any other index.
bool DressingTile(cairo_t* cr, int index);
// Draws interior wall tile index (every wall panel of haikei.bmp); free indices stay empty.
void WallTile(cairo_t* cr, int index);

}  // namespace gfx
