// What a collision code means: its floor and ceiling lines, its surface angle, and the plain
// point queries on the collision grid.
#include <cmath>

#include "core/collision.h"
#include "stage/stage_map.h"

namespace {

constexpr int SHAPE_CODES = 32;  // 32..47 repeat the floors of 0..15 as one-way platforms
constexpr int LAST_SHAPE_CODE = 47;
constexpr int NO_SHAPE_CODE = 17;

struct ShapeRow {
  bool solid;
  TileLines lines;
};

// Codes 0..31; 33..47 borrow the floors of 1..15.
constexpr ShapeRow SHAPES[SHAPE_CODES] = {
    {false, {0, 0, 0, 0}},     // 0 empty
    {true, {0, 0, 32, 32}},    // 1 full block
    {true, {32, 0, 32, 32}},   // 2 45-degree floor rising to the right
    {true, {0, 32, 32, 32}},   // 3 45-degree floor rising to the left
    {true, {32, 16, 32, 32}},  // 4 half slope, lower half, rising right
    {true, {16, 0, 32, 32}},   // 5 half slope, upper half, rising right
    {true, {0, 16, 32, 32}},   // 6 half slope, upper half, rising left
    {true, {16, 32, 32, 32}},  // 7 half slope, lower half, rising left
    {true, {32, 24, 32, 32}},  // 8..11 quarter slopes rising right, bottom to top
    {true, {24, 16, 32, 32}},
    {true, {16, 8, 32, 32}},
    {true, {8, 0, 32, 32}},
    {true, {0, 8, 32, 32}},    // 12..15 quarter slopes rising left, top to bottom
    {true, {8, 16, 32, 32}},
    {true, {16, 24, 32, 32}},
    {true, {24, 32, 32, 32}},
    {false, {0, 0, 0, 0}},     // 16 empty
    {false, {0, 0, 0, 0}},     // 17 no shape
    {true, {0, 0, 0, 32}},     // 18 45-degree ceiling, low on the right
    {true, {0, 0, 32, 0}},     // 19 45-degree ceiling, low on the left
    {true, {0, 0, 0, 16}},     // 20..23 half ceiling slopes
    {true, {0, 0, 16, 32}},
    {true, {0, 0, 32, 16}},
    {true, {0, 0, 16, 0}},
    {true, {0, 0, 0, 8}},      // 24..27 quarter ceiling slopes, low on the right
    {true, {0, 0, 8, 16}},
    {true, {0, 0, 16, 24}},
    {true, {0, 0, 24, 32}},
    {true, {0, 0, 32, 24}},    // 28..31 quarter ceiling slopes, low on the left
    {true, {0, 0, 24, 16}},
    {true, {0, 0, 16, 8}},
    {true, {0, 0, 8, 0}},
};

struct AngleRow {
  int rise;  // fr - fl
  int angle;
};

constexpr AngleRow SURFACE_ANGLES[] = {
    {-32, 896}, {-16, 960}, {-8, 984}, {0, 0}, {8, 40}, {16, 64}, {32, 128},
};

struct SlowRow {
  int rise;
  double factor;
};

constexpr SlowRow SLOPE_SLOWDOWN[] = {{32, 0.7}, {16, 0.9}, {8, 0.96}};

// A double coordinate to a whole pixel, truncating toward zero; far-off values are held at a
// range that still lies outside every map.
int TruncPixel(double v) {
  constexpr double LIMIT = 1.0e9;
  if (!(v > -LIMIT)) return -int(LIMIT);
  if (v > LIMIT) return int(LIMIT);
  return int(v);
}

}  // namespace

int StripMark(int code) { return code >= MARKED_CODE ? code - MARKED_CODE : code; }

int MarkedAsEmpty(int code) { return code >= MARKED_CODE ? 0 : code; }

bool TileShape(int code, TileLines* lines) {
  code = StripMark(code);
  if (code < 0 || code > LAST_SHAPE_CODE || code == NO_SHAPE_CODE) return false;
  if (code >= SHAPE_CODES) code -= SHAPE_CODES;
  if (!SHAPES[code].solid) return false;
  *lines = SHAPES[code].lines;
  return true;
}

int SurfaceAngle(int fl, int fr) {
  for (const AngleRow& row : SURFACE_ANGLES) {
    if (row.rise == fr - fl) return row.angle;
  }
  return 0;
}

void SlopeSlowdown(int fl, int fr, double* factor) {
  int rise = std::abs(fr - fl);
  for (const SlowRow& row : SLOPE_SLOWDOWN) {
    if (row.rise == rise) *factor *= row.factor;
  }
}

bool CellInsideMap(int column, int row) {
  return column >= 0 && row >= 0 && column < stageMap.Width && row < stageMap.Height &&
         column < MAP_MAX_COLUMNS && row < MAP_MAX_ROWS;
}

int CollisionCodeAt(int column, int row) {
  if (!CellInsideMap(column, row)) return -1;
  return stageMap.CollisionCodes[row][column];
}

int CodeAtPoint(double x, double y, int* column, int* row) {
  *column = TruncPixel(x) / TILE_SIZE;
  *row = TruncPixel(y) / TILE_SIZE;
  if (!CellInsideMap(*column, *row)) return 0;
  return stageMap.CollisionCodes[*row][*column];
}

bool SolidAtPoint(double x, double y) {
  int column, row;
  return StripMark(CodeAtPoint(x, y, &column, &row)) == 1;
}

int MapWidthPixels() { return TILE_SIZE * stageMap.Width; }
int MapHeightPixels() { return TILE_SIZE * stageMap.Height; }

bool IsBlockAt(double dx, double x, double y) {
  if (dx == 0) return false;
  int column, row;
  int code = CodeAtPoint(x, y, &column, &row);
  if (!CellInsideMap(column, row)) return false;
  return StripMark(code) == 1;
}

bool IsBlockWhileRising(double dx, double x, double y) {
  if (dx == 0) return false;
  int column, row;
  int code = CodeAtPoint(x, y, &column, &row);
  if (!CellInsideMap(column, row)) return false;
  code = StripMark(code);
  if (code == 1) return true;
  // Slopes whose full-height edge faces the motion stop a rising mech like a wall.
  if (dx > 0) return code == 3 || code == 6 || code == 12;
  return code == 2 || code == 5 || code == 11;
}
