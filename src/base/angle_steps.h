// Angle arithmetic on the 1024-step circle (0 = right, 256 = down) and stepping toward a
// target without overshooting. base/angles.h brings these in with the rest of the steering
// functions.
#pragma once

#include <cstdint>

constexpr int ANGLE_STEPS = 1024;

int16_t NormalizeAngle(int a);
double NormalizeAngleReal(double a);
// The shortest turn from b to a, -512..512.
double AngleDelta(double a, double b);
int16_t AngleDeltaInt(int a, int b);

// Stepping toward a target, never overshooting.
double ApproachValue(double current, double step, double target);
int ApproachInt(int current, int step, int target);
int16_t ApproachShort(int16_t current, int16_t step, int16_t target);
