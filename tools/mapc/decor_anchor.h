// Decoration in front of the actors must stand on something or hang from something: a crate
// in mid-air or a lamp with nothing to hang from tells the player the world is fake.
#pragma once

#include <string>
#include <vector>

namespace mapc {

struct DecorCell {
  char symbol = 0;      // '\0': no decoration
  bool front = false;   // drawn over the actors (tile index below 384)
  bool hanging = false; // hangs from what is above instead of standing on what is below
};

struct DecorAnchorInput {
  int width = 0, height = 0;
  std::vector<int> codes;        // collision code per cell, row by row
  std::vector<DecorCell> decor;  // decoration per cell, row by row
};

// One message per front decoration cell that stands on nothing (or, hanging, hangs from
// nothing): "cell (c, r): <rule>". A cell is anchored when it lies over terrain, or when the
// cell below it (above it, for a hanging one) is terrain or anchored front decoration.
std::vector<std::string> CheckDecorAnchors(const DecorAnchorInput& input);

}  // namespace mapc
