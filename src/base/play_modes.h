// Play-wide modes of the player's mech that stage events and stage machinery switch.
#pragma once

#include <cstdint>

enum ControlModeValue : int16_t {
  CONTROL_NORMAL = 0,    // the player steers
  CONTROL_SCRIPTED = 1,  // a stage script walks and jumps the mech
  CONTROL_FROZEN = 2,    // nothing moves the mech
};

extern int16_t ControlMode;
extern bool FlightMode;  // flight stages: the mech hovers and flies freely
