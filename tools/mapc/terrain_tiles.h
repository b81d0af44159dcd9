// Which chikei tile the compiler draws for a terrain code, and which sides of a cell are
// solid enough to hide a neighbouring block's edge. The shapes themselves are the game's
// (core/collision.h): the compiler draws and checks what the game's movers collide with.
#pragma once

namespace mapc {

enum Edge { EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT };

// A cell the mech can stand on: any code with a shape, as the game's mover sees it.
bool IsFloorCode(int code);
// Whether the cell's side is solid all along, so that a neighbouring block is hidden there.
// One-way girders and marked cells hide nothing.
bool EdgeIsSolid(int code, Edge side);
// The chikei tile name drawn for a slope, girder or ceiling code; nullptr for none.
const char* ShapeTileName(int code);
// The name of a solid block's tile from which of its sides are open.
const char* SolidTileName(bool openUp, bool openDown, bool openLeft, bool openRight);

}  // namespace mapc
