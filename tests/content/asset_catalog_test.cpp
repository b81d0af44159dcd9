// The game's loading tables against the manifest, and the sprite rows built from them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "manifest.h"
#include "presentation/asset_catalog.h"

using namespace assetgen;

TEST(AssetCatalog, EveryCommonGraphicIsInTheManifestWithTheSameCut) {
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error))
      << error;
  std::map<std::string, const ManifestEntry*> byPath;
  for (const ManifestEntry& e : entries) byPath[e.path] = &e;
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    SCOPED_TRACE(load.path);
    auto it = byPath.find(load.path);
    ASSERT_NE(it, byPath.end()) << "not in the manifest";
    const ManifestEntry& e = *it->second;
    EXPECT_EQ(e.kind, AssetKind::IMAGE);
    EXPECT_EQ(e.cut.count, load.count);
    EXPECT_EQ(e.cut.cols, load.cols);
    EXPECT_EQ(e.cut.rows, load.rows);
    EXPECT_EQ(e.cut.width, load.width);
    EXPECT_EQ(e.cut.height, load.height);
  }
}

// With every sheet loaded, each frame the effect and shot drawing can ask for has a picture
// (the beam carrier is never drawn; effect types 30..32 belong to the stages).
TEST(AssetCatalog, SpriteRowsHaveAPictureForEveryFrameOnceAllSheetsLoad) {
  int next = 1;
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    for (int f = 0; f < load.count; ++f) load.handles[f] = next++;
  }
  ComposeSpriteRows();
  for (int type = 0; type < 30; ++type) {
    for (int f = 0; f < SPRITE_ROW; ++f) EXPECT_NE(effectSprites[type][f], 0) << "effect " << type << " frame " << f;
  }
  for (int type = 0; type < SHOT_TYPE_COUNT; ++type) {
    if (type == 6) continue;
    for (int f = 0; f < SPRITE_ROW; ++f) EXPECT_NE(shotSprites[type][f], 0) << "shot " << type << " frame " << f;
  }
  // Two loads of one file fill separate handle sets.
  EXPECT_NE(commonGraphics.mainShot[0][0], commonGraphics.mainShot[1][0]);
  EXPECT_NE(shotSprites[12][8], shotSprites[0][8]);
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    for (int f = 0; f < load.count; ++f) load.handles[f] = 0;
  }
  ComposeSpriteRows();
}
