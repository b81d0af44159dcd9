/*
 * Storage for both mode flags: normal control, flight off.
 */
#include "base/play_modes.h"

int16_t ControlMode = CONTROL_NORMAL;
bool FlightMode = false;
