// Golden images: a screen drawn headless with the software renderer is compared pixel for
// pixel with a PNG under tests/fixtures/. With GT_UPDATE_GOLDEN=1 the fixture is rewritten
// from the drawing instead. A mismatch leaves the drawing beside the test binary
// (golden_actual/<name>.png) for a look.
#pragma once

#include <string>

#include "support/harness.h"

namespace test {

// True when the generated game data (fonts and pictures) is there to draw with.
bool GameDataAvailable();
// Makes the generated data/ visible from the current (scratch) directory.
void LinkGameData(const ScratchDirectory& dir);

// Compares the back buffer as drawn so far (before the frame's EndFrame) with the fixture
// `name`.png. Returns an empty string on a match, else what differs.
std::string CompareWithGolden(const std::string& name);

}  // namespace test
