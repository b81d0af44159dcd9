#include "route_rules.h"

#include <algorithm>
#include <cmath>

#include "core/collision.h"
#include "stage/stage_map.h"
#include "terrain_tiles.h"

namespace mapc {

namespace {


constexpr double WALK_SPEED = 3.0;  // pixels a frame: a mech walking off keeps it in the air
constexpr double GRAVITY = 0.24;

bool Blocks(const TerrainGrid& g, int c, int r) { return IsFloorCode(g.Code(c, r)); }

// Where the mech stands on (c, r): the cell holds ground and the two rows its body fills are open.
bool StandingSurface(const TerrainGrid& g, int c, int r) {
  return Blocks(g, c, r) && !Blocks(g, c, r - 1) && !Blocks(g, c, r - 2);
}

// The mech can step from a surface on row r into column c: its body fits there.
bool CanStepInto(const TerrainGrid& g, int c, int r) {
  return c >= g.left && c <= g.right && !Blocks(g, c, r - 1) && !Blocks(g, c, r - 2);
}

// The first row at or below `row` in column c that the mech lands on; -1 when it falls out.
int FloorBelow(const TerrainGrid& g, int c, int row) {
  for (int r = std::max(row, 0); r <= g.bottom; ++r) {
    if (Blocks(g, c, r)) return r;
  }
  return -1;
}

// Cells a mech that walked off a ledge drifts sideways while it falls `rows` rows.
int DriftCells(int rows) {
  double frames = std::sqrt(2.0 * rows * TILE_SIZE / GRAVITY);
  return int(std::ceil(frames * WALK_SPEED / TILE_SIZE));
}

}  // namespace

int TerrainGrid::Code(int c, int r) const {
  if (c < 0 || r < 0 || c >= width || r >= height) return 0;
  return codes[size_t(r) * width + c];
}

bool FallsOut(const TerrainGrid& grid, int column, int row) { return FloorBelow(grid, column, row) < 0; }

namespace {

// The ground under (c, r) goes on down: solid for LIP_GROUND_ROWS rows or to the bottom.
bool GroundGoesDown(const TerrainGrid& g, int c, int r) {
  for (int below = r; below < r + LIP_GROUND_ROWS && below <= g.bottom; ++below) {
    if (!Blocks(g, c, below)) return false;
  }
  return true;
}

}  // namespace

std::vector<PitLip> FindPitLips(const TerrainGrid& grid) {
  std::vector<PitLip> lips;
  for (int r = 0; r <= grid.bottom; ++r) {
    for (int c = grid.left; c <= grid.right; ++c) {
      if (!StandingSurface(grid, c, r) || !GroundGoesDown(grid, c, r)) continue;
      for (int side : {-1, 1}) {
        int n = c + side;
        if (CanStepInto(grid, n, r) && FallsOut(grid, n, r)) lips.push_back({c, r, side});
      }
    }
  }
  return lips;
}

std::vector<BlindDrop> FindBlindDrops(const TerrainGrid& grid) {
  std::vector<BlindDrop> drops;
  for (int r = 0; r <= grid.bottom; ++r) {
    for (int c = grid.left; c <= grid.right; ++c) {
      if (!StandingSurface(grid, c, r)) continue;
      for (int side : {-1, 1}) {
        int n = c + side;
        if (!CanStepInto(grid, n, r) || Blocks(grid, n, r)) continue;
        int landing = FloorBelow(grid, n, r + 1);
        if (landing < 0 || landing - r < BLIND_DROP_ROWS) continue;
        // The floor must carry the mech past where its fall drifts it and a few cells more.
        int needed = DriftCells(landing - r) + BLIND_DROP_SAFE_CELLS;
        for (int k = 0; k <= needed; ++k) {
          int m = n + side * k;
          if (m < grid.left || m > grid.right || !CanStepInto(grid, m, landing)) break;  // a wall ends the walk
          if (FallsOut(grid, m, landing)) {
            drops.push_back({c, r, side, landing, k});
            break;
          }
        }
      }
    }
  }
  return drops;
}

std::vector<EdgeLedge> FindEdgeLedges(const TerrainGrid& grid, double routeRise, double peakRise) {
  std::vector<EdgeLedge> ledges;
  for (int r = 0; r <= grid.bottom; ++r) {
    for (int c = grid.left; c <= grid.right;) {
      if (!StandingSurface(grid, c, r)) {
        ++c;
        continue;
      }
      // One ledge is a run of standing cells; the mech gets onto it from the nearest floor a
      // jump can start from: beside either end, up to five cells away, or, under a walkway it
      // jumps up through, right below it.
      int first = c;
      while (c <= grid.right && StandingSurface(grid, c, r)) ++c;
      int last = c - 1;
      int best = -1, bestColumn = first;
      auto consider = [&](int column, int floor) {
        if (floor >= 0 && (best < 0 || floor < best)) {
          best = floor;
          bestColumn = column;
        }
      };
      for (int side : {-1, 1}) {
        int end = side < 0 ? first : last;
        for (int k = 1; k <= 5; ++k) {
          int column = end + side * k;
          if (column < grid.left || column > grid.right || Blocks(grid, column, r)) break;
          consider(column, FloorBelow(grid, column, r + 1));
        }
      }
      for (int column = first; column <= last; ++column) {
        if (grid.Code(column, r) >= ONE_WAY_FIRST) consider(column, FloorBelow(grid, column, r + 1));
      }
      if (best < 0) continue;
      int rise = (best - r) * TILE_SIZE;
      if (rise > routeRise && rise <= peakRise) ledges.push_back({first, r, bestColumn, best, rise});
    }
  }
  return ledges;
}

}  // namespace mapc
