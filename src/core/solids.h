// Solid enemies: lifts, elevators, bridges and other machinery the player stands on, rides
// and is crushed by. A platform enemy registers itself in the PlatformTable; the movers here
// read each entry as a box with its position at the start and at the end of the frame.
#pragma once

#include <cstdint>

constexpr int PLATFORM_TABLE_SIZE = 64;

// What the movers need of a platform: its box now and where it was when the frame began.
struct SolidBody {
  bool active = false;  // alive and solid this frame
  double x = 0, y = 0;
  double prevX = 0, prevY = 0;
  double vx = 0, vy = 0;
  int16_t halfWidth = 0, up = 0, down = 0;
};

struct PlatformTableState {
  int16_t entries[PLATFORM_TABLE_SIZE];  // enemy slots, -1 free
  int16_t used = 0;                      // one past the highest entry ever used
  // The body of each entry, kept up to date by the platform's owner every frame.
  SolidBody bodies[PLATFORM_TABLE_SIZE];
};

extern PlatformTableState PlatformTable;

void ResetPlatformTable();
// Takes the first free entry for an enemy slot; -1 when the table is full.
int RegisterPlatform(int16_t enemySlot);
void ReleasePlatform(int entry);
// The body of a usable entry (registered, active, with a width), or null.
const SolidBody* SolidOfEntry(int entry);

// The segment (x0, y0) -> (x1, y1) against one solid's box. 1768 both ends inside, 768 from
// the side, 0 from above or below, -1 a miss; on a hit the end point is moved to the contact.
int SegmentHitsSolid(int entry, double* x1, double* y1, double x0, double y0);
int SegmentHitsSolids(double x1, double y1, double x0, double y0);

// The walker's mover against the solids: lands on them and is carried, bumps its head,
// is stopped at their sides, and notices being crushed. Returns 1 standing, -1 head, 0 none.
int MoveBoxAgainstSolids(double* x, double* y, bool airborne, int halfWidth, int top, int bottom,
                         double prevX, double prevY, int* side, bool* crushed, int16_t* standingOn,
                         bool* carried);
// Resolves a box moving from (x0, y0) to (x, y) against every solid. Returns the last contact
// result (-1 none) or 9999 when it is squeezed; *side as the terrain segment test reports it.
int PushOutOfSolids(double* x, double* y, double x0, double y0, int halfWidth, int up, int down,
                    int* side);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const SolidBody& b) {
  v("active", b.active);
  v("x", b.x);
  v("y", b.y);
  v("prevX", b.prevX);
  v("prevY", b.prevY);
  v("vx", b.vx);
  v("vy", b.vy);
  v("halfWidth", b.halfWidth);
  v("up", b.up);
  v("down", b.down);
}
