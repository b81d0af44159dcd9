#include "enemy/tracked_carrier.h"

#include <cmath>

#include "core/collision.h"
#include "enemy/enemy_actions.h"
#include "parts/part_pool.h"

namespace {

constexpr int WHEEL = 24;
constexpr double WHEEL_SPACING = 60, WHEEL_DROP = 29;
constexpr double FALL_GRAVITY = 0.24, FALL_TOP_SPEED = 8;
constexpr int TREAD_FRAMES = 4;
constexpr double TREAD_STEP = 3;  // pixels of road per tread picture
constexpr int WALL_PROBE_HEIGHT = 8;  // a wall is solid this high over its foot
constexpr double PROBE_STEP = 16;     // up the nose, finer than a cell
constexpr int MAX_CLIMB_BACK = 32;

double Foot(const Enemy& e) { return e.Y + TRACK_TREAD; }

// The ground under either end of the tread or its middle.
bool Carried(const Enemy& e) {
  const double foot = Foot(e);
  return SolidAtPoint(e.X - TRACK_HALF_WIDTH, foot) || SolidAtPoint(e.X, foot) ||
         SolidAtPoint(e.X + TRACK_HALF_WIDTH, foot);
}

bool Sunk(const Enemy& e) {
  const double foot = Foot(e) - 1;
  return SolidAtPoint(e.X - TRACK_HALF_WIDTH, foot) || SolidAtPoint(e.X, foot) ||
         SolidAtPoint(e.X + TRACK_HALF_WIDTH, foot);
}

// Something solid just ahead of its nose, from its foot up to `headroom` over its deck.
bool BlockedAhead(const Enemy& e, double nose, double headroom) {
  const double top = e.Y - TRACK_DECK - headroom;
  for (double y = Foot(e) - WALL_PROBE_HEIGHT; y > top; y -= PROBE_STEP) {
    if (SolidAtPoint(nose, y)) return true;
  }
  return SolidAtPoint(nose, top);
}

}  // namespace

bool SetUpTrackedCarrier(Enemy& e, int wheelFirstFrame) {
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  FaceDrive(e, -1);
  e.Radius = TRACK_HALF_WIDTH + 16;
  e.ActiveMargin = -1;
  SetBoxes(e, TRACK_HALF_WIDTH - 2, TRACK_DECK, TRACK_TREAD, -1);
  for (int i = 0; i < 3; ++i) {
    if (!AttachPartB(e, i, WHEEL, (i - 1) * WHEEL_SPACING, WHEEL_DROP, 0, nullptr, wheelFirstFrame)) return false;
  }
  return true;
}

void FaceDrive(Enemy& e, int side) {
  e.FacingX = int16_t(side < 0 ? -1 : 1);
  e.Facing4 = side < 0 ? 0 : 3;
  e.Facing6 = side < 0 ? 0 : 5;
}

bool DriveTracks(Enemy& e, double speed, double headroom) {
  bool moved = true;
  const double nose = e.X + (speed < 0 ? -1 : 1) * (TRACK_HALF_WIDTH + 2);
  if (speed != 0 && BlockedAhead(e, nose, headroom)) {
    speed = 0;
    moved = false;
  }
  e.X += speed;
  e.VelX = speed;
  if (Carried(e)) {
    e.VelY = 0;
    e.Airborne = 0;
  } else {
    e.Airborne = 1;
    e.VelY = std::fmin(e.VelY + FALL_GRAVITY, FALL_TOP_SPEED);
    e.Y += e.VelY;
    // Landed in the ground: back up onto its top.
    for (int i = 0; i < MAX_CLIMB_BACK && Sunk(e); ++i) e.Y -= 1;
  }
  e.WorkReal[3] += std::fabs(speed);
  e.Frame = int16_t(int(e.WorkReal[3] / TREAD_STEP) % TREAD_FRAMES);
  return moved;
}
