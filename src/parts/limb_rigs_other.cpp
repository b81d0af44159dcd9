// The arm that swings toward an angle with growing speed (dying knees and swinging arms).
#include <cmath>

#include "base/angles.h"
#include "parts/limb_rigs.h"

namespace {

constexpr int SWING_PIVOT_X = 0, SWING_PIVOT_Y = 1, SWING_COS0 = 2, SWING_SIN0 = 3;  // WorkReal
constexpr int16_t SWING_START_SPEED = -4;  // one unit every 4 frames, then 3, 2, 1, then faster
constexpr int SWING_SETUP_FRAMES = 2;

}  // namespace

void SwingToAngle(EnemyPart& part, double length, int accelEvery, double target, bool keepY) {
  if (part.FrameCounter < SWING_SETUP_FRAMES) {
    part.WorkReal[SWING_PIVOT_X] = part.X;
    if (!keepY) part.WorkReal[SWING_PIVOT_Y] = part.Y;
    part.WorkReal[SWING_COS0] = CosA(int(part.Angle));
    part.WorkReal[SWING_SIN0] = SinA(int(part.Angle));
    part.Busy = SWING_START_SPEED;
    return;
  }
  // An interval of 0 or less would divide by zero: such an arm speeds up every frame.
  if (accelEvery <= 0) accelEvery = 1;
  const int speed = part.Busy;
  if (speed < 0) {
    if (part.FrameCounter % -speed == 0) part.Angle = TurnToward(target, part.Angle, 1);
  } else {
    part.Angle = TurnToward(target, part.Angle, speed);
  }
  if (part.FrameCounter % accelEvery == 0) {
    part.Busy = int16_t(speed + 1 == 0 ? 1 : speed + 1);
  }
  const int a = int(part.Angle);
  part.X = part.WorkReal[SWING_PIVOT_X] - length * (CosA(a) - part.WorkReal[SWING_COS0]);
  part.Y = part.WorkReal[SWING_PIVOT_Y] + length * std::fabs(part.WorkReal[SWING_SIN0] - SinA(a));
}
