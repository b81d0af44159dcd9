#include "base/gait.h"

#include <cmath>

#include "base/angle_steps.h"

namespace {

// Speed is counted in thirds of a pixel, nine phase units each.
constexpr double GAIT_SPEED_UNIT = 3.0;
constexpr double GAIT_UNITS_PER_SPEED = 9.0;
// The stride divides this in whole numbers, as the mech's legs have always walked: stride 9
// gives a ratio of 2, and any stride above 20 a ratio of 0 (one unit a frame).
constexpr int GAIT_STRIDE_SCALE = 20;

}  // namespace

int16_t AdvanceGait(int stride, int16_t phase, double speed) {
  if (speed == 0) return phase;
  // A stride of 0 or less would divide by zero: such a leg walks with the shortest stride.
  if (stride <= 0) stride = 1;
  const int step =
      int(std::trunc(std::fabs(speed) / GAIT_SPEED_UNIT * GAIT_UNITS_PER_SPEED * (GAIT_STRIDE_SCALE / stride))) + 1;
  return NormalizeAngle(speed > 0 ? phase + step : phase - step);
}

double GaitSwing(double from, double to, int phase) {
  const double k = (to - from) / GAIT_HALF_STEP;
  const int p = phase <= GAIT_HALF_STEP ? phase : ANGLE_STEPS - phase;
  return from + std::trunc(k * p);
}
