/*
 * Shared steps for a landing craft's behaviour to call each frame. The legs step through Work[3]
 * on Age, the craft eases onto a pad with each axis capped, and it leaves by building up its own
 * velocity until it is freed off screen. The crush test and the floor probe only read the player's
 * box and the terrain.
 */
#include "enemy/airlift.h"

#include <algorithm>
#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "parts/part_pool.h"
#include "player/player.h"

void ExtendLegs(Enemy& e, bool out) {
  // Age % 6 gates each step, so folding from 0 to 3 takes three steps (up to 18 frames), and
  // further calls stay clamped at the ends.
  if (e.Age % 6 == 0) e.Work[3] = std::clamp(e.Work[3] + (out ? 1 : -1), 0, LEG_FRAMES - 1);
}

bool AttachLandingLegs(Enemy& e, double ax, double ay, double bx, double by) {
  // When list A refuses the first leg, the second is never tried.
  if (!AttachPartA(e, 0, LANDING_LEG, ax, ay, 0, nullptr, 0)) return false;
  return AttachPartB(e, 0, LANDING_LEG, bx, by, 0, nullptr, 0) != nullptr;
}

bool EaseToward(Enemy& e, double x, double y, double ease, double cruise) {
  const double dx = x - e.X, dy = y - e.Y;
  // Example: dx 100, ease 0.1, cruise 4 gives 10, capped to 4.
  e.X += std::clamp(dx * ease, -cruise, cruise);
  e.Y += std::clamp(dy * ease, -cruise, cruise);
  // Arrival is judged on the distance before this frame's move.
  return std::fabs(dx) < 2 && std::fabs(dy) < 2;
}

void ClimbAway(Enemy& e, double climb, double drift, double topSpeed) {
  ExtendLegs(e, false);
  e.Airborne = 1;  // its lift jets burn while it climbs
  e.VelY = std::max(e.VelY - climb, -topSpeed);
  e.VelX = std::clamp(e.VelX + drift, -topSpeed, topSpeed);
  e.X += e.VelX;
  e.Y += e.VelY;
  const double stern = drift < 0 ? 0.75 : -0.75;  // the smoke trails from its engines
  if (e.Age % 4 == 0) {
    SpawnEffect(EFFECT_SMOKE_PUFF, e.X + stern * e.Radius, e.Y + 10, Random15() & 1023, 0, 0, EFFECT_BAND_BACK, 1.0);
  }
  // The doubled radius frees it only well past the edge.
  if (IsOffScreen(e.X, e.Y, e.Radius * 2)) e.State = ENEMY_FREE;
}

void StartCraft(Enemy& e, int16_t radius) {
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  e.HitClass = 0;
  e.Radius = radius;
  e.ActiveMargin = -1;
}

bool MechNearBox(double x, double y, double halfWidth, double halfHeight, double clearance) {
  return std::fabs(player.X - x) < halfWidth + player.HalfWidth + clearance &&
         player.Y + player.BottomExtent > y - halfHeight - clearance &&
         player.Y - player.TopExtent < y + halfHeight + clearance;
}

double FloorUnder(double x, double y, double maxDrop) {
  double bottom = y;
  const double limit = y + maxDrop;
  while (bottom < limit && !SolidAtPoint(x, bottom)) bottom += 1;
  return bottom;
}
