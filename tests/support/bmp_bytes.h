// Small pictures written as 24-bit BMP files, for the tests that load pictures the way the
// game does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A w x h picture given as 0xRRGGBB pixels row by row from the top.
std::string BmpBytes(int w, int h, const std::vector<uint32_t>& pixels);

}  // namespace test
