#include "enemy/stage10.h"

#include "base/game_state.h"
#include "core/world_state.h"
#include "enemy/elevator.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"

namespace {

constexpr int PLATFORM = 2;  // the category the mech and walkers stand on
constexpr int LIFT_HALF_WIDTH = 96, LIFT_HALF_HEIGHT = 32;
constexpr double LIFT_SPEED_HARD = 3.2, LIFT_SPEED = 1.6;
constexpr double LIFT_TAKEN_OFF_X = 4464;  // past the far landing the crane takes it off
constexpr int LIFT = 3 * 64 + 24;          // class 3: the mech stands on it among the enemies
constexpr int SEND_EVERY_HARD = 100, SEND_EVERY = 200;
constexpr int LINE_STOPS_AT_WAVE = 5;

// The tower's elevator: it lifts the mech from the landing to the upper deck and stays there.
constexpr ElevatorPlan TOWER_ELEVATOR = {320, -1.6, false, false};

bool Hard() { return game.Difficulty >= 2; }

void RunLift(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = 0;
    SetBoxes(e, LIFT_HALF_WIDTH, LIFT_HALF_HEIGHT, LIFT_HALF_HEIGHT, -1);
    if (!SetCategory(e, PLATFORM)) return;  // no room on the platform table: this lift is gone
    // The crane line hangs it with its deck level with the dock, its left end at the dock's edge.
    e.X += LIFT_HALF_WIDTH - 48;
    e.Y += 16;
    e.Radius = LIFT_HALF_WIDTH;
    e.ActiveMargin = -1;
    e.LastSeenX = e.X;
    e.LastSeenY = e.Y;
    return;
  }
  if (e.State != ENEMY_ACTIVE) return;
  e.LastSeenX = e.X;
  e.LastSeenY = e.Y;
  e.X += Hard() ? LIFT_SPEED_HARD : LIFT_SPEED;
  if (e.X > LIFT_TAKEN_OFF_X) e.State = ENEMY_FREE;
}

void RunCraneLine(Enemy& e) {
  if (e.State == ENEMY_SPAWNED) {
    e.State = ENEMY_ACTIVE;
    e.Frame = -1;
    e.HitClass = 0;
    e.ActiveMargin = -1;
  }
  if (e.State != ENEMY_ACTIVE) return;
  if (world.WaveCounter >= LINE_STOPS_AT_WAVE) {
    e.State = ENEMY_FREE;
    return;
  }
  if (e.Age % (Hard() ? SEND_EVERY_HARD : SEND_EVERY) != 0) return;
  EnemySpawn lift;
  lift.type = LIFT;
  lift.x = e.X;
  lift.y = e.Y;
  SpawnEnemy(lift);
}

}  // namespace

void Stage10Type24(Enemy& e) { RunLift(e); }
void Stage10Type25(Enemy& e) { RunElevator(e, TOWER_ELEVATOR); }
void Stage10Type26(Enemy& e) { RunCraneLine(e); }
