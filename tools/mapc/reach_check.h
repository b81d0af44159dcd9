// Checks that the mech can get from the start to the exit (or to the boss arena) by
// walking, jumping and boosting over the terrain, with the movement rules of the game.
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
};

// True when a goal can be reached (or there is none). Otherwise names the spot nearest
// to the goal that the mech can reach.
bool CheckReach(const ReachInput& input, std::string* problem);

// Frames of one jump arc for tests and tuning: the height reached with the jump held for
// holdFrames (boosting once the rise ends while it is still held).
double JumpPeak(int holdFrames);

}  // namespace mapc
