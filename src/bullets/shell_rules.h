// Rules the enemy bullets and the enemy missiles share: how far outside the map a shell may
// stray before it is dropped, the count of shells that hold the clear countdown, and the
// guard that keeps a zero interval from dividing by zero.
#pragma once

#include <cstdint>

// A shell this far outside the map can never come back into play. Shells whose own margins
// switch the off-screen removal off (a bullet's margin of 0 or below, a missile's cull margin
// of -1) would otherwise fly on forever and keep their slot: the 64 missile slots fill up.
constexpr double FAR_OUTSIDE_MAP = 640.0;

// After a boss opened the exit, the clear countdown waits for its shells to land, but never
// longer than this: a shell that never lands (a bullet standing still, one with no behaviour)
// must not keep the mech from leaving.
constexpr int16_t SHELL_HOLD_LIMIT = 300;

// Frame intervals that cadences and easing divide by: 0 or below acts as 1.
constexpr int PositiveInterval(int frames) { return frames <= 0 ? 1 : frames; }
constexpr double PositiveInterval(double frames) { return frames <= 0 ? 1.0 : frames; }

// The shells that still threaten the mech: enemy bullets that are new or flying (not the
// invisible smoke and debris emitters, types 14 and 15, which hurt nobody) and missiles in
// flight. Writes world.CountedShells, which holds the clear countdown while it is positive;
// once the mech has waited SHELL_HOLD_LIMIT frames at a boss's exit it reads 0.
int CountThreateningShells();
