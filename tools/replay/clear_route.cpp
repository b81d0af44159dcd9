#include "clear_route.h"

#include <cmath>
#include <deque>
#include <vector>

#include "core/collision.h"
#include "core/stage_events.h"

namespace replay {
namespace {

constexpr int SOLID_BLOCK = 1;
// The feet may sink this far below a floor while the mech settles on it.
constexpr int SETTLE_SLACK = 4;
constexpr int ROUTE_STEPS[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

bool Solid(int column, int row) {
  const int code = CollisionCodeAt(column, row);
  return code >= 0 && StripMark(code) == SOLID_BLOCK;
}

bool InsideBounds(int column, int row) {
  const MapRect& b = stageMap.StageBounds;
  if (b.right <= b.left || b.bottom <= b.top) return true;  // no bounds: the whole map
  const int x = column * TILE_SIZE + TILE_SIZE / 2, y = row * TILE_SIZE + TILE_SIZE / 2;
  return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

}  // namespace

bool BodyFits(int column, int row) {
  return CellInsideMap(column, row) && CellInsideMap(column, row - 1) && InsideBounds(column, row) &&
         !Solid(column, row) && !Solid(column, row - 1);
}

double CellX(const RouteCell& cell) { return cell.column * TILE_SIZE + TILE_SIZE / 2; }

double CellY(const RouteCell& cell, int bottomExtent) { return (cell.row + 1) * TILE_SIZE - bottomExtent; }

RouteCell CellOfMech(double x, double y, int bottomExtent) {
  const RouteCell here{int(std::floor(x / TILE_SIZE)), int(std::floor((y + bottomExtent - SETTLE_SLACK) / TILE_SIZE))};
  if (BodyFits(here.column, here.row)) return here;
  // Pushed up out of a slope, or squeezed against a wall: the nearest cell that holds it.
  const RouteCell around[] = {{here.column, here.row - 1}, {here.column, here.row + 1},
                              {here.column - 1, here.row}, {here.column + 1, here.row},
                              {here.column, here.row - 2}};
  for (const RouteCell& cell : around) {
    if (BodyFits(cell.column, cell.row)) return cell;
  }
  return here;
}

bool CellInZone(const RouteCell& cell, const MapRect& zone, int bottomExtent) {
  return InsideZone(zone, CellX(cell), CellY(cell, bottomExtent));
}

void RouteDistances(const MapRect& zone, int bottomExtent, std::vector<int>* distance, const RouteCell* stopAt) {
  const int width = stageMap.Width, height = stageMap.Height;
  distance->assign(size_t(width) * height, -1);
  std::deque<RouteCell> queue;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const RouteCell cell{column, row};
      if (BodyFits(column, row) && CellInZone(cell, zone, bottomExtent)) {
        (*distance)[size_t(row) * width + column] = 0;
        queue.push_back(cell);
      }
    }
  }
  while (!queue.empty()) {
    const RouteCell cell = queue.front();
    queue.pop_front();
    const int d = (*distance)[size_t(cell.row) * width + cell.column];
    if (stopAt != nullptr && cell.column == stopAt->column && cell.row == stopAt->row) break;
    for (const auto& step : ROUTE_STEPS) {
      const RouteCell n{cell.column + step[0], cell.row + step[1]};
      if (!BodyFits(n.column, n.row) || (*distance)[size_t(n.row) * width + n.column] >= 0) continue;
      (*distance)[size_t(n.row) * width + n.column] = d + 1;
      queue.push_back(n);
    }
  }
}

bool NextRouteCell(const RouteCell& from, const MapRect& zone, int bottomExtent, RouteCell* next) {
  if (!BodyFits(from.column, from.row)) return false;
  if (CellInZone(from, zone, bottomExtent)) {
    *next = from;
    return true;
  }
  // Searched from the goal outward, so the step to take is the one that brings `from`
  // closer to it.
  static std::vector<int> distance;
  RouteDistances(zone, bottomExtent, &distance, &from);
  const int width = stageMap.Width;
  const int here = distance[size_t(from.row) * width + from.column];
  if (here < 0) return false;
  // Across first, then up or down: the mech keeps walking along a floor where it can.
  for (const auto& step : ROUTE_STEPS) {
    const RouteCell n{from.column + step[0], from.row + step[1]};
    if (BodyFits(n.column, n.row) && distance[size_t(n.row) * width + n.column] == here - 1) {
      *next = n;
      return true;
    }
  }
  return false;
}

}  // namespace replay
