// The game's loading tables against the manifest, and the sprite rows built from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "manifest.h"
#include "media/asset_catalog.h"
#include "platform/platform.h"
#include "support/harness.h"
#include "support/skip.h"

using namespace assetgen;

namespace {

void ExpectInManifestWithCut(const std::map<std::string, const ManifestEntry*>& byPath,
                             const char* path, FrameCut cut) {
  SCOPED_TRACE(path);
  auto it = byPath.find(path);
  ASSERT_NE(it, byPath.end()) << "not in the manifest";
  const ManifestEntry& e = *it->second;
  EXPECT_EQ(e.kind, AssetKind::IMAGE);
  EXPECT_EQ(e.cut.count, cut.count);
  EXPECT_EQ(e.cut.cols, cut.cols);
  EXPECT_EQ(e.cut.rows, cut.rows);
  EXPECT_EQ(e.cut.width, cut.width);
  EXPECT_EQ(e.cut.height, cut.height);
}

}  // namespace

TEST(AssetCatalog, EveryPictureTheCodeLoadsIsInTheManifestWithTheSameCut) {
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error))
      << error;
  std::map<std::string, const ManifestEntry*> byPath;
  for (const ManifestEntry& e : entries) byPath[e.path] = &e;
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& l = COMMON_GRAPHICS_LOADS[i];
    ExpectInManifestWithCut(byPath, l.path, {l.count, l.cols, l.rows, l.width, l.height});
  }
  for (int i = 0; i < SCREEN_PICTURE_COUNT; ++i) {
    const PictureCut& p = SCREEN_PICTURES[i];
    ExpectInManifestWithCut(byPath, p.path, {p.count, p.cols, p.rows, p.width, p.height});
  }
}

// With every sheet loaded, each frame the shot drawing can ask for has a picture (the beam
// carrier is never drawn).
TEST(AssetCatalog, SpriteRowsHaveAPictureForEveryFrameOnceAllSheetsLoad) {
  int next = 1;
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    for (int f = 0; f < load.count; ++f) load.handles[f] = next++;
  }
  ComposeSpriteRows();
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

// The game's own load, through the platform, from the generated game directory: every
// common graphic is found and cut as the table says, and freeing returns every handle.
TEST(AssetCatalog, CommonLoadFindsEveryGeneratedGraphic) {
  if (std::string(GT_CONTENT_KINDS).find("image") == std::string::npos &&
      std::string(GT_CONTENT_KINDS) != "all") {
    GT_SKIP("the build does not generate pictures (GT_CONTENT_KINDS=" GT_CONTENT_KINDS ")");
  }
  test::StartHeadlessPlatform();
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(GT_GAME_DIR);
  int before = platform::LiveImageCount();
  LoadCommonGraphics();
  for (int i = 0; i < COMMON_GRAPHICS_LOAD_COUNT; ++i) {
    const GraphicsLoad& load = COMMON_GRAPHICS_LOADS[i];
    SCOPED_TRACE(load.path);
    for (int f = 0; f < load.count; ++f) {
      ASSERT_NE(load.handles[f], 0) << "frame " << f;
      int w = 0, h = 0;
      ASSERT_TRUE(platform::ImageSize(load.handles[f], &w, &h));
      EXPECT_EQ(w, load.width);
      EXPECT_EQ(h, load.height);
    }
  }
  EXPECT_NE(shotSprites[5][9], 0);
  FreeCommonGraphics();
  EXPECT_EQ(platform::LiveImageCount(), before);
  EXPECT_EQ(commonGraphics.panelFrame, 0);
  std::filesystem::current_path(previous);
}

// Pause help and the trapped message: lines up to the first empty one, at most 63 bytes.
TEST(AssetCatalog, TextTablesStopAtAnEmptyLineAndKeep63Bytes) {
  test::StartHeadlessPlatform();
  test::ScratchDirectory dir;
  std::string longLine(80, 'A');
  dir.Write("data/demo/PauseMenu1.txt", "FIRST\r\nSECOND\r\n\r\nAFTER THE GAP\r\n");
  dir.Write("data/demo/PauseMenu2.txt", longLine + "\r\nB\r\nC\r\nD\r\nE\r\n");
  dir.Write("data/demo/trapped.txt", "ONE\r\nTWO\r\n");
  LoadCommonGraphics();
  EXPECT_STREQ(pauseHelp[0][0], "FIRST");
  EXPECT_STREQ(pauseHelp[0][1], "SECOND");
  EXPECT_STREQ(pauseHelp[0][2], "");
  EXPECT_STREQ(pauseHelp[0][3], "");
  EXPECT_EQ(std::string(pauseHelp[1][0]), longLine.substr(0, 63));
  EXPECT_STREQ(pauseHelp[1][3], "D");  // four lines at most
  EXPECT_STREQ(pauseHelp[2][0], "");   // a missing file leaves its help empty
  EXPECT_STREQ(trappedLines[1], "TWO");
  EXPECT_EQ(trappedLength, 2 * 64);
  FreeCommonGraphics();
}
