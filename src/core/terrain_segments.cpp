// Segment tests and ray marches against the terrain and the solid enemies.
#include <cmath>

#include "base/angles.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/solids.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

// PATH_STEP is the stride of line-of-sight checks. MARCH_STEP is the stride of the marches that
// move a point to contact.
constexpr double PATH_STEP = 32.0;
constexpr double MARCH_STEP = 16.0;

// Same interpolation as a tile edge line, but it takes the cell's left edge in pixels instead of a
// column.
double LineAt(int left, int right, double cellLeft, double x) {
  return left + (right - left) * (x - cellLeft) / TILE_SIZE;
}

// The bounds are inclusive, so a point on a shared edge counts as inside both cells.
bool InsideCell(double x, double y, double cellLeft, double cellTop) {
  return x >= cellLeft && x <= cellLeft + TILE_SIZE && y >= cellTop && y <= cellTop + TILE_SIZE;
}

// One step of a march: solids first, then terrain.
int StepHits(double* x1, double* y1, double x0, double y0, bool marksEmpty) {
  // A solid hit returns at once, so the terrain is tested only when no solid is in the way.
  int result = SegmentHitsSolids(*x1, *y1, x0, y0);
  if (result >= 0) return result;
  int side = 0;
  return SegmentHitsTerrain(x1, y1, x0, y0, marksEmpty, &side);
}

}  // namespace

// Tests only the cell that holds the end point (x1, y1), given that the segment started at (x0,
// y0). It returns HIT_INSIDE, HIT_WALL, a floor angle or -1. A hit moves the end point onto the
// contact and sets side.
int SegmentHitsTerrain(double* x1, double* y1, double x0, double y0, bool marksEmpty, int* side) {
  int column, row;
  int code = CodeAtPoint(*x1, *y1, &column, &row);
  if (!CellInsideMap(column, row)) return -1;
  // With marksEmpty set, marked codes read as empty (0). Otherwise the mark is stripped.
  code = marksEmpty ? MarkedAsEmpty(code) : StripMark(code);
  double cellLeft = double(column) * TILE_SIZE;
  double cellTop = double(row) * TILE_SIZE;
  // Full blocks come first. If both ends lie inside the block, the result is HIT_INSIDE. If the
  // start lies beside the cell (outside it in x but within its rows), the end is clamped to the
  // facing wall.
  if (code == 1) {
    if (InsideCell(*x1, *y1, cellLeft, cellTop) && InsideCell(x0, y0, cellLeft, cellTop)) {
      return HIT_INSIDE;
    }
    bool x0Outside = x0 < cellLeft || x0 > cellLeft + TILE_SIZE;
    bool y0Within = y0 >= cellTop && y0 <= cellTop + TILE_SIZE;
    if (x0Outside && y0Within) {
      // Example: for a cell starting at x 64 and x0 = 60 within its rows, x1 becomes 64 and side
      // is SIDE_FROM_LEFT.
      bool fromLeft = x0 < cellLeft;
      *x1 = fromLeft ? cellLeft : cellLeft + TILE_SIZE;
      *side = fromLeft ? SIDE_FROM_LEFT : SIDE_FROM_RIGHT;
      return HIT_WALL;
    }
  }
  // One-way platforms never stop a segment.
  TileLines lines;
  // Codes 32 and up, and codes without a solid shape, never stop a segment.
  if (code >= 32 || !TileShape(code, &lines)) return -1;
  double floor1 = cellTop + LineAt(lines.fl, lines.fr, cellLeft, *x1);
  double floor0 = cellTop + LineAt(lines.fl, lines.fr, cellLeft, x0);
  double ceiling1 = cellTop + LineAt(lines.cl, lines.cr, cellLeft, *x1);
  double ceiling0 = cellTop + LineAt(lines.cl, lines.cr, cellLeft, x0);
  // A floor hit needs the end at or below the floor line and the start at or above it, each
  // measured at its own x. The ceiling test is the mirror. A full block reached from above or
  // below lands here too.
  if (floor1 <= *y1 && y0 <= floor0) {
    *y1 = floor1;
    *side = SIDE_FROM_ABOVE;
  } else if (*y1 <= ceiling1 && y0 >= ceiling0) {
    *y1 = ceiling1;
    *side = SIDE_FROM_BELOW;
  } else {
    return -1;
  }
  // The angle comes from the floor line even for a ceiling hit.
  return SurfaceAngle(lines.fl, lines.fr);
}

// Steps PATH_STEP at a time along angle and tests each step's segment against the solids, then the
// terrain. The angle is not checked against the target, and the last segment may end up to a step
// past it.
bool PathBlocked(int angle, double x0, double y0, double x1, double y1) {
  double stepX = CosA(angle) * PATH_STEP;
  double stepY = SinA(angle) * PATH_STEP;
  // Worked example: with the target 40 away (limit 1601), the march tests 0→32 and 32→64, then
  // stops because 64² = 4096 exceeds the limit.
  double limit = DistanceSquared(x0, y0, x1, y1) + 1.0;
  double x = x0, y = y0;
  // A comparison that is false for NaN ends the march instead of running it forever.
  while (DistanceSquared(x0, y0, x, y) <= limit) {
    double nx = x + stepX, ny = y + stepY;
    double hx = nx, hy = ny;
    if (SegmentHitsSolids(hx, hy, x, y) >= 0) return true;
    int side = 0;
    if (SegmentHitsTerrain(&hx, &hy, x, y, false, &side) >= 0) return true;
    x = nx;
    y = ny;
  }
  return false;
}

bool LineBlocked(double x0, double y0, double x1, double y1) {
  // Aims the march straight from the start at the end point.
  return PathBlocked(AngleTo(x0, y0, x1, y1), x0, y0, x1, y1);
}

bool LineToPlayerBlocked(int angle, double x0, double y0) {
  // Marches toward the player's current position along the angle the caller gives.
  return PathBlocked(angle, x0, y0, player.X, player.Y);
}

// Moves *x, *y in MARCH_STEP strides until something is hit. On the hitting step the position is
// left at the snapped contact. rawMode both treats marked codes as empty and makes a miss return
// MARCH_CLEAR instead of -1.
int MarchToContact(int angle, double* x, double* y, bool stopOffScreen, bool rawMode) {
  double stepX = CosA(angle) * MARCH_STEP;
  double stepY = SinA(angle) * MARCH_STEP;
  const int noHit = rawMode ? MARCH_CLEAR : -1;
  // Every march ends at the map's edge; the bound only guards against a broken angle table.
  int maxSteps = (MapWidthPixels() + MapHeightPixels()) / int(MARCH_STEP) + 64;
  for (int i = 0; i < maxSteps; ++i) {
    double nx = *x + stepX, ny = *y + stepY;
    // The screen and map checks apply to the next point before it is tested, so a miss leaves the
    // position at the last point inside.
    if (stopOffScreen && IsOffScreen(nx, ny, 1)) return noHit;
    if (IsOutsideMap(nx, ny, 0)) return noHit;
    int result = StepHits(&nx, &ny, *x, *y, rawMode);
    *x = nx;
    *y = ny;
    if (result >= 0) return result;
  }
  return noHit;
}

// Works like MarchToContact but stops after *length. On a hit, *length is cut back to the distance
// actually travelled.
void MarchWithin(int angle, double* x, double* y, double* length) {
  double stepX = CosA(angle) * MARCH_STEP;
  double stepY = SinA(angle) * MARCH_STEP;
  double covered = 0.0;
  while (covered < *length) {
    // Example: a length of 40 gives strides of 16, 16 and then 8, the last scaled by 0.5.
    double step = std::fmin(MARCH_STEP, *length - covered);
    double scale = step / MARCH_STEP;
    double nx = *x + stepX * scale, ny = *y + stepY * scale;
    double startX = *x, startY = *y;
    int result = StepHits(&nx, &ny, *x, *y, false);
    *x = nx;
    *y = ny;
    if (result >= 0) {
      *length = covered + Distance(startX, startY, nx, ny);
      return;
    }
    covered += step;
  }
}

// Moves each box corner along its own segment from the box at *x, *y to the box at x1, y1. The top
// corners go first, left before right. The first corner that hits places the box so that corner
// sits at its contact, and the remaining corners are not tested.
int BoxCornerPaths(double* x, double* y, double x1, double y1, bool marksEmpty, int halfWidth,
                   int up, int down, int* side) {
  const double cornerX[4] = {double(-halfWidth), double(halfWidth), double(-halfWidth),
                             double(halfWidth)};
  // up reaches above the reference point and down below it.
  const double cornerY[4] = {double(-up), double(-up), double(down), double(down)};
  for (int i = 0; i < 4; ++i) {
    double ex = x1 + cornerX[i], ey = y1 + cornerY[i];
    int result = SegmentHitsTerrain(&ex, &ey, *x + cornerX[i], *y + cornerY[i], marksEmpty, side);
    if (result >= 0) {
      *x = ex - cornerX[i];
      *y = ey - cornerY[i];
      return result;
    }
  }
  return -1;
}
