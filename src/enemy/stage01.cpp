// Stage 1 opens on the landing pad. The carrier that set the mech down hangs over it for a
// moment, then roars away. Ahead, an enemy dropship comes in over the pit and lowers its
// landing platform with a tracked carrier on it: the platform settles across the pit as a
// bridge, the carrier rolls off toward the mech and lets out its soldiers, and the dropship
// climbs away.
#include "enemy/stage01.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/airlift.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "enemy/tracked_carrier.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

constexpr int CELL = 32;
constexpr int SOUND_ROAR = FIRST_STAGE_SOUND;          // the carrier's engines
constexpr int SOUND_WINCH = FIRST_STAGE_SOUND + 1;     // the platform coming down
constexpr int SOUND_TRACKS = FIRST_STAGE_SOUND + 2;    // the tracked carrier moving off

// ---- The carrier ----

constexpr int LIFT_JET = 22;
constexpr int16_t JET_SIZE = 260;      // percent: the carrier's jet is a big one
constexpr int CARRIER_WAIT = 90;       // frames over the pad before it leaves
constexpr int16_t CARRIER_RUMBLE = 40;
constexpr double CARRIER_BOB = 3;
constexpr double CARRIER_CLIMB = 0.05, CARRIER_DRIFT = -0.07, CARRIER_TOP_SPEED = 5;

enum CarrierPhase : int16_t { WAITING = 0, LEAVING = 1 };

void RunCarrier(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    StartCraft(e, 260);
    e.WorkReal[1] = e.Y;
    e.Work[3] = LEG_FRAMES - 1;  // legs down
    AttachPartA(e, 0, LIFT_JET, 40, 100, ANGLE_QUARTER, nullptr, JET_SIZE);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (e.Phase == WAITING) {
    e.Y = e.WorkReal[1] + CARRIER_BOB * SinA(NormalizeAngle(e.Age * 8));
    if (e.Age < CARRIER_WAIT) return;
    e.Phase = LEAVING;
    StartShake(CARRIER_RUMBLE);
    PlaySoundEffect(SOUND_ROAR);
  }
  ClimbAway(e, CARRIER_CLIMB, CARRIER_DRIFT, CARRIER_TOP_SPEED);
}

// ---- The landing platform ----

constexpr int PLATFORM = 2;                  // the category the mech stands on
constexpr int DECK_HALF_WIDTH = 64;          // the solid deck while it comes down, inside the pit
constexpr int DECK_REACH = 96;               // the whole deck: how far it can reach for the pit's edges
constexpr int DECK_HALF_HEIGHT = 32;
constexpr int DECK_REST_PROBE = 80;          // where its ends look for the pit's edges
constexpr double LOWERING = 1.6;
constexpr double MAX_DROP = 16 * CELL;
constexpr int16_t SETTLE_SHAKE = 12;
constexpr double UNDER_DECK = 8;             // a mech this close under the deck holds it up
constexpr int DUST_PUFFS = 4;

// Once down, the deck reaches out to the pit's edges (the farther one, as far as the deck
// goes), so no crack is left between the deck and the road on either side.
int ReachToEdges(double x, double level) {
  int reach = 0;
  for (int side : {-1, 1}) {
    int d = 0;
    while (d < DECK_REACH && !SolidAtPoint(x + side * d, level + 1)) ++d;
    reach = std::max(reach, d);
  }
  return std::max(reach, DECK_HALF_WIDTH);
}

// The road level the platform's ends come to rest on (both ends, the higher one wins).
double RestingLevel(double x, double y) {
  return std::min(FloorUnder(x - DECK_REST_PROBE, y, MAX_DROP), FloorUnder(x + DECK_REST_PROBE, y, MAX_DROP));
}

void RunPlatform(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = 0;
    SetBoxes(e, DECK_HALF_WIDTH, DECK_HALF_HEIGHT, DECK_HALF_HEIGHT, -1);
    if (!SetCategory(e, PLATFORM)) return;
    e.Radius = 3 * DECK_HALF_WIDTH / 2;
    e.ActiveMargin = -1;
    e.LastSeenX = e.X;
    e.LastSeenY = e.Y;
    e.WorkReal[0] = RestingLevel(e.X, e.Y - DECK_HALF_HEIGHT) + DECK_HALF_HEIGHT;  // its centre at rest
    PlaySoundEffect(SOUND_WINCH);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  if (e.Phase != 0) return;
  // It never presses down on a mech under it (one boosting up out of the pit).
  if (MechNearBox(e.X, e.Y + DECK_HALF_HEIGHT + UNDER_DECK / 2, DECK_HALF_WIDTH, UNDER_DECK / 2, 0)) return;
  e.Y = std::min(e.Y + LOWERING, e.WorkReal[0]);
  if (e.Y < e.WorkReal[0]) return;
  e.Phase = 1;
  e.TerrainHalfWidth = int16_t(ReachToEdges(e.X, e.Y - DECK_HALF_HEIGHT));
  StartShake(SETTLE_SHAKE);
  PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
  for (int i = 0; i < DUST_PUFFS; ++i) {
    const double side = i < DUST_PUFFS / 2 ? -1 : 1;
    SpawnEffect(EFFECT_STAGE_0, e.X + side * (DECK_REST_PROBE + 16 * (i % 2)), e.Y - 16, 0, side < 0 ? 512 : 0, 0.6,
                EFFECT_BAND_MIDDLE, 1.0);
  }
}

// ---- The tracked carrier ----

constexpr int WHEEL_FIRST_FRAME = LEG_FRAMES;  // the wheel's pictures follow the legs'
constexpr double ROLL_SPEED = 1.2;
constexpr double ROLL_DISTANCE = 8 * CELL;     // off the platform and onto the road
constexpr double KEEP_FROM_MECH = 200;         // it stops short of the mech
constexpr int SOLDIER = 1 * 64 + 0;
constexpr int SOLDIERS = 2;
constexpr int HATCH_FIRST = 40, HATCH_EVERY = 50;  // frames after it stops
constexpr double HATCH_BACK = 56, HATCH_UP = 48;   // the rear hatch on its deck

enum CarrierRun : int16_t { RIDING_DOWN = 0, ROLLING = 1, UNLOADING = 2, PARKED = 3 };

void Unload(Enemy& e) {
  if (game.stageCleared) {  // the fight is over: it brings no one
    e.Phase = PARKED;
    return;
  }
  const int t = e.Age - e.Work[1];
  if (t < HATCH_FIRST || (t - HATCH_FIRST) % HATCH_EVERY != 0) return;
  EnemySpawn soldier;
  soldier.type = SOLDIER;
  soldier.x = e.X - e.FacingX * HATCH_BACK;
  soldier.y = e.Y - HATCH_UP;
  soldier.facingX = e.FacingX;
  SpawnEnemy(soldier);
  if (++e.Work[2] >= SOLDIERS) e.Phase = PARKED;
}

// It rides the platform down (its tread on the deck), then rolls off. Without a platform
// under it, it drops onto the floor.
void RideDown(Enemy& e) {
  const Enemy* deck = EnemyOf(e.StandingOn);
  if (deck != nullptr) {
    e.Y = deck->Y - DECK_HALF_HEIGHT - TRACK_TREAD;
    if (deck->Phase == 0) return;
  } else {
    DriveTracks(e, 0);
    if (e.Airborne) return;
  }
  e.StandingOn = SlotRef{};
  e.Phase = ROLLING;
  PlaySoundEffect(SOUND_TRACKS);
}

void RunTrackedCarrier(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    if (!SetUpTrackedCarrier(e, WHEEL_FIRST_FRAME)) return;
    e.HitClass = 0;  // armoured through: shots pass by it
    e.WorkReal[1] = e.X;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  switch (e.Phase) {
    case RIDING_DOWN:
      RideDown(e);
      break;
    case ROLLING: {
      const bool onward = std::fabs(e.X - e.WorkReal[1]) < ROLL_DISTANCE && std::fabs(e.X - player.X) > KEEP_FROM_MECH;
      if (!onward || !DriveTracks(e, ROLL_SPEED * e.FacingX)) {
        DriveTracks(e, 0);
        e.Phase = UNLOADING;
        e.Work[1] = e.Age;
      }
      break;
    }
    case UNLOADING:
      DriveTracks(e, 0);
      Unload(e);
      break;
    default:
      DriveTracks(e, 0);
      break;
  }
}

// ---- The dropship ----

constexpr int LANDING_PLATFORM = 3 * 64 + 27;
constexpr int TRACKED_CARRIER = 1 * 64 + 26;
constexpr double WAKES_AT = 900;           // the mech this close on its left brings it in
constexpr double COMES_FROM_X = 700, COMES_FROM_Y = -260;
constexpr double DROPSHIP_EASE = 0.05, DROPSHIP_CRUISE = 6;
constexpr double DROPSHIP_BOB = 3;
constexpr double PLATFORM_BELOW = 130;     // the platform hangs under its cargo clamp
constexpr double LOAD_CLEARANCE = 16;
constexpr int AFTER_SETTLING = 60;         // frames it stays once the load is down
constexpr double LIFTOFF_CLIMB = 0.06, LIFTOFF_DRIFT = 0.08, LIFTOFF_TOP_SPEED = 6;

enum DropshipPhase : int16_t { AWAITING = 0, COMING_IN = 1, LOWERING_LOAD = 2, DEPARTING = 3 };

// The load as it comes out under the clamp: the platform with the carrier on its deck.
bool MechWhereLoadAppears(const Enemy& e) {
  const double top = e.Y + PLATFORM_BELOW - DECK_HALF_HEIGHT - TRACK_DECK - TRACK_TREAD;
  const double bottom = e.Y + PLATFORM_BELOW + DECK_HALF_HEIGHT;
  return MechNearBox(e.X, (top + bottom) / 2, TRACK_HALF_WIDTH, (bottom - top) / 2, LOAD_CLEARANCE);
}

void ReleaseLoad(Enemy& e) {
  EnemySpawn platform;
  platform.type = -LANDING_PLATFORM;  // the bridge comes down even once the way is clear
  platform.x = e.X;
  platform.y = e.Y + PLATFORM_BELOW;
  Enemy* deck = SpawnEnemy(platform);
  EnemySpawn carrier;
  carrier.type = TRACKED_CARRIER;
  carrier.x = e.X;
  carrier.y = platform.y - DECK_HALF_HEIGHT - TRACK_TREAD;
  carrier.facingX = -1;
  Enemy* load = SpawnEnemy(carrier);
  if (deck != nullptr && load != nullptr) load->StandingOn = RefTo(*deck);
  // It waits while the platform comes down, and a little longer.
  const double drop = RestingLevel(e.X, platform.y - DECK_HALF_HEIGHT) - (platform.y - DECK_HALF_HEIGHT);
  e.Work[1] = e.Age + int(drop / LOWERING) + AFTER_SETTLING;
}

void RunDropship(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    StartCraft(e, 160);
    e.WorkReal[0] = e.X;  // where it hovers
    e.WorkReal[1] = e.Y;
    e.X += COMES_FROM_X;
    e.Y += COMES_FROM_Y;
    AttachLandingLegs(e, 60, 58, -50, 58);
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  switch (e.Phase) {
    case AWAITING:
      if (player.X < e.WorkReal[0] - WAKES_AT) return;
      e.Phase = COMING_IN;
      PlaySoundEffect(SE_ENEMY_MISSILE);
      break;
    case COMING_IN:
      if (EaseToward(e, e.WorkReal[0], e.WorkReal[1], DROPSHIP_EASE, DROPSHIP_CRUISE) && !MechWhereLoadAppears(e)) {
        e.X = e.WorkReal[0];
        e.Y = e.WorkReal[1];
        e.Phase = LOWERING_LOAD;
        ReleaseLoad(e);
      }
      break;
    case LOWERING_LOAD:
      ExtendLegs(e, true);
      e.Y = e.WorkReal[1] + DROPSHIP_BOB * SinA(NormalizeAngle(e.Age * 6));
      if (e.Age >= e.Work[1]) {
        e.Phase = DEPARTING;
        PlaySoundEffect(SE_ENEMY_MISSILE);
      }
      break;
    default:
      ClimbAway(e, LIFTOFF_CLIMB, LIFTOFF_DRIFT, LIFTOFF_TOP_SPEED);
      break;
  }
}

}  // namespace

void Stage01Type24(Enemy& e) { RunCarrier(e); }
void Stage01Type25(Enemy& e) { RunDropship(e); }
void Stage01Type26(Enemy& e) { RunTrackedCarrier(e); }
void Stage01Type27(Enemy& e) { RunPlatform(e); }
