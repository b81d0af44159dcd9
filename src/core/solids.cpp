// The platform table and the movers against solid enemies.
#include "core/solids.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/game_state.h"
#include "core/collision.h"

PlatformTableState PlatformTable;

namespace {

constexpr double SIDE_SNAP = 5.0;  // a box this little inside a solid is put back beside it
constexpr int SETTLE_FRAMES = 2;   // machinery still settles into place on the first frames
// A box landing on a solid is put where the solid will be a frame on at its present speed;
// a solid that speeds up as it sinks is then a little lower, and the box was set that little
// inside its top. Within this much, it still counts as resting on it.
constexpr double LANDING_SLACK = 2.0;

struct Rect {
  double left, right, top, bottom;
};

Rect BoxAt(double x, double y, int halfWidth, int top, int bottom) {
  return {x - halfWidth, x + halfWidth, y - top, y + bottom};
}

Rect SolidAt(const SolidBody& s, double x, double y) {
  return {x - s.halfWidth, x + s.halfWidth, y - s.up, y + s.down};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// The segment test on a rectangle (both ends given in the same frame of reference).
int SegmentHitsRect(const Rect& r, double* x1, double* y1, double x0, double y0) {
  if ((x0 < r.left && *x1 < r.left) || (x0 > r.right && *x1 > r.right) ||
      (y0 < r.top && *y1 < r.top) || (y0 > r.bottom && *y1 > r.bottom)) {
    return -1;
  }
  bool startInside = x0 > r.left && x0 < r.right && y0 > r.top && y0 < r.bottom;
  bool endInside = *x1 > r.left && *x1 < r.right && *y1 > r.top && *y1 < r.bottom;
  if (startInside) return endInside ? HIT_INSIDE : -1;
  if (x0 <= r.left || x0 >= r.right) {
    *x1 = x0 <= r.left ? r.left : r.right;
    return HIT_WALL;
  }
  *y1 = y0 <= r.top ? r.top : r.bottom;
  return 0;
}

}  // namespace

void ResetPlatformTable() {
  std::fill(std::begin(PlatformTable.entries), std::end(PlatformTable.entries), int16_t(-1));
  std::fill(std::begin(PlatformTable.bodies), std::end(PlatformTable.bodies), SolidBody{});
  PlatformTable.used = 0;
}

int RegisterPlatform(int16_t enemySlot) {
  for (int i = 0; i < PLATFORM_TABLE_SIZE; ++i) {
    if (PlatformTable.entries[i] >= 0) continue;
    PlatformTable.entries[i] = enemySlot;
    PlatformTable.bodies[i] = SolidBody{};
    PlatformTable.used = int16_t(std::max<int>(PlatformTable.used, i + 1));
    return i;
  }
  return -1;
}

void ReleasePlatform(int entry) {
  if (entry < 0 || entry >= PLATFORM_TABLE_SIZE) return;
  PlatformTable.entries[entry] = -1;
  PlatformTable.bodies[entry] = SolidBody{};
}

const SolidBody* SolidOfEntry(int entry) {
  if (entry < 0 || entry >= PlatformTable.used || entry >= PLATFORM_TABLE_SIZE) return nullptr;
  if (PlatformTable.entries[entry] < 0) return nullptr;
  const SolidBody& body = PlatformTable.bodies[entry];
  if (!body.active || body.halfWidth == 0) return nullptr;
  return &body;
}

int SegmentHitsSolid(int entry, double* x1, double* y1, double x0, double y0) {
  const SolidBody* s = SolidOfEntry(entry);
  if (!s) return -1;
  return SegmentHitsRect(SolidAt(*s, s->x, s->y), x1, y1, x0, y0);
}

int SegmentHitsSolids(double x1, double y1, double x0, double y0) {
  for (int i = 0; i < PlatformTable.used; ++i) {
    double hx = x1, hy = y1;
    int result = SegmentHitsSolid(i, &hx, &hy, x0, y0);
    if (result >= 0) return result;
  }
  return -1;
}

int MoveBoxAgainstSolids(double* x, double* y, bool airborne, int halfWidth, int top, int bottom,
                         double prevX, double prevY, int* side, bool* crushed, int16_t* standingOn,
                         bool* carried) {
  *side = 0;
  *crushed = false;
  *carried = false;
  double refPrevY = prevY;
  if (!airborne) {
    if (const SolidBody* s = SolidOfEntry(*standingOn)) {
      *y = s->y - s->up - bottom;
      refPrevY = s->prevY - s->up - bottom;
    }
  }
  int landedOn = -1;
  bool head = false;
  bool blockedLeft = false, blockedRight = false;
  for (int i = 0; i < PlatformTable.used; ++i) {
    const SolidBody* s = SolidOfEntry(i);
    if (!s) continue;
    Rect now = SolidAt(*s, s->x, s->y);
    Rect before = SolidAt(*s, s->prevX, s->prevY);
    Rect boxNow = BoxAt(*x, *y, halfWidth, top, bottom);
    Rect boxBefore = BoxAt(prevX, refPrevY, halfWidth, top, bottom);
    if (!Overlap(boxNow, now) && !Overlap(boxBefore, before)) continue;

    bool wasAbove = boxBefore.bottom <= before.top + LANDING_SLACK;
    bool riding = *standingOn == i && !airborne;
    // A solid that drops away faster than the box falls leaves it behind: no contact.
    if (wasAbove && !riding && boxNow.bottom < now.top) continue;
    if ((wasAbove && boxNow.bottom >= now.top) || riding) {
      *y = s->y - s->up - bottom + s->vy;
      landedOn = i;
      if (head) *crushed = true;
      continue;
    }
    bool wasBelow = boxBefore.top >= before.bottom;
    if (wasBelow && boxNow.top <= now.bottom) {
      *y = s->y + s->down + top + std::max(s->vy, 0.0);
      head = true;
      if (landedOn >= 0) *crushed = true;
      continue;
    }
    if (boxBefore.right <= before.left) {
      *x = s->x - (s->halfWidth + halfWidth) + std::min(s->vx, 0.0);
      *side = -1;
    } else if (boxBefore.left >= before.right) {
      *x = s->x + (s->halfWidth + halfWidth) + std::max(s->vx, 0.0);
      *side = 1;
    } else {
      double fromLeft = boxNow.right - now.left;
      double fromRight = now.right - boxNow.left;
      if (std::min(fromLeft, fromRight) <= SIDE_SNAP) {
        bool leftSide = fromLeft <= fromRight;
        *x = leftSide ? now.left - halfWidth : now.right + halfWidth;
        *side = leftSide ? -1 : 1;
      } else if (game.stageFrames > SETTLE_FRAMES) {
        *crushed = true;
      }
    }
    (*side < 0 ? blockedRight : blockedLeft) |= *side != 0;
  }
  // Two solids closing in from both sides squeeze the box between them.
  if (blockedLeft && blockedRight) *crushed = true;
  if (landedOn >= 0 && *side == 0) {
    const SolidBody& s = PlatformTable.bodies[landedOn];
    *x += s.vx;
    *carried = *x + halfWidth >= s.x - s.halfWidth && *x - halfWidth <= s.x + s.halfWidth;
  }
  *standingOn = int16_t(landedOn);
  if (landedOn >= 0) return 1;
  return head ? -1 : 0;
}

int PushOutOfSolids(double* x, double* y, double x0, double y0, int halfWidth, int up, int down,
                    int* side) {
  int result = -1;
  bool pushedLeft = false, pushedRight = false, pushedUp = false, pushedDown = false;
  *side = 0;
  for (int i = 0; i < PlatformTable.used; ++i) {
    const SolidBody* s = SolidOfEntry(i);
    if (!s) continue;
    // The solid's box grown by the moving box, tested in the solid's own frame so that a
    // platform driving into a box pushes it instead of swallowing it.
    Rect r{-double(s->halfWidth + halfWidth), double(s->halfWidth + halfWidth),
           -double(s->up + down), double(s->down + up)};
    double ex = *x - s->x, ey = *y - s->y;
    double sx = x0 - s->prevX, sy = y0 - s->prevY;
    double hx = ex, hy = ey;
    int hit = SegmentHitsRect(r, &hx, &hy, sx, sy);
    if (hit < 0) continue;
    if (hit == HIT_INSIDE) return HIT_CRUSHED;
    // Push out along the axis that needs the shorter move.
    double pushX = sx <= r.left ? r.left - ex : (sx >= r.right ? r.right - ex : 1e30);
    double pushY = sy <= r.top ? r.top - ey : (sy >= r.bottom ? r.bottom - ey : 1e30);
    if (std::fabs(pushX) <= std::fabs(pushY)) {
      bool left = sx <= r.left;
      *x = s->x + (left ? r.left : r.right) + (left ? std::min(s->vx, 0.0) : std::max(s->vx, 0.0));
      *side = left ? SIDE_FROM_LEFT : SIDE_FROM_RIGHT;
      (left ? pushedLeft : pushedRight) = true;
      result = HIT_WALL;
    } else {
      bool above = sy <= r.top;
      *y = s->y + (above ? r.top : r.bottom) + (above ? std::min(s->vy, 0.0) : std::max(s->vy, 0.0));
      *side = above ? SIDE_FROM_ABOVE : SIDE_FROM_BELOW;
      (above ? pushedUp : pushedDown) = true;
      result = 0;
    }
    if ((pushedLeft && pushedRight) || (pushedUp && pushedDown)) return HIT_CRUSHED;
  }
  return result;
}
