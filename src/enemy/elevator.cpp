// A wide platform that waits for the mech, carries it up to its stop and, where the stage
// says so, falls again once the stage value it watches tells it to.
#include "enemy/elevator.h"

#include <algorithm>
#include <cmath>

#include "base/angle_steps.h"
#include "base/game_state.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/world_state.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

// The stage's own sounds.
constexpr int SE_ELEVATOR_START = 49;
constexpr int SE_ELEVATOR_LOOP = 50;
constexpr int SE_ELEVATOR_STOP = 51;
constexpr int PLATFORM = 2;  // the category the mech and walkers stand on

constexpr int HALF_WIDTH = 192, HALF_HEIGHT = 32;
constexpr double FALL_STEP = 0.23999999463558197;
constexpr double FALL_SPEED_HARD = 6.4, FALL_SPEED_EASY = 4.8;
constexpr double FALL_BEFORE_BRAKING = 128;
constexpr double BRAKE = 3.2;
constexpr int BOARD_MARGIN = 16;  // the mech is aboard this far in from either end
constexpr int LOOP_AFTER = 40;    // the start clank has rung out by then
constexpr int VIEW_STEP = 15;     // the bottom of the view follows the platform this fast
constexpr int MIN_VIEW_HEIGHT = 400;

void ShedDebris(const Enemy& e) {
  if (e.Age % 2 != 0) return;
  for (int side : {-1, 1}) {
    const int angle = 704 + int(Random15() % 129);
    const double speed = 4 + (Random15() % 21) / 10.0;
    SpawnEffect(EFFECT_FALLING_SPARK, e.X + side * HALF_WIDTH, e.Y - HALF_HEIGHT, Random15() & 1023, angle, speed,
                EFFECT_BAND_MIDDLE, 1.0);
  }
}

// The view's bottom rides with the platform while the mech is on it and it has not begun
// to fall; otherwise it goes back to the stage's own.
void FollowWithView(const Enemy& e) {
  const bool riding = e.Phase < ELEVATOR_FALLING && std::fabs(player.X - e.X) <= e.ContactHalfWidth;
  const int goal = riding ? int(std::trunc(e.Y + HALF_HEIGHT)) : stageMap.StageBounds.bottom;
  int bottom = camera.LimitBottom;
  if (bottom < goal) bottom = std::min(bottom + VIEW_STEP, goal);
  if (bottom > goal) bottom = std::max(bottom - VIEW_STEP, goal);
  camera.LimitBottom = std::max(bottom, camera.LimitTop + MIN_VIEW_HEIGHT);
}

void SetUpElevator(Enemy& e, const ElevatorPlan& plan) {
  e.State = ENEMY_ACTIVE;
  e.Frame = 0;
  SetHp(e, -1, false);
  e.VelY = plan.riseSpeed;
  e.Radius = HALF_WIDTH;
  SetBoxes(e, HALF_WIDTH, HALF_HEIGHT, HALF_HEIGHT, -1);
  if (!SetCategory(e, PLATFORM)) return;  // no room on the platform table: the elevator is gone
  e.WorkReal[0] = plan.stopY;
  e.X += 16;
  e.Y -= 16;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  e.ActiveMargin = -1;
  e.Phase = ELEVATOR_WAITING;
}

void Run(Enemy& e, const ElevatorPlan& plan) {
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  if (plan.falls && world.ElevatorTop <= ELEVATOR_FALLS && e.Phase < ELEVATOR_FALLING) {
    e.Phase = ELEVATOR_FALLING;
    e.VelY = 0;
    e.WorkReal[0] = 0;
  }
  switch (e.Phase) {
    case ELEVATOR_WAITING:
      if (std::fabs(player.X - e.X) <= e.TerrainHalfWidth - BOARD_MARGIN && game.DeathCounter == 0) {
        e.Phase = ELEVATOR_RISING;
        e.Work[0] = 0;
        StartShake(4);
        PlaySoundEffect(SE_ELEVATOR_START);
      }
      break;
    case ELEVATOR_RISING:
      if (++e.Work[0] == LOOP_AFTER) SetLoopingSound(SE_ELEVATOR_LOOP, true);
      e.Y += e.VelY;
      if (e.Y <= e.WorkReal[0]) {
        e.VelY = 0;
        e.Y = e.WorkReal[0];
        StartShake(4);
        e.Phase = ELEVATOR_ARRIVED;
        world.StageCounter = 0;
        e.WorkReal[0] = 0;
        SetLoopingSound(SE_ELEVATOR_LOOP, false);
        PlaySoundEffect(SE_ELEVATOR_STOP);
      }
      break;
    case ELEVATOR_FALLING: {
      const double top = game.Difficulty >= 2 ? FALL_SPEED_HARD : FALL_SPEED_EASY;
      e.Y += e.VelY;
      e.WorkReal[0] += e.VelY;
      e.VelY = ApproachValue(e.VelY, FALL_STEP, top);
      ShedDebris(e);
      if (e.WorkReal[0] >= FALL_BEFORE_BRAKING) e.Phase = ELEVATOR_BRAKING;
      break;
    }
    case ELEVATOR_BRAKING:
      e.Y += e.VelY;
      e.VelY = ApproachValue(e.VelY, BRAKE, 0);
      ShedDebris(e);
      if (e.VelY <= 0) {
        PlaySoundEffect(SE_WALL_BREAK_MEDIUM);
        StartShake(8);
        e.Phase = ELEVATOR_AT_REST;
      }
      break;
    default: break;
  }
  world.ElevatorTop = e.Y - e.TerrainUp;
  world.StageFlag = e.Phase;
  if (plan.viewRides) FollowWithView(e);
}

}  // namespace

void RunElevator(Enemy& e, const ElevatorPlan& plan) {
  if (e.State == ENEMY_SPAWNED) {
    SetUpElevator(e, plan);
    return;
  }
  if (e.State == ENEMY_ACTIVE) Run(e, plan);
}

void RideElevator(Enemy& e) {
  if (e.State != ENEMY_ACTIVE || world.ElevatorTop <= ELEVATOR_FALLS) return;
  const double feet = e.Y + e.TerrainDown;
  const double lastFeet = e.PrevY + e.TerrainDown;
  if (lastFeet <= world.ElevatorTop + 1 && feet >= world.ElevatorTop) {
    e.Y = world.ElevatorTop - 3 - e.TerrainDown;
    e.VelY = -1.6;
  }
}
