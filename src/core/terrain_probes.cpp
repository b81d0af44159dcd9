// Ground and ceiling probes: where a box standing at a column would touch the floor below
// or the ceiling above.
#include "core/collision.h"
#include "stage/stage_map.h"

namespace {

// A probe's result. When found is false, nothing stopped the probe, row stays -1 and angle stays
// 0. Otherwise value is the y that the box's reference point would take against the surface.
struct Probe {
  bool found = false;
  double value = 0.0;
  int row = -1;
  int angle = 0;
};

// Interpolates a tile edge line across the cell that starts at column. With left 32 and right 0, a
// point halfway across the cell gives 16.
double LineAt(int left, int right, int column, double x) {
  return left + (right - left) * (x - double(column) * TILE_SIZE) / TILE_SIZE;
}

// Which codes a probe stops at.
bool ProbeStopsAt(int rawCode, bool oneWay, bool skipMarked, TileLines* lines) {
  // With skipMarked set, a marked code never stops the probe. Without it, the mark is stripped and
  // the shape under it counts.
  if (skipMarked && rawCode >= MARKED_CODE) return false;
  int code = StripMark(rawCode);
  // With oneWay set, codes from ONE_WAY_FIRST up let the probe pass.
  if (oneWay && code >= ONE_WAY_FIRST) return false;
  return TileShape(code, lines);
}

// Scans down only the column that holds px, starting at the cell of startY, and stops at the first
// cell that stops the probe. Subtracting down gives the y at which a box whose bottom lies down
// pixels below its reference point rests on that floor line. An off-map start returns not found.
Probe ProbeDown(double px, double startY, int down, bool oneWay, bool skipMarked) {
  Probe probe;
  int column, row;
  CodeAtPoint(px, startY, &column, &row);
  if (!CellInsideMap(column, row)) return probe;
  for (int r = row; r < stageMap.Height; ++r) {
    TileLines lines;
    if (!ProbeStopsAt(stageMap.CollisionCodes[r][column], oneWay, skipMarked, &lines)) continue;
    probe.found = true;
    probe.value = double(r) * TILE_SIZE + LineAt(lines.fl, lines.fr, column, px) - down;
    probe.row = r;
    probe.angle = SurfaceAngle(lines.fl, lines.fr);
    return probe;
  }
  return probe;
}

// Mirrors ProbeDown upward, using the ceiling line and adding up. Marked codes are never skipped,
// and no angle is recorded.
Probe ProbeUp(double px, double startY, int up, bool oneWay) {
  Probe probe;
  int column, row;
  CodeAtPoint(px, startY, &column, &row);
  if (!CellInsideMap(column, row)) return probe;
  for (int r = row; r >= 0; --r) {
    TileLines lines;
    if (!ProbeStopsAt(stageMap.CollisionCodes[r][column], oneWay, false, &lines)) continue;
    probe.found = true;
    probe.value = double(r) * TILE_SIZE + LineAt(lines.cl, lines.cr, column, px) + up;
    probe.row = r;
    return probe;
  }
  return probe;
}

// The two probes of a box: the nearer surface wins (the smaller y below, the larger above).
Probe Nearer(const Probe& a, const Probe& b, bool below) {
  // When neither probe found a surface, b comes back and is also not found.
  if (!a.found) return b;
  if (!b.found) return a;
  if (below) return b.value < a.value ? b : a;
  return b.value > a.value ? b : a;
}

}  // namespace

double GroundBelow(double x, double y, int halfWidth, int down, int* row, bool oneWay) {
  // Probes start at the box's bottom edge (y + down), one at each side edge. A zero halfWidth
  // probes only once.
  Probe best = ProbeDown(x - halfWidth, y + down, down, oneWay, false);
  if (halfWidth != 0) best = Nearer(best, ProbeDown(x + halfWidth, y + down, down, oneWay, false), true);
  *row = best.row;
  // With no floor, the result is the map's height in pixels and row is -1.
  return best.found ? best.value : double(MapHeightPixels());
}

double CeilingAbove(double x, double y, int halfWidth, int up, int* row, bool oneWay) {
  // Probes start at the box's top edge (y - up).
  Probe best = ProbeUp(x - halfWidth, y - up, up, oneWay);
  if (halfWidth != 0) best = Nearer(best, ProbeUp(x + halfWidth, y - up, up, oneWay), false);
  *row = best.row;
  // With no ceiling, the result is 0 and row is -1.
  return best.found ? best.value : 0.0;
}

double GroundBelowWithAngle(double x, double y, int halfWidth, int down, int* angle, bool oneWay) {
  // Unlike GroundBelow, these probes start at y itself and skip marked codes. Angle is 0 when
  // nothing was found.
  Probe best = ProbeDown(x - halfWidth, y, down, oneWay, true);
  if (halfWidth != 0) best = Nearer(best, ProbeDown(x + halfWidth, y, down, oneWay, true), true);
  *angle = best.found ? best.angle : 0;
  return best.found ? best.value : double(MapHeightPixels());
}
