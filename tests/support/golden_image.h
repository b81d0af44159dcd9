// Golden images: a screen composed headless is compared pixel for
// pixel with a PNG under tests/fixtures/. With GT_UPDATE_GOLDEN=1 the fixture is rewritten
// from the drawing instead, and tests/fixtures/golden_versions.txt records the libraries it
// was drawn with. A mismatch leaves the drawing beside the test binary
// (golden_actual/<name>.png) for a look and names the libraries that changed since.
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

// The libraries that shape a golden picture, one "name version" line each: SDL and
// SDL_image show, read and write the pictures, SDL_ttf and FreeType draw the text, cairo
// drew the generated pictures the screens are made of, and pixman composes the screens.
std::string LibraryVersions();

// What a mismatch says about the libraries: those whose version differs between the
// recorded lines (golden_versions.txt, empty when there is none) and the current ones.
std::string DescribeVersionChange(const std::string& recorded, const std::string& current);

}  // namespace test
