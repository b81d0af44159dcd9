// A test that cannot run here (the content was not generated, there is no audio device, the
// compiler cannot tell padding from data) must say so rather than pass. Every such test
// leaves through GT_SKIP: on a developer's machine it is reported as skipped; with
// GT_NO_SKIP=1, which scripts/test (and so the continuous integration run) sets, it fails
// with the reason, because there a test that did not run is a test that did not pass.
//
//   if (!test::GameDataAvailable()) GT_SKIP("the game data has not been generated");
//
// Like GTEST_SKIP it returns from the test body or SetUp; a failing SetUp skips the body.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace test {

// True when a skip is to count as a failure (GT_NO_SKIP=1).
inline bool SkipsFail() {
  const char* value = std::getenv("GT_NO_SKIP");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace test

#define GT_SKIP(why)                                                       \
  do {                                                                     \
    if (::test::SkipsFail()) GTEST_FAIL() << "did not run (GT_NO_SKIP=1): " << (why); \
    GTEST_SKIP() << (why);                                                 \
  } while (0)
