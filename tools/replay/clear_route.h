// The way the clear check steers the mech through a stage: a shortest way through the open
// cells of the live collision grid (so a shut gate blocks it as it blocks the mech), from
// the cell the mech stands in to any cell of a goal zone.
#pragma once

#include <vector>

#include "stage/stage_map.h"

namespace replay {

// A place of the mech's body: the column, and the row its feet are in.
struct RouteCell {
  int column = -1, row = -1;
};

// The body (two cells tall) fits when its cell and the one above are no solid blocks and
// lie inside the stage bounds. Slopes and walkways let it through.
bool BodyFits(int column, int row);

// Where the mech stands when placed in a cell: centred, feet on the cell's floor.
double CellX(const RouteCell& cell);
double CellY(const RouteCell& cell, int bottomExtent);

// The cell of a mech at (x, y), allowing its feet a few pixels below the floor it is
// settling onto; a cell next to it when the body does not fit there (pushed into a slope).
RouteCell CellOfMech(double x, double y, int bottomExtent);

// Whether a mech placed in the cell stands in the zone, by the game's own zone test.
bool CellInZone(const RouteCell& cell, const MapRect& zone, int bottomExtent);

// The length of a shortest way from every cell into the zone, in cells (-1: no way), by
// row then column (stageMap.Width columns a row). With stopAt the search ends once it has
// reached that cell, leaving farther cells unmeasured.
void RouteDistances(const MapRect& zone, int bottomExtent, std::vector<int>* distance,
                    const RouteCell* stopAt = nullptr);

// The first cell to move to on a shortest way from `from` into the zone: `from` itself
// when it is already there; false when no way leads there.
bool NextRouteCell(const RouteCell& from, const MapRect& zone, int bottomExtent, RouteCell* next);

}  // namespace replay
