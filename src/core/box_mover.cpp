// The walker's terrain mover: stops a box at walls, keeps its feet on floors and slopes,
// lands it from a jump and bumps its head on ceilings. Ceiling walkers run the same rules
// mirrored top to bottom.
#include <cmath>

#include "base/angle_steps.h"
#include "core/collision.h"
#include "stage/stage_map.h"

namespace {

constexpr int FOOT_SNAP = 16;   // feet follow the ground this far up or down
constexpr int LANDING_SLACK = 5;

// A vertical frame of reference: world coordinates, or mirrored for ceiling walkers. In the
// mirrored frame y grows upward, floors are the world's ceiling lines and the other way round.
struct Frame {
  bool inverted;

  double ToWorld(double v) const { return inverted ? -v : v; }
  double FromWorld(double y) const { return inverted ? -y : y; }
  int Dir() const { return inverted ? -1 : 1; }

  int RowOf(double px, double v) const {
    int column, row;
    CodeAtPoint(px, ToWorld(v), &column, &row);
    return row;
  }

  // The surface a box stands on in this frame, as a y of this frame.
  double Floor(const TileLines& l, int row, int column, double px) const {
    double t = (px - double(column) * TILE_SIZE) / TILE_SIZE;
    double top = double(row) * TILE_SIZE;
    if (!inverted) return top + l.fl + (l.fr - l.fl) * t;
    return -(top + l.cl + (l.cr - l.cl) * t);
  }

  double Ceiling(const TileLines& l, int row, int column, double px) const {
    double t = (px - double(column) * TILE_SIZE) / TILE_SIZE;
    double top = double(row) * TILE_SIZE;
    if (!inverted) return top + l.cl + (l.cr - l.cl) * t;
    return -(top + l.fl + (l.fr - l.fl) * t);
  }

  // Cells a box can stand on: one-way platforms carry the living, not the wreck, and have
  // nothing to hang from.
  bool CarriesFeet(int code, bool dead) const {
    if (inverted || dead) return code < ONE_WAY_FIRST;
    return true;
  }

  // Cells a rising head can hit: one-way platforms have no ceiling.
  bool StopsHead(int code) const { return inverted ? true : code < 32; }

  int Angle(const TileLines& l) const {
    if (!inverted) return SurfaceAngle(l.fl, l.fr);
    return NormalizeAngle(-SurfaceAngle(l.cl, l.cr));
  }

  void Slowdown(const TileLines& l, double* factor) const {
    if (!inverted) SlopeSlowdown(l.fl, l.fr, factor);
    else SlopeSlowdown(l.cl, l.cr, factor);
  }
};

struct FootResult {
  int result = 0;  // 1 standing, -1 head, 0 none
  double y = 0.0;
  int angle = 0;
};

struct Box {
  double x, y, prevX, prevY;
  int halfWidth, top, bottom;
  bool rising, dead;
};

FootResult ProbeFoot(const Frame& f, const Box& box, double px, double prevPx, double* factor) {
  FootResult foot;
  foot.y = box.y;
  int column, unusedRow;
  CodeAtPoint(px, f.ToWorld(box.y), &column, &unusedRow);
  bool movingUp = box.rising && box.prevY > box.y;
  int rows[4];
  int rowCount;
  if (movingUp) {
    int r = f.RowOf(px, box.y - box.top + FOOT_SNAP);
    for (int i = 0; i < 4; ++i) rows[i] = r + f.Dir() * (2 - i);
    rowCount = 4;
  } else {
    int r = f.RowOf(px, box.y + box.bottom - FOOT_SNAP);
    for (int i = 0; i < 3; ++i) rows[i] = r + f.Dir() * i;
    rowCount = 3;
  }
  for (int i = 0; i < rowCount; ++i) {
    int row = rows[i];
    int code = StripMark(CollisionCodeAt(column, row));
    TileLines lines;
    if (!TileShape(code, &lines) || !f.CarriesFeet(code, box.dead)) continue;
    double floorY = f.Floor(lines, row, column, px) - box.bottom;
    double floorPrev = f.Floor(lines, row, column, prevPx) - box.bottom;
    double headY = f.Ceiling(lines, row, column, px) + box.top;
    double headPrev = f.Ceiling(lines, row, column, prevPx) + box.top;
    if (!box.rising) {
      // Ground following stops at the first cell with a shape.
      if (std::fabs(floorY - box.y) < FOOT_SNAP) {
        foot.y = floorY;
        f.Slowdown(lines, factor);
        foot.angle = f.Angle(lines);
        foot.result = 1;
      } else if (floorY < box.y) {
        foot.y = box.prevY;
        foot.result = 1;
      }
      return foot;
    }
    if (!movingUp) {
      if (box.y >= floorY && box.prevY <= floorPrev + LANDING_SLACK) {
        foot.y = floorY;
        foot.result = 1;
        return foot;
      }
    } else if (f.StopsHead(code) && box.y <= headY && box.prevY >= headPrev - LANDING_SLACK) {
      foot.y = headY;
      foot.result = -1;
      return foot;
    }
  }
  return foot;
}

bool WallAt(const Frame& f, double dx, double px, const Box& box) {
  return IsBlockAt(dx, px, f.ToWorld(box.y - box.top)) || IsBlockAt(dx, px, f.ToWorld(box.y)) ||
         IsBlockAt(dx, px, f.ToWorld(box.y + box.bottom - FOOT_SNAP));
}

bool WallWhileRising(const Frame& f, double dx, double px, const Box& box) {
  return IsBlockWhileRising(dx, px, f.ToWorld(box.y - box.top + FOOT_SNAP)) ||
         IsBlockWhileRising(dx, px, f.ToWorld(box.y)) ||
         IsBlockWhileRising(dx, px, f.ToWorld(box.y + box.bottom));
}

}  // namespace

int MoveBoxAgainstTerrain(double* x, double* y, bool rising, bool dead, int halfWidth, int top,
                          int bottom, double prevX, double prevY, double* factor,
                          int* surfaceAngle, int* side, bool inverted) {
  Frame f{inverted};
  Box box{*x, f.FromWorld(*y), prevX, f.FromWorld(prevY), halfWidth, top, bottom, rising, dead};
  *side = 0;

  // Walls at the leading edge. A rising box only reports the wall once it has landed beside
  // it, so a jump along a wall is not stopped by the wall's top edge.
  bool wallRemembered = false;
  double wallX = 0.0, wallDx = 0.0;
  int wallSide = 0;
  if (box.x != prevX) {
    double dx = box.x - prevX;
    double px = box.x + (dx > 0 ? halfWidth : -halfWidth);
    bool blocked = rising ? WallWhileRising(f, dx, px, box) : WallAt(f, dx, px, box);
    if (blocked) {
      box.x = prevX;
      wallSide = dx > 0 ? -1 : 1;
      if (rising) {
        wallRemembered = true;
        wallX = px;
        wallDx = dx;
      } else {
        *side = wallSide;
      }
    }
  }

  FootResult feet[2];
  int footCount = halfWidth == 0 ? 1 : 2;
  for (int i = 0; i < footCount; ++i) {
    double offset = i == 0 ? -halfWidth : halfWidth;
    feet[i] = ProbeFoot(f, box, box.x + offset, prevX + offset, factor);
  }
  if (footCount == 1) feet[1] = FootResult{0, box.y, feet[0].angle};

  int result = 0;
  double newY = box.y;
  const FootResult& a = feet[0];
  const FootResult& b = feet[1];
  if (a.result != 0 && b.result == 0) {
    result = a.result;
    newY = a.y;
  } else if (a.result == 0 && b.result != 0) {
    result = b.result;
    newY = b.y;
  } else if (a.result == 1 && b.result == 1) {
    result = 1;
    newY = std::fmin(a.y, b.y);
  } else if (a.result == -1 && b.result == -1) {
    result = -1;
    newY = std::fmax(a.y, b.y);
  } else if (a.result != 0) {
    result = 1;
    newY = a.result == 1 ? a.y : b.y;
  }

  if (wallRemembered && result == 1) {
    Box landed = box;
    landed.y = newY;
    if (WallAt(f, wallDx, wallX, landed)) *side = wallSide;
  }

  *surfaceAngle = NormalizeAngle(feet[0].angle + AngleDeltaInt(feet[1].angle, feet[0].angle) / 2);
  *x = box.x;
  *y = f.ToWorld(newY);
  return result;
}
