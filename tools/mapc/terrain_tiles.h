// Which chikei tile the compiler draws for a terrain code, and which sides of a cell are
// solid enough to hide a neighbouring block's edge. The shapes themselves are the game's
// (core/collision.h): the compiler draws and checks what the game's movers collide with.
#pragma once

#include <string>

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

// The ground materials a stage chooses with its `ground` line. The first is the default:
// the riveted steel of the base halls, whose tiles carry no prefix.
constexpr const char* GROUND_STYLES[] = {"steel", "concrete", "rock", "iron"};
bool IsGroundStyle(const std::string& style);
// The tile a stage of that ground draws for a base tile name: solid blocks, slopes and
// ceiling slopes take the style's own tiles ("rock_solid_top"); the one-way walkways and
// everything else look the same on every ground, so a walkway never changes its look.
std::string GroundTileName(const std::string& style, const std::string& baseName);

}  // namespace mapc
