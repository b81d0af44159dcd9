// The project's own tile sheet layouts, read once for the map compiler's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "stage_compiler.h"

namespace test {

inline const mapc::TileLayouts& ProjectTileLayouts() {
  static mapc::TileLayouts layouts = [] {
    mapc::TileLayouts l;
    std::string error;
    EXPECT_TRUE(mapc::LoadTileLayouts(std::string(GT_SOURCE_DIR) + "/content/tiles", &l, &error)) << error;
    return l;
  }();
  return layouts;
}

}  // namespace test
