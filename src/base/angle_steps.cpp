// Angle arithmetic on the 1024-step circle and stepping toward a target: plain arithmetic
// with no tables and no game state, so the terrain mover and the mech's motion rules can use
// it outside the game (the map compiler links them).
#include "base/angle_steps.h"

#include <cmath>
#include <cstdlib>

double NormalizeAngleReal(double a) {
  if (!std::isfinite(a)) return 0.0;
  double v = std::fmod(a, double(ANGLE_STEPS));
  if (v < 0) v += ANGLE_STEPS;
  if (v >= ANGLE_STEPS) v -= ANGLE_STEPS;
  return v;
}

double AngleDelta(double a, double b) {
  double r = NormalizeAngleReal(a) - NormalizeAngleReal(b);
  if (std::fabs(r) > ANGLE_HALF) r += r < 0 ? ANGLE_STEPS : -ANGLE_STEPS;
  return r;
}

int16_t AngleDeltaInt(int a, int b) {
  int r = NormalizeAngle(a) - NormalizeAngle(b);
  if (std::abs(r) > ANGLE_HALF) r += r < 0 ? ANGLE_STEPS : -ANGLE_STEPS;
  return int16_t(r);
}

namespace {

template <typename T>
T Approach(T current, T step, T target) {
  if (target > current) step = step < 0 ? T(-step) : step;
  if (target < current) step = step > 0 ? T(-step) : step;
  T next = T(current + step);
  if (step > 0) return next >= target ? target : next;
  if (step < 0) return next <= target ? target : next;
  return next;
}

}  // namespace

double ApproachValue(double current, double step, double target) {
  return Approach<double>(current, step, target);
}

int ApproachInt(int current, int step, int target) { return Approach<int>(current, step, target); }

int16_t ApproachShort(int16_t current, int16_t step, int16_t target) {
  return Approach<int16_t>(current, step, target);
}
