#include "enemy/standard_drones.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "enemy/walker.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"

namespace {

// Part kinds.
constexpr int POD_GUN = 11;
constexpr int EXHAUST_PLUME = 15;
constexpr int TRIP_CIRCLE = 21;

constexpr double EMERGE_EASE = 0.1;  // a flier slides out of its wall slowly at first
constexpr int SHAKE_ON_DEATH = 4;
constexpr int SIGHT_CONE = 512;  // fliers look all around them

// ---- The drone ----

constexpr double DRONE_SPEED = 3.2;
constexpr double DRONE_TURN = 4;
constexpr double DRONE_HEIGHT = 160;   // above the mech
constexpr double DRONE_SIDE = 60;      // to one side of it
constexpr double DRONE_HEADROOM = 40;  // kept under a low ceiling
constexpr int DODGE_AIM_TOLERANCE = 16;
constexpr int DODGE_COOLDOWN = 480;  // frames before it dodges again
constexpr int DODGE_FRAMES = 32;
constexpr double DODGE_SPEED = 6.4, DODGE_SPEED_UNAWARE = 3.2;
constexpr int CRUISE_REPICK = 60;
constexpr int CRUISE_BASE = 12, CRUISE_SPREAD = 24;  // tenths of a pixel per frame
constexpr double CRUISE_EASE = 0.1;
constexpr double LEAN_PER_SPEED = 6;  // it leans into its motion
// Near its station it slows down, so its loops close into a hover instead of swinging
// through the mech's own level; and it pulls up from the ground under it.
constexpr double SETTLE_DISTANCE_PER_SPEED = 40;
constexpr double SETTLE_MIN_SPEED = 0.8;
constexpr double GROUND_CLEARANCE = 48;
constexpr double PULL_UP_TURN = 16;

// Work slots of the drone.
constexpr int DODGE_TIMER = 0, SIDE = 1, DASH_LEFT = 2, DASH_HEADING = 3;
constexpr int CRUISE = 0;  // WorkReal

// ---- The flying bomb ----

constexpr double BOMB_SPEED = 4;
constexpr double BOMB_TURN = 3;  // wide enough to be jumped over
constexpr int BOMB_FUSE_FRAME_EVERY = 4;
constexpr int PICTURE_FACES = ANGLE_HALF;  // the bomb's picture points left

// ---- The bomber ----

constexpr double BOMBER_SPEED = 2.4;
constexpr double BOMBER_EASE = 0.08;
constexpr double BOMBER_FOLLOW = 0.05;  // of the distance to the mech's x, per frame
constexpr double BOMBER_HEIGHT = 176;
constexpr double BOMBER_CLIMB = 1.0;
constexpr double BOMBER_LEAVE_SPEED = 3.0;
constexpr double OVERHEAD = 4;  // directly above the mech
constexpr int BOMBER_WAIT[4] = {128, 64, 0, 0};  // EASY .. INSANE
constexpr int FALLING_BOMB = 1;
constexpr int WARNING_BLINK_EVERY = 8;
constexpr int16_t WARNING_FLASH = 128;
constexpr int ROTOR_FRAMES = 4;
constexpr int BOMBER_RIGHT_FRAMES = 4;  // frames 4..7 face right

// Work slots of the bomber.
constexpr int OVERHEAD_FRAMES = 0, DROPPED = 1;

double BodyY(const Enemy& e) { return e.Y + e.BodyOffsetY; }

// Set-up shared by the fliers: airborne from the start, buried in the wall on the far side
// from the mech and heading out toward it.
void SetUpFlier(Enemy& e, int hp, int halfWidth) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, hp, true);
  SetBoxes(e, halfWidth, halfWidth, halfWidth, -1);
  e.Airborne = 1;
  e.ForceAirborne = 1;
  e.Frame = 0;
  e.GroundFactor = EMERGE_EASE;
  FaceTargetOnce(e);
  if (e.EmergeVertical) e.AngleReal = e.WallEmerge < 0 ? ANGLE_UP : ANGLE_DOWN;
  else e.AngleReal = e.WallEmerge < 0 ? ANGLE_LEFT : ANGLE_RIGHT;
}

// While it is still in its wall it only slides out, gathering speed. True while it does.
bool Emerging(Enemy& e, double flightSpeed) {
  if (e.WallEmerge == 0) return false;
  e.GroundFactor = std::min(flightSpeed, e.GroundFactor + EMERGE_EASE);
  return EmergeFromWall(e, e.GroundFactor, false) != 0;
}

// One step along its heading at its speed, plus the push of a contact with the mech.
void Fly(Enemy& e) {
  const int heading = int(e.AngleReal);
  e.VelX = CosA(heading) * e.GroundFactor;
  e.VelY = SinA(heading) * e.GroundFactor;
  e.X += e.VelX + CosA(e.PushAngle) * e.PushSpeed;
  e.Y += e.VelY + SinA(e.PushAngle) * e.PushSpeed;
}

void SmallBlastDeath(Enemy& e) {
  StartShake(SHAKE_ON_DEATH);
  if (!IsOffScreen(e.X, BodyY(e), e.Radius)) ExplodeHit(e.X, BodyY(e), true);
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  e.State = ENEMY_FREE;
}

// ---- The drone ----

void SetUpDrone(Enemy& e) {
  SetUpFlier(e, 48, 12);
  SetHitCircle(e, 0, 16, 0, 0);
  e.HitClass = 3;
  e.Radius = 24;
  e.ActiveMargin = 48;
  e.Work[SIDE] = e.Slot % 2 != 0 ? -1 : 1;  // odd slots keep to the mech's left
  e.WorkReal[CRUISE] = DRONE_SPEED;
  AttachPartB(e, 0, POD_GUN, 0, 12, ANGLE_DOWN, nullptr, 0);
}

// Where the drone wants to be: above the mech, to its side, and under any low ceiling.
void DroneGoal(const Enemy& e, double* x, double* y) {
  *x = player.X + e.Work[SIDE] * DRONE_SIDE;
  int row;
  const double ceiling = CeilingAbove(player.X, player.Y, 0, 0, &row, true);
  *y = player.Y - DRONE_HEIGHT;
  if (row >= 0) *y = std::max(*y, std::min(player.Y, ceiling + DRONE_HEADROOM));
}

// The mech's gun points at the drone.
bool AimedAt(const Enemy& e) {
  const int toDrone = AngleTo(player.X, player.Y, e.X, BodyY(e));
  return std::abs(AngleDeltaInt(toDrone, player.Aim)) < DODGE_AIM_TOLERANCE;
}

void FlyDrone(Enemy& e) {
  if (game.stageCleared) e.HitClass = 3;
  if (Emerging(e, DRONE_SPEED)) return;
  LookForPlayer(e, SIGHT_CONE, ANGLE_DOWN);
  if (e.Work[DODGE_TIMER] > 0) e.Work[DODGE_TIMER]--;
  if (e.Work[DASH_LEFT] == 0 && e.Work[DODGE_TIMER] == 0 && e.Awareness == AWARENESS_ENGAGED && AimedAt(e)) {
    // Dart across to the other side of the mech.
    e.Work[DODGE_TIMER] = DODGE_COOLDOWN;
    e.Work[DASH_LEFT] = DODGE_FRAMES;
    e.Work[DASH_HEADING] = e.Work[SIDE] > 0 ? ANGLE_LEFT : ANGLE_RIGHT;
  }
  if (e.Work[DASH_LEFT] > 0) {
    e.AngleReal = NormalizeAngleReal(TurnToward(e.Work[DASH_HEADING], e.AngleReal, DRONE_TURN * 4));
    e.GroundFactor = e.Awareness == AWARENESS_UNAWARE ? DODGE_SPEED_UNAWARE : DODGE_SPEED;
    if (--e.Work[DASH_LEFT] == 0) e.Work[SIDE] = -e.Work[SIDE];
  } else {
    double gx, gy;
    DroneGoal(e, &gx, &gy);
    e.AngleReal = NormalizeAngleReal(TurnToward(AngleTo(e.X, e.Y, gx, gy), e.AngleReal, DRONE_TURN));
    if (SolidAtPoint(e.X, e.Y + GROUND_CLEARANCE)) e.AngleReal = NormalizeAngleReal(TurnToward(ANGLE_UP, e.AngleReal, PULL_UP_TURN));
    if (e.Age % CRUISE_REPICK == 0) e.WorkReal[CRUISE] = (CRUISE_BASE + Random15() % CRUISE_SPREAD) / 10.0;
    const double settle = std::max(SETTLE_MIN_SPEED, Distance(e.X, e.Y, gx, gy) / SETTLE_DISTANCE_PER_SPEED);
    e.GroundFactor = ApproachValue(e.GroundFactor, CRUISE_EASE, std::min(e.WorkReal[CRUISE], settle));
  }
  Fly(e);
  e.Angle = NormalizeAngle(int(std::lround(e.VelX * LEAN_PER_SPEED)));
  e.Frame = int16_t((e.Age / 2) % 4);
}

// ---- The flying bomb ----

void SetUpBomb(Enemy& e) {
  SetUpFlier(e, 64, 16);
  SetHitCircle(e, 0, 18, 0, 0);
  e.HitClass = 3;  // shots hit the body; its trip circle touches the mech
  e.ContactDamage = 1;
  e.Radius = 32;
  e.ActiveMargin = 64;
  e.Facing4 = 0;  // it turns by its angle, never by its picture
  e.Angle = NormalizeAngle(int(e.AngleReal) - PICTURE_FACES);
  if (!AttachPartA(e, 0, EXHAUST_PLUME, 22, 0, 0, nullptr, 0)) return;
  AttachPartB(e, 0, TRIP_CIRCLE, 0, 0, 0, nullptr, 0);
}

void FlyBomb(Enemy& e) {
  if (game.stageCleared) e.HitClass = 3;
  e.Facing4 = 0;
  e.Frame = int16_t((e.Age / BOMB_FUSE_FRAME_EVERY) % 4);
  if (Emerging(e, BOMB_SPEED)) return;
  LookForPlayer(e, SIGHT_CONE, int(e.AngleReal));
  if (e.Awareness != AWARENESS_UNAWARE && game.hp > 0) {
    const int toMech = AngleTo(e.X, e.Y, HitCircleX(0), HitCircleY(0));
    e.AngleReal = NormalizeAngleReal(TurnToward(toMech, e.AngleReal, BOMB_TURN));
  }
  e.GroundFactor = BOMB_SPEED;
  Fly(e);
  e.Angle = NormalizeAngle(int(e.AngleReal) - PICTURE_FACES);
  if (SolidAtPoint(e.X, e.Y)) e.State = ENEMY_DESTROYED;  // it blows up on the wall it rams
}

// ---- The bomber ----

void SetUpBomber(Enemy& e) {
  SetUpFlier(e, 80, 16);
  SetHitCircle(e, 0, 12, -14, 2);
  SetHitCircle(e, 1, 12, 4, 0);
  SetHitCircle(e, 2, 10, 22, -2);
  e.Radius = 40;
  e.ActiveMargin = 64;
}

void DropBomb(Enemy& e) {
  e.Work[DROPPED] = 1;
  LaunchMissile(FALLING_BOMB, e.X, BodyY(e), 0, e.Slot);
}

int WaitBeforeDrop() { return BOMBER_WAIT[std::clamp<int>(game.Difficulty, 0, 3)]; }

void FlyBomber(Enemy& e) {
  if (game.stageCleared) {
    e.State = ENEMY_DESTROYED;
    return;
  }
  if (!Emerging(e, BOMBER_SPEED)) {
    LookForPlayer(e, SIGHT_CONE, ANGLE_DOWN);
    if (e.Work[DROPPED]) {
      // The run is over: away the way it faces, climbing.
      e.VelX = ApproachValue(e.VelX, BOMBER_EASE, e.FacingX * BOMBER_LEAVE_SPEED);
      e.VelY = -BOMBER_CLIMB;
    } else {
      const double want = std::clamp((player.X - e.X) * BOMBER_FOLLOW, -BOMBER_SPEED, BOMBER_SPEED);
      e.VelX = ApproachValue(e.VelX, BOMBER_EASE, want);
      e.VelY = std::clamp((player.Y - BOMBER_HEIGHT - e.Y) * BOMBER_FOLLOW, -BOMBER_CLIMB, BOMBER_CLIMB);
      const bool overhead = std::fabs(player.X - e.X) <= OVERHEAD && !IsOffScreen(e.X, BodyY(e), 0) && game.hp > 0;
      e.Work[OVERHEAD_FRAMES] = overhead ? e.Work[OVERHEAD_FRAMES] + 1 : 0;
      // Over the mech its bomb bay blinks until the bomb falls.
      if (overhead && e.Work[OVERHEAD_FRAMES] % WARNING_BLINK_EVERY == 1) e.Flash = WARNING_FLASH;
      if (overhead && e.Work[OVERHEAD_FRAMES] > WaitBeforeDrop()) DropBomb(e);
    }
    e.X += e.VelX + CosA(e.PushAngle) * e.PushSpeed;
    e.Y += e.VelY + SinA(e.PushAngle) * e.PushSpeed;
    if (e.VelX > 0.2) e.FacingX = 1;
    if (e.VelX < -0.2) e.FacingX = -1;
  }
  e.Facing4 = e.FacingX > 0 ? 3 : 0;
  e.Frame = int16_t((e.Age / 2) % ROTOR_FRAMES + (e.FacingX > 0 ? BOMBER_RIGHT_FRAMES : 0));
}

void BomberDeath(Enemy& e) {
  if (!e.Work[DROPPED]) DropBomb(e);
  if (!IsOffScreen(e.X, BodyY(e), e.Radius)) ExplodeHit(e.X, BodyY(e), true);
  PlaySoundEffect(SE_ENEMY_DEATH_LARGE);
  e.State = ENEMY_FREE;
}

template <void (*SetUp)(Enemy&), void (*Active)(Enemy&), void (*Death)(Enemy&)>
void Run(Enemy& e) {
  switch (e.State) {
    case ENEMY_SPAWNED: SetUp(e); break;
    case ENEMY_ACTIVE: Active(e); break;
    case ENEMY_DESTROYED: Death(e); break;
    default: break;
  }
}

}  // namespace

void Standard7a(Enemy& e) { Run<SetUpDrone, FlyDrone, SmallBlastDeath>(e); }

void Standard10a(Enemy& e) { Run<SetUpBomb, FlyBomb, SmallBlastDeath>(e); }

void Standard11a(Enemy& e) { Run<SetUpBomber, FlyBomber, BomberDeath>(e); }
