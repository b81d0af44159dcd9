// What a golden image mismatch says about the libraries it was drawn with.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "support/golden_image.h"

namespace {

constexpr const char* RECORDED =
    "# comment line\n"
    "SDL 2.26.5\n"
    "SDL_ttf 2.20.1\n"
    "FreeType 2.12.1\n"
    "cairo 1.16.0\n";

struct VersionCase {
  const char* what;
  const char* recorded;
  const char* current;
  const char* expected;     // part of the description
  const char* notExpected;  // must not appear ("" for none)
};

const VersionCase VERSION_CASES[] = {
    {"no record", "", "SDL 2.26.5\n", "no record of the libraries", "->"},
    {"only comments", "# nothing\n", "SDL 2.26.5\n", "no record of the libraries", "->"},
    {"same versions", RECORDED, "SDL 2.26.5\nSDL_ttf 2.20.1\nFreeType 2.12.1\ncairo 1.16.0\n",
     "the libraries are the versions the fixtures were drawn with", "(changed)"},
    {"FreeType upgraded", RECORDED, "SDL 2.26.5\nSDL_ttf 2.20.1\nFreeType 2.13.2\ncairo 1.16.0\n",
     "FreeType 2.12.1 -> 2.13.2  (changed)", "SDL 2.26.5 -> 2.26.5  (changed)"},
    {"a library the record lacks", RECORDED, "SDL 2.26.5\nSDL_image 2.6.3\n",
     "SDL_image not recorded -> 2.6.3  (changed)", "SDL 2.26.5 -> 2.26.5  (changed)"},
};

TEST(GoldenImage, AMismatchNamesTheLibrariesThatChanged) {
  for (const VersionCase& c : VERSION_CASES) {
    SCOPED_TRACE(c.what);
    const std::string description = test::DescribeVersionChange(c.recorded, c.current);
    EXPECT_NE(description.find(c.expected), std::string::npos) << description;
    if (*c.notExpected) {
      EXPECT_EQ(description.find(c.notExpected), std::string::npos) << description;
    }
  }
}

// Every library reports a real version: a FreeType that could not be asked would read 0.0.0
// and hide an upgrade of the text drawing.
TEST(GoldenImage, EveryLibraryReportsARealVersion) {
  std::istringstream lines(test::LibraryVersions());
  std::map<std::string, std::string> versions;
  std::string name, version;
  while (lines >> name >> version) versions[name] = version;
  for (const char* library : {"SDL", "SDL_image", "SDL_ttf", "FreeType", "cairo"}) {
    ASSERT_EQ(versions.count(library), 1u) << library;
    EXPECT_NE(versions[library], "0.0.0") << library;
  }
}

}  // namespace
