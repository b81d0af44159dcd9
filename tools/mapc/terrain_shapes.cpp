/*
 * Describes each terrain collision code by a floor line and a ceiling line across its cell, and
 * names its tile, from one table indexed by code. The one-way girders 33..47 borrow the floor of
 * code minus 32 with no ceiling and take their names from a second table.
 */
#include "terrain_shapes.h"

namespace mapc {

namespace {

// Pixels down from the cell's top at its left (fl, cl) and right (fr, cr) edge; the cell is solid
// between the floor line and the ceiling line. Code 2 has fl 32, fr 0, so its ground rises to the
// right.
struct ShapeRow {
  int fl, fr;  // floor line, -1 = none
  int cl, cr;  // ceiling line, -1 = none
  const char* tile;
};

// Codes 0..31; codes 33..47 share the floors of 1..15 without a ceiling.
constexpr ShapeRow SHAPES[32] = {
    {-1, -1, -1, -1, nullptr},                 // 0 empty
    {0, 0, 32, 32, nullptr},                   // 1 full block (tile from its neighbours)
    {32, 0, 32, 32, "slope45_up"},             // 2
    {0, 32, 32, 32, "slope45_down"},           // 3
    {32, 16, 32, 32, "slope_half_up_low"},     // 4
    {16, 0, 32, 32, "slope_half_up_high"},     // 5
    {0, 16, 32, 32, "slope_half_down_high"},   // 6
    {16, 32, 32, 32, "slope_half_down_low"},   // 7
    {32, 24, 32, 32, "slope_q_up_1"},          // 8
    {24, 16, 32, 32, "slope_q_up_2"},          // 9
    {16, 8, 32, 32, "slope_q_up_3"},           // 10
    {8, 0, 32, 32, "slope_q_up_4"},            // 11
    {0, 8, 32, 32, "slope_q_down_4"},          // 12
    {8, 16, 32, 32, "slope_q_down_3"},         // 13
    {16, 24, 32, 32, "slope_q_down_2"},        // 14
    {24, 32, 32, 32, "slope_q_down_1"},        // 15
    {-1, -1, -1, -1, nullptr},                 // 16 empty
    {-1, -1, -1, -1, nullptr},                 // 17 no shape
    {0, 0, 0, 32, "ceil45_low_right"},         // 18
    {0, 0, 32, 0, "ceil45_low_left"},          // 19
    {0, 0, 0, 16, "ceil_half_a"},              // 20
    {0, 0, 16, 32, "ceil_half_b"},             // 21
    {0, 0, 32, 16, "ceil_half_c"},             // 22
    {0, 0, 16, 0, "ceil_half_d"},              // 23
    {0, 0, 0, 8, "ceil_q_r1"},                 // 24
    {0, 0, 8, 16, "ceil_q_r2"},                // 25
    {0, 0, 16, 24, "ceil_q_r3"},               // 26
    {0, 0, 24, 32, "ceil_q_r4"},               // 27
    {0, 0, 32, 24, "ceil_q_l1"},               // 28
    {0, 0, 24, 16, "ceil_q_l2"},               // 29
    {0, 0, 16, 8, "ceil_q_l3"},                // 30
    {0, 0, 8, 0, "ceil_q_l4"},                 // 31
};

constexpr const char* GIRDER_TILES[15] = {
    "girder",           "girder_45_up",       "girder_45_down",   "girder_half_up_low",
    "girder_half_up_high", "girder_half_down_high", "girder_half_down_low", "girder_q_up_1",
    "girder_q_up_2",    "girder_q_up_3",      "girder_q_up_4",    "girder_q_down_4",
    "girder_q_down_3",  "girder_q_down_2",    "girder_q_down_1",
};

}  // namespace

TileShapeLines ShapeOf(int code) {
  if (code >= 1000) code -= 1000;
  // Code 35 takes the 0-to-32 floor of code 3 and drops the ceiling, so it is solid only as a
  // line.
  if (code >= 33 && code <= 47) {
    const ShapeRow& s = SHAPES[code - 32];
    return {true, s.fl, s.fr, false, 0, 0};
  }
  // Codes 0, 16 and 17 hold -1 in the table and come back shapeless, as does anything from 32 up
  // after the mark is stripped.
  if (code < 0 || code >= 32 || SHAPES[code].fl < 0) return {false, 0, 0, false, 0, 0};
  const ShapeRow& s = SHAPES[code];
  return {true, s.fl, s.fr, true, s.cl, s.cr};
}

bool IsFloorCode(int code) {
  if (code >= 1000) code -= 1000;
  return (code >= 1 && code <= 15) || (code >= 33 && code <= 47);
}

// The mark is not stripped here, so marked codes and girders report no solid side. Floor slopes
// close their bottom and ceiling slopes their top. A side is closed where the floor line starts at
// 0 or the ceiling line reaches 32: code 3 (fl 0) closes its left, and code 18 (cr 32) closes its
// right.
bool EdgeIsSolid(int code, Edge side) {
  if (code == 1) return true;
  bool floorSlope = code >= 2 && code <= 15;
  bool ceilingSlope = code >= 18 && code <= 31;
  if (!floorSlope && !ceilingSlope) return false;
  const ShapeRow& s = SHAPES[code];
  switch (side) {
    case EDGE_TOP: return ceilingSlope;
    case EDGE_BOTTOM: return floorSlope;
    case EDGE_LEFT: return floorSlope ? s.fl == 0 : s.cl == 32;
    case EDGE_RIGHT: return floorSlope ? s.fr == 0 : s.cr == 32;
  }
  return false;
}

const char* ShapeTileName(int code) {
  if (code >= 33 && code <= 47) return GIRDER_TILES[code - 33];
  if (code >= 0 && code < 32) return SHAPES[code].tile;
  return nullptr;
}

// Open left and right outranks everything else, and an open top outranks an open bottom: open up,
// down and left gives solid_top_left.
const char* SolidTileName(bool openUp, bool openDown, bool openLeft, bool openRight) {
  if (openLeft && openRight) return openUp ? "pillar_top" : "pillar";
  if (openUp) return openLeft ? "solid_top_left" : openRight ? "solid_top_right" : "solid_top";
  if (openDown) return openLeft ? "solid_bottom_left" : openRight ? "solid_bottom_right" : "solid_bottom";
  if (openLeft) return "solid_left";
  if (openRight) return "solid_right";
  return "solid_fill";
}

}  // namespace mapc
