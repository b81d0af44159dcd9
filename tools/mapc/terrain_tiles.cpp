/*
 * Answers tile and edge questions about terrain codes from the game's own collision lines.
 * TileShape supplies a code's floor and ceiling lines, and the floor test and the edge test are
 * derived from them. A table indexed by code names each shape's tile, and GroundTileName swaps in
 * a stage's ground material.
 */
#include "terrain_tiles.h"

#include "core/collision.h"
#include "stage/stage_map.h"

namespace mapc {

namespace {

// Indexed directly by code. The nullptr at 0, 1, 16, 17 and 32 leaves those cells to the
// solid-block tiles or to no tile at all.
constexpr int SHAPE_TILE_CODES = 48;

// Tiles of codes 0..47 in the chikei sheet: floors 2..15, ceilings 18..31 and the one-way
// girders 33..47 over the floors of 1..15. Full blocks (1) take their tile from their
// neighbours.
constexpr const char* SHAPE_TILES[SHAPE_TILE_CODES] = {
    nullptr,               nullptr,                "slope45_up",          "slope45_down",
    "slope_half_up_low",   "slope_half_up_high",   "slope_half_down_high", "slope_half_down_low",
    "slope_q_up_1",        "slope_q_up_2",         "slope_q_up_3",        "slope_q_up_4",
    "slope_q_down_4",      "slope_q_down_3",       "slope_q_down_2",      "slope_q_down_1",
    nullptr,               nullptr,                "ceil45_low_right",    "ceil45_low_left",
    "ceil_half_a",         "ceil_half_b",          "ceil_half_c",         "ceil_half_d",
    "ceil_q_r1",           "ceil_q_r2",            "ceil_q_r3",           "ceil_q_r4",
    "ceil_q_l1",           "ceil_q_l2",            "ceil_q_l3",           "ceil_q_l4",
    nullptr,               "girder",               "girder_45_up",        "girder_45_down",
    "girder_half_up_low",  "girder_half_up_high",  "girder_half_down_high", "girder_half_down_low",
    "girder_q_up_1",       "girder_q_up_2",        "girder_q_up_3",       "girder_q_up_4",
    "girder_q_down_4",     "girder_q_down_3",      "girder_q_down_2",     "girder_q_down_1",
};

}  // namespace

bool IsFloorCode(int code) {
  TileLines lines;
  return TileShape(code, &lines);
}

bool EdgeIsSolid(int code, Edge side) {
  TileLines l;
  if (code >= ONE_WAY_FIRST || !TileShape(code, &l)) return false;
  // Solid between the floor line and the ceiling line: a side is closed where the floor line
  // touches the cell's top and the ceiling line its bottom.
  switch (side) {
    // With fl = fr = 0 and cl = cr = TILE_SIZE, all four cases hold. A floor running from
    // TILE_SIZE at the left to 0 at the right, over cl = cr = TILE_SIZE, closes only its right and
    // bottom.
    case EDGE_TOP: return l.fl == 0 && l.fr == 0;
    case EDGE_BOTTOM: return l.cl == TILE_SIZE && l.cr == TILE_SIZE;
    case EDGE_LEFT: return l.fl == 0 && l.cl == TILE_SIZE;
    case EDGE_RIGHT: return l.fr == 0 && l.cr == TILE_SIZE;
  }
  return false;
}

const char* ShapeTileName(int code) {
  // Codes outside 0..47, marked codes included, get no shape tile.
  if (code >= 0 && code < SHAPE_TILE_CODES) return SHAPE_TILES[code];
  return nullptr;
}

const char* SolidTileName(bool openUp, bool openDown, bool openLeft, bool openRight) {
  if (openLeft && openRight) return openUp ? "pillar_top" : "pillar";
  if (openUp) return openLeft ? "solid_top_left" : openRight ? "solid_top_right" : "solid_top";
  if (openDown) return openLeft ? "solid_bottom_left" : openRight ? "solid_bottom_right" : "solid_bottom";
  if (openLeft) return "solid_left";
  if (openRight) return "solid_right";
  return "solid_fill";
}

bool IsGroundStyle(const std::string& style) {
  // Exact, case-sensitive match against the listed styles.
  for (const char* s : GROUND_STYLES) {
    if (style == s) return true;
  }
  return false;
}

std::string GroundTileName(const std::string& style, const std::string& baseName) {
  // Any other style string is prefixed here without being checked against GROUND_STYLES.
  if (style.empty() || style == GROUND_STYLES[0]) return baseName;
  // rfind(prefix, 0) == 0 tests for a prefix. With style rock, solid_top becomes rock_solid_top,
  // while girder_45_up stays as it is.
  bool ground = baseName.rfind("solid_", 0) == 0 || baseName.rfind("pillar", 0) == 0 ||
                baseName.rfind("slope", 0) == 0 || baseName.rfind("ceil", 0) == 0;
  return ground ? style + "_" + baseName : baseName;
}

}  // namespace mapc
