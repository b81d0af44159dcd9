// Checks that the mech can get from the start to the exit (or to the boss arena) by
// walking, jumping and boosting over the terrain. The search moves the mech with the game's
// own motion rules and terrain mover (player/mech_motion.h), which read the collision grid
// of the game's stage map: a check loads the stage's codes into it.
#pragma once

#include <string>
#include <vector>

#include "stage_source.h"

namespace mapc {

struct ReachBox {
  int left, top, right, bottom;  // cells, inclusive
};

struct ReachInput {
  int width = 0, height = 0;
  std::vector<int> codes;  // collision code per cell, row 0 first
  int startColumn = 0, startRow = 0;
  ReachBox bounds{0, 0, 0, 0};
  std::vector<ReachBox> goals;  // reaching any of them is enough
  std::vector<Ride> rides;      // machinery that carries the mech between two cells
  // The share of each frame's step the searching mech takes (see MechLimits::stride): 1 is the
  // player's mech; the compiler searches with ROUTE_STRIDE.
  double stride = 1.0;
};

// Routes are proved with a mech that jumps 85 % as high and as far as the player's: every
// jump a stage requires keeps a margin, so a player who presses a little late or stands a
// little short still makes it, and no ledge sits at the very top of the highest jump.
constexpr double ROUTE_STRIDE = 0.85;

// One way of moving from a standing spot, as the search tries them: the jump held for `hold`
// frames from the first (0 = walk), direction `first` (-1, 0, +1) for `switchAt` frames, then
// `then`.
struct ReachPlan {
  int hold;
  int first, switchAt, then;
};

struct ReachPoint {
  double x, y;
};

// True when a goal can be reached (or there is none) with the input's stride. Otherwise names
// the spot nearest to the goal that the mech can reach and, when the player's full mech could
// reach it, how much of its jump the route needs.
bool CheckReach(const ReachInput& input, std::string* problem);

// The height of one jump in open air with the jump held for holdFrames (boosting once the
// rise ends while it is still held), moved as the search moves the mech.
double JumpPeak(int holdFrames);
// The highest jump: held through the rise and the whole vernier thrust.
double HighestJumpPeak();

// Where the search's mech is after each frame of one plan from a standing spot (x, y) on the
// input's terrain; the list ends early when the mech falls out below the bounds. The search's
// own stepping, so tests can hold it against the game's player frame.
std::vector<ReachPoint> TracePlan(const ReachInput& input, double x, double y, const ReachPlan& plan,
                                  int frames);

}  // namespace mapc
