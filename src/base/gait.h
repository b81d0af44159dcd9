// The walking cycle every pair of legs shares, the mech's and the enemies': a gait phase on
// the 1024-step circle that advances with the walking speed, and the swing of a leg segment
// between two angles as the phase goes round.
#pragma once

#include <cstdint>

// The stride the mech's own legs walk with.
constexpr int MECH_STRIDE = 9;
// The phase at which a swing reaches its far angle: half a step.
constexpr int GAIT_HALF_STEP = 512;

// The phase after one frame at this speed: unchanged when standing, forward when the walker
// moves right (or down), backward when it moves left (or up). A shorter stride cycles faster.
int16_t AdvanceGait(int stride, int16_t phase, double speed);
// A triangle wave between the two angles: `from` at phase 0, `to` at half a step, and back.
double GaitSwing(double from, double to, int phase);
