// Terrain rules a player meets on the way, beyond whether the exit can be reached: deadly
// drops and the last ground beside them (their lips, which the compiler marks so a pit never
// reads as backdrop), drops that land the mech beside a deadly pit it could not see from
// above, and ledges that only the very top of the highest jump clears.
#pragma once

#include <vector>

namespace mapc {

struct TerrainGrid {
  int width = 0, height = 0;
  std::vector<int> codes;  // collision code per cell, row 0 first
  int left = 0, right = 0, bottom = 0;  // the stage bounds: columns and the last row inside

  int Code(int c, int r) const;  // outside the map reads as open
};

// A mech falling down column c from row r finds nothing to land on before it leaves the bounds.
bool FallsOut(const TerrainGrid& grid, int column, int row);

// The last ground cell beside a deadly drop: side -1 when the drop lies to its left, +1 right.
// Only the edge of ground that goes on down (at least LIP_GROUND_ROWS rows, or to the bottom
// of the bounds) is a lip: a platform floating over the drop plainly floats.
constexpr int LIP_GROUND_ROWS = 3;
struct PitLip {
  int column, row, side;
};
std::vector<PitLip> FindPitLips(const TerrainGrid& grid);

// A drop deeper than the view shows below a standing mech that lands it fewer than
// BLIND_DROP_SAFE_CELLS cells of floor before a deadly drop in the way it walked off.
constexpr int BLIND_DROP_ROWS = 6;
constexpr int BLIND_DROP_SAFE_CELLS = 4;
struct BlindDrop {
  int column, row;        // the ledge walked off
  int side;               // -1 off its left side, +1 off its right
  int landingRow;         // the row of the floor it lands on
  int floorCells;         // the floor cells between the landing and the deadly drop
};
std::vector<BlindDrop> FindBlindDrops(const TerrainGrid& grid);

// A standing surface that lies higher above the floor beside or below it than a route may ask
// (more than `routeRise` pixels) but not beyond the highest jump (`peakRise`): a ledge the
// player reaches for and only just makes, or hits the side of and slides down.
struct EdgeLedge {
  int column, row;  // the ledge's surface cell
  int floorColumn, floorRow;
  int rise;         // pixels from the floor's top to the ledge's top
};
std::vector<EdgeLedge> FindEdgeLedges(const TerrainGrid& grid, double routeRise, double peakRise);

}  // namespace mapc
