// Angle arithmetic on the 1024-step circle (0 = right, 256 = down) and stepping toward a
// target without overshooting. base/angles.h brings these in with the rest of the steering
// functions.
#pragma once

#include <cstdint>

constexpr int ANGLE_STEPS = 1024;  // a full turn
constexpr int ANGLE_QUARTER = ANGLE_STEPS / 4;
constexpr int ANGLE_HALF = ANGLE_STEPS / 2;
constexpr int ANGLE_THREE_QUARTERS = 3 * ANGLE_STEPS / 4;
// The four headings; y grows downward, so a quarter turn from right points down.
constexpr int ANGLE_RIGHT = 0;
constexpr int ANGLE_DOWN = ANGLE_QUARTER;
constexpr int ANGLE_LEFT = ANGLE_HALF;
constexpr int ANGLE_UP = ANGLE_THREE_QUARTERS;

// Inline: every turned offset and table lookup goes through it, thousands of times a frame.
inline int16_t NormalizeAngle(int a) {
  int v = int16_t(a) % ANGLE_STEPS;
  if (v < 0) v += ANGLE_STEPS;
  return int16_t(v);
}
double NormalizeAngleReal(double a);
// The shortest turn from b to a, -512..512.
double AngleDelta(double a, double b);
int16_t AngleDeltaInt(int a, int b);

// Stepping toward a target, never overshooting.
double ApproachValue(double current, double step, double target);
int ApproachInt(int current, int step, int target);
int16_t ApproachShort(int16_t current, int16_t step, int16_t target);
