// The extraction of stage 12: the carrier that comes in low over the pad and lowers a lift,
// and the dropship that waits at the pad for the mech and lifts off once the stage is won.
#include "enemy/stage12.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/airlift.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int PLATFORM = 2;  // the category the mech and walkers stand on
constexpr int CELL = 32;

// ---- The carrier ----

constexpr double CARRIER_COMES_FROM = 520;  // to the right of its place
constexpr double CARRIER_HOVERS_LOWER = 96;  // than its map cell, so its belly shows over the pad
constexpr double CARRIER_CRUISE = 6.0, CARRIER_EASE = 0.02;
constexpr double CARRIER_BOB = 3;
constexpr int16_t CARRIER_RUMBLE = 24;
constexpr double LIFT_BELOW = 150;  // the lift hangs this far under the carrier's centre
constexpr int LIFT = 3 * 64 + 26;

enum CarrierPhase : int16_t { COMING_IN = 0, HOVERING = 1 };

constexpr int LIFT_HALF_WIDTH = 96, LIFT_HALF_HEIGHT = 32;
constexpr double LIFT_CLEARANCE = 24;

// A lift that came out of the belly onto a mech boosting up there, or that came down on a
// mech standing under it before it could get away, would crush it: the carrier holds it
// until the mech is out from under it.
bool MechUnderLift(double x, double y) {
  return std::fabs(player.X - x) < LIFT_HALF_WIDTH + player.HalfWidth + LIFT_CLEARANCE &&
         player.Y + player.BottomExtent > y - LIFT_HALF_HEIGHT - LIFT_CLEARANCE;
}

void RunCarrier(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    StartCraft(e, 260);
    e.WorkReal[0] = e.X;  // where it hovers
    e.WorkReal[1] = e.Y + CARRIER_HOVERS_LOWER;
    e.X += CARRIER_COMES_FROM;
    AttachLandingLegs(e, -40, 110, 120, 104);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  const double toGo = e.WorkReal[0] - e.X;
  e.X += std::clamp(toGo * CARRIER_EASE * 4, -CARRIER_CRUISE, CARRIER_CRUISE);
  e.Y = e.WorkReal[1] + CARRIER_BOB * SinA(NormalizeAngle(e.Age * 8));
  if (e.Phase == COMING_IN) {
    ExtendLegs(e, false);
    if (std::fabs(toGo) < 2 && !MechUnderLift(e.X, e.WorkReal[1] + LIFT_BELOW)) {
      e.Phase = HOVERING;
      StartShake(CARRIER_RUMBLE);
      PlaySoundEffect(SE_QUAKE_LONG);
      EnemySpawn lift;
      lift.type = -LIFT;  // it comes down even once the way is clear
      lift.x = e.X;
      lift.y = e.WorkReal[1] + LIFT_BELOW;
      SpawnEnemy(lift);
    }
    return;
  }
  ExtendLegs(e, true);
}

// ---- The lift ----

constexpr double LIFT_LOWERING = 1.6;
constexpr double MAX_DROP = 20 * CELL;

void RunLift(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = 0;
    SetBoxes(e, LIFT_HALF_WIDTH, LIFT_HALF_HEIGHT, LIFT_HALF_HEIGHT, -1);
    if (!SetCategory(e, PLATFORM)) return;
    e.Radius = LIFT_HALF_WIDTH;
    e.ActiveMargin = -1;
    e.LastSeenX = e.X;
    e.LastSeenY = e.Y;
    // It comes down until its feet stand on whatever is below it.
    e.WorkReal[0] = FloorUnder(e.X, e.Y + LIFT_HALF_HEIGHT, MAX_DROP) - LIFT_HALF_HEIGHT;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  if (e.Phase != 0) return;
  e.Y = std::min(e.Y + LIFT_LOWERING, e.WorkReal[0]);
  if (e.Y >= e.WorkReal[0]) {
    e.Phase = 1;
    StartShake(6);
    PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
  }
}

// ---- The dropship ----

constexpr double DROPSHIP_BOB = 4;
constexpr double LIFTOFF_CLIMB = 0.06, LIFTOFF_DRIFT = 0.08;
constexpr double LIFTOFF_TOP_SPEED = 6;

void RunDropship(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    StartCraft(e, 160);
    e.WorkReal[0] = e.Y;
    e.Work[3] = LEG_FRAMES - 1;  // legs down
    AttachLandingLegs(e, 60, 58, -50, 58);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (!game.stageCleared) {
    // It waits over the pad, engines idling.
    e.Y = e.WorkReal[0] + DROPSHIP_BOB * SinA(NormalizeAngle(e.Age * 6));
    return;
  }
  // The stage is won: legs up, and away.
  if (e.Phase == 0) {
    e.Phase = 1;
    PlaySoundEffect(SE_ENEMY_MISSILE);
  }
  ClimbAway(e, LIFTOFF_CLIMB, LIFTOFF_DRIFT, LIFTOFF_TOP_SPEED);
}

}  // namespace

void Stage12Type24(Enemy& e) { RunCarrier(e); }
void Stage12Type25(Enemy& e) { RunDropship(e); }
void Stage12Type26(Enemy& e) { RunLift(e); }
