// The elevator fight of stage 4: a platform carries the mech up the shaft to a flying gunship
// that hunts it from above and fires missile salvos; the gunship's wreck lands on the
// platform and sends it down again to the door. Soldiers drop onto the platform on the way
// up, and drones and flying bombs come out of the shaft walls.
#include "enemy/stage04.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/angles.h"
#include "base/game_state.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/elevator.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_sounds.h"
#include "enemy/standard_drones.h"
#include "enemy/standard_walkers.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

// The shaft's elevator: it carries the mech up to the gunship, and the gunship's wreck sends
// it down again to the door.
constexpr ElevatorPlan SHAFT_ELEVATOR = {448, -0.8, true, true};

constexpr double ELEVATOR_FALLS = -999;
constexpr int PLATFORM = 2;  // the category the mech and walkers stand on  // written into ElevatorTop by the landing wreck

// ---- The flying gunship ----------------------------------------------------------------

enum BossPhase : int16_t { ENTRY = 0, HUNTING = 1, SALVO = 2 };

constexpr int BOSS_HP = 4100;
constexpr double BOSS_SPEED = 3.2;
constexpr int DOWN = 256, UP = 768, RIGHT = 0, LEFT = 512;
constexpr double ENTRY_BRAKE = 0.1;
constexpr double HOME_REACH = 24;
constexpr double HUNT_TURN = 4;
constexpr double HOVER_ABOVE = 200, HOVER_ASIDE = 64;
constexpr double BRAKE_ABOVE = 120;
constexpr double HUNT_BRAKE = 0.1, CLOSE_BRAKE = 0.2, SALVO_BRAKE = 0.05, CRUISE_STEP = 0.1;
constexpr int HUNT_FRAMES = 480;
constexpr double SALVO_DRIFT = 0.8, SALVO_DRIFT_STEP = 0.02;
constexpr int SALVO_END = 80;
constexpr double WRECK_FALL = 0.23999999463558197;
constexpr int HOMING_MISSILE = 0;

// The engine pods, the core, the missile hatches it opens for a salvo and its two cannons.
constexpr int POD = 24, CORE = 25, HATCH = 26, CANNON = 27;
constexpr int HATCH_LEFT = 0, HATCH_RIGHT = 1;  // list B

// A salvo: on these frames a pair of missiles leaves the hull, fanning out as it goes.
struct SalvoPair {
  int frame;
  int alongLeft, sideLeft, angleLeft;
};
constexpr SalvoPair SALVO_PAIRS[] = {{32, -41, -11, 576}, {48, -37, -24, 640}, {64, -25, -34, 704}};

// The stage-8 twin turns back at fixed x bounds instead of near its home, never steers below
// a height, and its wreck bursts at a fixed depth instead of on an elevator.
struct GunshipPlan {
  bool eightsBounds;
  double minX, maxX;
  double lowestPoint;
  double brakeAbove;
  double wreckY;
};
constexpr GunshipPlan STAGE4_PLAN = {false, 0, 0, 0, BRAKE_ABOVE, 0};
constexpr GunshipPlan STAGE8_PLAN = {true, 5504, 6080, 352, 112, 576};

double Speed(const Enemy& e) { return e.GroundFactor; }

void SetBusy(Enemy& e, int value) {
  for (int i : {HATCH_LEFT, HATCH_RIGHT}) {
    if (EnemyPart* hatch = ListedPartB(e, i)) hatch->Busy = int16_t(value);
  }
}

void SetUpGunship(Enemy& e, const GunshipPlan& plan) {
  e.State = ENEMY_ACTIVE;
  SetHp(e, BOSS_HP, true);
  SetHitCircle(e, 0, 48, 0, 0);
  SetBoxes(e, 116, 48, 48, -1);
  e.Frame = 0;
  e.Radius = 160;
  e.ActiveMargin = 320;
  e.Airborne = 1;
  e.GroundFactor = BOSS_SPEED;
  e.AngleReal = DOWN;
  if (!plan.eightsBounds) e.X += 16;
  e.WorkReal[0] = e.X;
  EnemyPart* core = AttachPartA(e, 2, CORE, 0, 0, 0, nullptr, 0);
  if (core == nullptr) return;
  if (!AttachPartA(e, 0, POD, -107, 5, 0, core, 0)) return;
  if (!AttachPartA(e, 1, POD, 107, 5, 0, core, 0)) return;
  if (!AttachPartB(e, HATCH_LEFT, HATCH, -11, -40, 0, nullptr, 0)) return;
  if (!AttachPartB(e, HATCH_RIGHT, HATCH, 11, -40, 0, nullptr, 1)) return;
  if (!AttachPartB(e, 2, CANNON, -35, 19, DOWN, nullptr, 0)) return;
  if (!AttachPartB(e, 3, CANNON, 35, 19, DOWN, nullptr, 1)) return;
  SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, e.Slot, -1, false, false);
}

// Turns back toward home (or inside the stage-8 bounds) once it strays; true while it does.
bool TurnBack(Enemy& e, const GunshipPlan& plan) {
  const double heading = e.AngleReal;
  const bool headingLeft = heading > DOWN && heading < UP;
  const bool headingRight = heading < DOWN || heading > UP;
  const bool farLeft = plan.eightsBounds ? e.X < plan.minX : e.X < e.WorkReal[0] - HOME_REACH;
  const bool farRight = plan.eightsBounds ? e.X > plan.maxX : e.X > e.WorkReal[0] + HOME_REACH;
  if (farLeft && headingLeft) {
    e.GroundFactor = ApproachValue(Speed(e), HUNT_BRAKE, 0);
    if (Speed(e) <= 0) e.AngleReal = world.StageCounter != 0 ? 896 : RIGHT;
    return true;
  }
  if (farRight && headingRight) {
    e.GroundFactor = ApproachValue(Speed(e), HUNT_BRAKE, 0);
    if (Speed(e) <= 0) e.AngleReal = world.StageCounter != 0 ? 640 : LEFT;
    return true;
  }
  return false;
}

void Hunt(Enemy& e, const GunshipPlan& plan) {
  ++e.Work[0];
  bool braked = TurnBack(e, plan);
  if (!braked) {
    const double side = player.X < e.WorkReal[0] ? HOVER_ASIDE : -HOVER_ASIDE;
    double pointY = HitCircleY(0) - HOVER_ABOVE;
    if (plan.eightsBounds) pointY = std::min(pointY, plan.lowestPoint);
    const int toward = AngleTo(e.X, e.Y, HitCircleX(0) + side, pointY);
    e.AngleReal = NormalizeAngleReal(TurnToward(toward, e.AngleReal, HUNT_TURN));
  }
  const bool movingDown = SineTable[NormalizeAngle(int(e.AngleReal))] > 0 && Speed(e) > 0;
  if (HitCircleY(0) - e.Y < plan.brakeAbove && movingDown) {
    e.GroundFactor = ApproachValue(Speed(e), CLOSE_BRAKE, 0);
    braked = true;
  }
  if (e.Work[0] > HUNT_FRAMES) {
    e.GroundFactor = ApproachValue(Speed(e), SALVO_BRAKE, 0);
    if (Speed(e) <= 0) {
      e.AngleReal = UP;
      e.Phase = SALVO;
      e.Work[0] = 0;
    }
  } else if (!braked) {
    e.GroundFactor = ApproachValue(Speed(e), CRUISE_STEP, BOSS_SPEED);
  }
  SetBusy(e, 0);
}

void LaunchFrom(const Enemy& e, int along, int side, int angle) {
  const double x = RotateOffsetX(e.X, along, side, e.Angle);
  const double y = RotateOffsetY(e.Y + e.BodyOffsetY, along, side, e.Angle);
  LaunchMissile(HOMING_MISSILE, x, y, angle, e.Slot);
}

void Salvo(Enemy& e) {
  ++e.Work[0];
  e.GroundFactor = ApproachValue(Speed(e), SALVO_DRIFT_STEP, SALVO_DRIFT);
  SetBusy(e, 1);
  for (const SalvoPair& pair : SALVO_PAIRS) {
    if (e.Work[0] != pair.frame) continue;
    LaunchFrom(e, pair.alongLeft, pair.sideLeft, pair.angleLeft);
    LaunchFrom(e, -pair.alongLeft, pair.sideLeft, ANGLE_STEPS + ANGLE_HALF - pair.angleLeft);
  }
  if (e.Work[0] >= SALVO_END) {
    e.Work[0] = 0;
    e.Phase = HUNTING;
  }
}

// It bumps off the shaft and the platform: back out of the contact, half its speed, and its
// heading mirrored off the surface it met. Squeezed between the two, it is destroyed.
void Collide(Enemy& e, double startX, double startY) {
  double x = e.X, y = e.Y;
  int solidSide = 0;
  const int solid = PushOutOfSolids(&x, &y, startX, startY, e.TerrainHalfWidth, e.TerrainUp, e.TerrainDown,
                                    &solidSide);
  double tx = startX, ty = startY;
  int terrainSide = 0;
  const int terrain = BoxCornerPaths(&tx, &ty, x, y, false, e.TerrainHalfWidth, e.TerrainUp, e.TerrainDown,
                                     &terrainSide);
  const bool squeezed = solid == 9999 || (solidSide == 1 && terrainSide == 2) || (solidSide == 2 && terrainSide == 1) ||
                        (solidSide == 3 && terrainSide == 4) || (solidSide == 4 && terrainSide == 3);
  if (squeezed) {
    e.State = ENEMY_DESTROYED;
    return;
  }
  const int contact = terrain >= 0 ? terrain : solid;
  if (contact < 0) return;
  e.X = startX;
  e.Y = startY;
  e.GroundFactor = Speed(e) / 2;
  e.AngleReal = ReflectAngle(int(e.AngleReal), contact > 1024 ? UP : contact);
  e.Angle2 = int16_t(e.AngleReal);
}

void RunGunshipActive(Enemy& e, const GunshipPlan& plan) {
  if (e.Dormant) return;
  e.ActiveMargin = -1;
  Notice(e);
  const int heading = NormalizeAngle(int(e.AngleReal));
  const double vx = Speed(e) * CosineTable[heading];
  const double vy = Speed(e) * SineTable[heading];
  // Pushed against its way by the mech, it stops.
  const int push = NormalizeAngle(e.PushAngle);
  const double pushX = e.PushSpeed * CosineTable[push];
  const double pushY = e.PushSpeed * SineTable[push];
  if (pushX * vx < 0 || pushY * vy < 0) e.GroundFactor = 0;
  const double startX = e.X, startY = e.Y;
  e.VelX = vx;
  e.VelY = vy;
  e.X += vx + pushX;
  e.Y += vy + pushY;
  switch (e.Phase) {
    case ENTRY:
      e.GroundFactor = ApproachValue(Speed(e), ENTRY_BRAKE, 0);
      if (Speed(e) <= 0) {
        e.Phase = HUNTING;
        e.AngleReal = UP;
      }
      break;
    case HUNTING: Hunt(e, plan); break;
    default: Salvo(e); break;
  }
  Collide(e, startX, startY);
  // It banks into its sideways motion.
  if (e.Age % 2 == 0) {
    const int bank = int(std::trunc(10 * e.VelX));
    e.Angle = NormalizeAngle(int(TurnToward(bank, e.Angle, 1)));
  }
  ShowBossGauge(e);
}

void RunGunshipDying(Enemy& e, const GunshipPlan& plan) {
  e.Y += e.VelY;
  e.VelY += WRECK_FALL;
  if (e.Age % 4 == 0) SpawnEffect(EFFECT_SMALL_EXPLOSION, e.X, e.Y, Random15() & 1023, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
  HoldStageClear();
  const bool landed = e.Y >= (plan.eightsBounds ? plan.wreckY : world.ElevatorTop);
  if (!landed) return;
  ExplodeMediumB(e.X, e.Y, true);
  e.Frame = -1;
  if (!plan.eightsBounds) world.ElevatorTop = ELEVATOR_FALLS;
  StartShake(16);
  e.State = ENEMY_WRECK;
}

void RunGunship(Enemy& e, const GunshipPlan& plan) {
  switch (e.State) {
    case ENEMY_SPAWNED:
      SetUpGunship(e, plan);
      ShowBossGauge(e);
      break;
    case ENEMY_ACTIVE: RunGunshipActive(e, plan); break;
    case ENEMY_DESTROYED:
      ExplodeHit(e.X, e.Y, true);
      PlaySoundEffect(SE_BOSS_DEATH);
      e.State = ENEMY_DYING;
      e.ActiveMargin = 2 * e.Radius;
      e.VelY = 0;
      SetBusy(e, 0);
      ShowBossGauge(e);
      break;
    case ENEMY_DYING:
      RunGunshipDying(e, plan);
      ShowBossGauge(e);
      break;
    case ENEMY_WRECK: e.State = ENEMY_FREE; break;
    default: break;
  }
}

// ---- The soldiers' drop hatch -------------------------------------------------------------

// While the platform climbs and the gunship fights, a soldier drops from the hatch in the
// roof now and then, at most two at a time.
constexpr int DROP_EVERY = 240;
constexpr int MAX_DROPPED = 2;
constexpr int DROPPED_SOLDIER = 64 + 29;

int DroppedSoldiersAlive() {
  int n = 0;
  for (int slot = CLASS1_FIRST_SLOT; slot < CLASS2_FIRST_SLOT; ++slot) {
    const Enemy& e = EnemyPool[slot];
    n += e.State != ENEMY_FREE && e.Type == 29;
  }
  return n;
}

void RunDropHatch(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = -1;
    e.HitClass = 0;
    e.ActiveMargin = -1;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (hud.trappedReveal >= TRAPPED_START) e.Age--;  // its clock holds while the message shows
  if (world.StageFlag != ELEVATOR_RISING && world.StageFlag != ELEVATOR_ARRIVED) {
    e.Age = 0;
    return;
  }
  if (e.Age % ScaleInterval(DROP_EVERY, 0, false) != 0 || DroppedSoldiersAlive() >= MAX_DROPPED) return;
  EnemySpawn soldier;
  soldier.type = DROPPED_SOLDIER;
  soldier.x = e.X;
  soldier.y = e.Y;
  soldier.facingX = player.X < e.X ? -1 : 1;
  SpawnEnemy(soldier);
}

}  // namespace

void Stage04Type24(Enemy& e) { RunElevator(e, SHAFT_ELEVATOR); }

void Stage04Type25(Enemy& e) { RunGunship(e, STAGE4_PLAN); }
void Stage08Type25(Enemy& e) { RunGunship(e, STAGE8_PLAN); }
void Stage04Type26(Enemy& e) { RunDropHatch(e); }

void Stage04Type27(Enemy& e) {
  Standard7a(e);
  RideElevator(e);
}

void Stage04Type28(Enemy& e) {
  Standard10a(e);
  RideElevator(e);
}

void Stage04Type29(Enemy& e) {
  // The soldiers on the platform go down with it when it falls.
  if (e.State == ENEMY_ACTIVE && world.StageFlag == ELEVATOR_FALLING) e.State = ENEMY_DESTROYED;
  Standard0a(e);
}
