// Small stage maps drawn as text for the world tests.
#pragma once

#include <string>
#include <vector>

namespace test {

// Fills the stage map's collision grid from rows of characters, one cell each:
//   '.' empty   '#' block   '/' 45-degree floor rising right   '\' rising left
//   'a' half slope lower (4)   'b' half slope upper (5)   '=' one-way block (33)
//   '^' ceiling low on the right (18)   'm' marked block (1001)
// Everything else in the map is cleared; the bounds cover the whole map.
void BuildTestMap(const std::vector<std::string>& rows);

}  // namespace test
