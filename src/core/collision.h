// Terrain collision: what each collision code of the stage map means as a shape, and the
// queries built on it (the code at a point, wall tests, the one-step segment test, ray
// marches, ground and ceiling probes, and the box mover that walks things over slopes).
// The solid enemies the player can stand on are in core/solids.h.
#pragma once

#include <cstdint>

// A code of 1000 or more is a marked copy of code - 1000 (opened or closed by machinery).
constexpr int MARKED_CODE = 1000;
// Codes from here up are one-way platforms: floors without ceilings.
constexpr int ONE_WAY_FIRST = 33;
// Results of the segment tests.
constexpr int HIT_INSIDE = 1768;     // both ends inside a solid block
constexpr int HIT_WALL = 768;        // ran into the side of a block
constexpr int HIT_CRUSHED = 9999;    // squeezed inside a solid
constexpr int MARCH_CLEAR = 9999;    // a raw march that ran off the screen or the map
// Sides reported by the segment tests.
constexpr int SIDE_FROM_LEFT = 1;
constexpr int SIDE_FROM_RIGHT = 2;
constexpr int SIDE_FROM_ABOVE = 3;
constexpr int SIDE_FROM_BELOW = 4;

// Floor and ceiling lines of a cell, measured down from its top at its left and right edge.
struct TileLines {
  int fl, fr;  // floor
  int cl, cr;  // ceiling
};

// False for codes that have no shape (empty space): multiples of 16, 17, negatives and
// anything past the table. Marks are stripped first.
bool TileShape(int code, TileLines* lines);
int SurfaceAngle(int fl, int fr);
// Slopes slow walking: the factor is multiplied per foot on a slope.
void SlopeSlowdown(int fl, int fr, double* factor);

int StripMark(int code);
int MarkedAsEmpty(int code);

// The raw code of a cell; -1 outside the grid.
int CollisionCodeAt(int column, int row);
// The cell of a point, truncating toward zero (so -31..-1 still fall into column or row 0);
// 0 when that cell lies outside the map.
int CodeAtPoint(double x, double y, int* column, int* row);
// True when the point lies in a solid cell (outside the map reads as empty).
bool SolidAtPoint(double x, double y);
bool CellInsideMap(int column, int row);
int MapWidthPixels();
int MapHeightPixels();

// Wall tests at the leading edge of something moving by dx (false when dx is 0).
bool IsBlockAt(double dx, double x, double y);
bool IsBlockWhileRising(double dx, double x, double y);

// The segment (x0, y0) -> (x1, y1) against the single cell holding its end point. On a hit the
// end point is moved to the contact, *side tells where it came from, and the result is the
// surface angle (or HIT_WALL / HIT_INSIDE); -1 when nothing was hit. Codes of one-way
// platforms never stop a segment; with marksEmpty marked cells are empty.
int SegmentHitsTerrain(double* x1, double* y1, double x0, double y0, bool marksEmpty, int* side);

// Ray marches.
bool PathBlocked(int angle, double x0, double y0, double x1, double y1);
bool LineBlocked(double x0, double y0, double x1, double y1);
// From (x0, y0) along the angle to the player's position.
bool LineToPlayerBlocked(int angle, double x0, double y0);
// Steps of 16 pixels from (x, y) along the angle until a hit, the map edge, or (when asked)
// the screen edge; the last point reached is written back. rawMode lets marked cells pass and
// answers MARCH_CLEAR when the march ends without a hit.
int MarchToContact(int angle, double* x, double* y, bool stopOffScreen, bool rawMode);
// Steps of 16 pixels until *length is covered or something is hit; on a hit *length is the
// distance reached and (x, y) the contact point.
void MarchWithin(int angle, double* x, double* y, double* length);
// The four corner paths of a box moving from (x, y) to (x1, y1); on the first hit (x, y) is
// put where that corner touched and the hit's result is returned, else -1.
int BoxCornerPaths(double* x, double* y, double x1, double y1, bool marksEmpty, int halfWidth,
                   int up, int down, int* side);

// Probes: the y at which a box of the given extent stands on the floor below (or touches the
// ceiling above). The map's bottom (or top) when nothing is there. *row gets the cell's row,
// -1 when nothing was found. oneWay ignores one-way platforms.
double GroundBelow(double x, double y, int halfWidth, int down, int* row, bool oneWay);
double CeilingAbove(double x, double y, int halfWidth, int up, int* row, bool oneWay);
// Starts at y itself, skips marked cells, and reports the floor's surface angle.
double GroundBelowWithAngle(double x, double y, int halfWidth, int down, int* angle, bool oneWay);

// The walker's terrain mover: walls first, then floors under (or the ceiling over) the box
// [x - halfWidth, x + halfWidth] x [y - top, y + bottom]. Returns 1 standing, -1 head contact,
// 0 none; *side is -1 blocked on the right, +1 on the left, 0 free. inverted walks on ceilings.
int MoveBoxAgainstTerrain(double* x, double* y, bool rising, bool dead, int halfWidth, int top,
                          int bottom, double prevX, double prevY, double* factor,
                          int* surfaceAngle, int* side, bool inverted);
