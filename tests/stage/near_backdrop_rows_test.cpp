// The later areas' near sheets hold two versions of their panorama: rows 8..15 see-through,
// over the far layer, and rows 0..7 the same laid over the sky, opaque. A stage whose far
// layer is off must show the opaque rows, or the player looks into a black void; a stage
// whose far layer is on must show the see-through rows, or its far layer is hidden.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stage/fmf_map.h"
#include "stage/stage_map.h"
#include "stage/stage_tables.h"

namespace {

constexpr int SHEET_COLUMNS = 16;
constexpr int OPAQUE_ROWS = 8;

TEST(NearBackdropRows, EachStageShowsTheVersionItsFarLayerNeeds) {
  for (int stage = 13; stage <= STAGE_COUNT; ++stage) {
    const StageDisplay display = StageBackdropSet(stage);
    if (display.BackdropSet < 0 || !display.Mapb2LayerOn) continue;  // sheets of its own, or no near layer
    SCOPED_TRACE("stage " + std::to_string(stage));
    char path[256];
    std::snprintf(path, sizeof path, "%s/data_noenc/map/stage%02d/mapbg.fmf", GT_GAME_DIR, stage);
    FmfMap map;
    ASSERT_TRUE(map.Load(path)) << path;
    ASSERT_TRUE(BuildBackdropGrids(map));
    int shown = 0;
    for (const auto& row : stageMap.Mapb2Tiles) {
      for (int32_t tile : row) {
        if (tile < 0) continue;
        ++shown;
        const bool opaque = tile / SHEET_COLUMNS < OPAQUE_ROWS;
        if (display.MapbLayerOn) {
          ASSERT_FALSE(opaque) << "tile " << tile << " hides the far layer";
        } else {
          ASSERT_TRUE(opaque) << "tile " << tile << " is see-through with no far layer behind it";
        }
      }
    }
    EXPECT_GT(shown, 0);
  }
}

}  // namespace
