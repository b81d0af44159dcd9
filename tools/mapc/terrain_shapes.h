// The collision shapes of the terrain codes as the game's movers see them, and the tiles
// the compiler draws for them.
#pragma once

namespace mapc {

enum Edge { EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT };

struct TileShapeLines {
  bool hasFloor;   // fl, fr: floor line at the cell's left and right edge, down from its top
  int fl, fr;
  bool hasCeiling; // cl, cr: ceiling line, solid above it
  int cl, cr;
};

// Shape of a code with the mark (1000 and up) stripped. Codes that are multiples of 16 and
// code 17 have no shape.
TileShapeLines ShapeOf(int code);
// A floor the mech can stand on (solid, slopes, one-way walkways).
bool IsFloorCode(int code);
// Whether the cell's side is solid all along, so that a neighbouring block is hidden there.
bool EdgeIsSolid(int code, Edge side);
// The chikei tile name drawn for a slope, girder or ceiling code; nullptr for none.
const char* ShapeTileName(int code);
// The name of a solid block's tile from which of its sides are open.
const char* SolidTileName(bool openUp, bool openDown, bool openLeft, bool openRight);

}  // namespace mapc
