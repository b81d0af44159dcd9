// The elevators that carry the mech up a shaft (stages 4 and 10). An elevator publishes its
// top edge (ElevatorTop) and its phase (StageFlag) every frame for its riders and the stage.
#pragma once

#include <cstdint>

#include "enemy/enemy.h"

enum ElevatorPhase : int16_t {
  ELEVATOR_WAITING = 0,
  ELEVATOR_RISING = 1,
  ELEVATOR_ARRIVED = 2,
  ELEVATOR_FALLING = 3,
  ELEVATOR_BRAKING = 4,
  ELEVATOR_AT_REST = 5,
};

// Written into ElevatorTop (by the stage-4 gunship's landing wreck) to send the elevator down.
constexpr double ELEVATOR_FALLS = -999;

struct ElevatorPlan {
  double stopY;      // its centre's height when it arrives
  double riseSpeed;  // pixels a frame, negative: up
  bool falls;        // it falls when ElevatorTop reads ELEVATOR_FALLS
  bool viewRides;    // the view's bottom rides with it while the mech is aboard
};

void RunElevator(Enemy& elevator, const ElevatorPlan& plan);

// A rider of the elevator, after its own behaviour: reaching the platform from above, it is
// set on it and sent up again.
void RideElevator(Enemy& enemy);
