// Loading and releasing the backdrop sheets and the area and stage pictures: what stays
// loaded between stages, what is released, and tile indexes that name no tile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "stage/enemy_asset_tables.h"
#include "stage/stage_assets.h"
#include "stage/stage_sprites.h"
#include "support/bmp_bytes.h"
#include "support/harness.h"

namespace {

// A plain 24-bit BMP of w x h.
std::string Bitmap(int w, int h) { return test::BmpBytes(w, h, std::vector<uint32_t>(size_t(w) * h, 0x404040)); }

// Writes every entry's file under data/, sized as its grid of cells (columns times cell width by
// rows times cell height), so the loader can cut exactly `cut.count` frames from it.
void WriteList(const test::ScratchDirectory& dir, EnemyAssetList list) {
  for (int i = 0; i < list.count; ++i) {
    const EnemyAsset& a = list.entries[i];
    dir.Write(std::string("data/") + a.path, Bitmap(a.cut.columns * a.cut.width, a.cut.rows * a.cut.height));
  }
}

// The number of live images a list should add once loaded: the tests compare `LiveImageCount`
// differences against this, one image per frame.
int Frames(EnemyAssetList list) {
  int frames = 0;
  for (int i = 0; i < list.count; ++i) frames += list.entries[i].cut.count;
  return frames;
}

// Frames of the entries of `list` whose file also belongs to `other`.
int SharedFrames(EnemyAssetList list, EnemyAssetList other) {
  // The `break` stops at the first match, so an entry of `list` counts once even if `other` names
  // its file several times.
  int frames = 0;
  for (int i = 0; i < list.count; ++i) {
    for (int j = 0; j < other.count; ++j) {
      if (std::string(list.entries[i].path) == other.entries[j].path) {
        frames += list.entries[i].cut.count;
        break;
      }
    }
  }
  return frames;
}

// Writes every file of a backdrop set under the set's two-digit folder. The sheet sizes here fix
// how many tile handles the loader makes, which the count checked after `LoadBackdropSet(1)`
// depends on.
void WriteBackdropSet(const test::ScratchDirectory& dir, int set) {
  char folder[32];
  std::snprintf(folder, sizeof folder, "data/map/stage%02d/", set);
  std::string f = folder;
  dir.Write(f + "haikei.bmp", Bitmap(512, 1024));
  dir.Write(f + "chikei.bmp", Bitmap(512, 1024));
  dir.Write(f + "mapb.bmp", Bitmap(1024, 1024));
  dir.Write(f + "mapb2.bmp", Bitmap(1024, 1024));
  dir.Write(f + "smoke.png", Bitmap(256, 256));
  dir.Write(f + "spotlight.png", Bitmap(64, 64));
}

class StageAssets : public testing::Test {
 protected:
  // Frees everything first, so the sprite tables and `stageAssets` start empty whatever an earlier
  // test left loaded, and each test's `before` baseline counts none of these pictures.
  void SetUp() override {
    test::StartHeadlessPlatform();
    FreeAreaEnemyGraphics();
    FreeStageEnemyGraphics();
    FreeBackdropSet();
  }
  // Frees again, so images this test loaded don't inflate the next test's baseline.
  void TearDown() override {
    FreeAreaEnemyGraphics();
    FreeStageEnemyGraphics();
    FreeBackdropSet();
  }
  test::ScratchDirectory dir;
};

TEST_F(StageAssets, AreaPicturesStayUntilTheAreaChanges) {
  WriteList(dir, CommonEnemyAssets());
  WriteList(dir, AreaEnemyAssets(0));
  int before = platform::LiveImageCount();
  // Stage 1 falls in area 0, as the next check confirms; the common pictures are loaded along with
  // the area's own.
  LoadAreaEnemyAssets(1);
  EXPECT_EQ(stageAssets.LoadedEnemyArea, 0);
  int loaded = platform::LiveImageCount() - before;
  EXPECT_EQ(loaded, Frames(CommonEnemyAssets()) + Frames(AreaEnemyAssets(0)));
  EXPECT_NE(EnemySprites[0][3], 0) << "teki00, four frames";
  EXPECT_NE(PartSprites[5][15], 0) << "part05_00, sixteen frames";
  EXPECT_NE(BulletSprites[3][11], 0);
  EXPECT_NE(PartSprites[22][0], 0) << "the jet picture common to all areas";

  LoadAreaEnemyAssets(12);  // the same area: nothing is loaded again
  EXPECT_EQ(platform::LiveImageCount() - before, loaded);

  LoadAreaEnemyAssets(13);  // area 1: area 0 is released first; only files it shares with area 0 exist
  EXPECT_EQ(stageAssets.LoadedEnemyArea, 1);
  // Only area 0's files were written, so area 1's files that area 0 lacks fail to load and add no
  // images.
  EXPECT_EQ(platform::LiveImageCount() - before,
            Frames(CommonEnemyAssets()) + SharedFrames(AreaEnemyAssets(1), AreaEnemyAssets(0)));
  EXPECT_EQ(EnemySprites[0][3], 0);

  FreeAreaEnemyGraphics();
  EXPECT_EQ(stageAssets.LoadedEnemyArea, -1);
  // A second free must do nothing; the count back at `before` also shows the common pictures are
  // released along with the area's.
  FreeAreaEnemyGraphics();
  EXPECT_EQ(platform::LiveImageCount(), before);
}

TEST_F(StageAssets, StagePicturesAreReleasedByTheNextStage) {
  WriteList(dir, StageEnemyAssets(4));
  WriteList(dir, StageEnemyAssets(9));
  int before = platform::LiveImageCount();
  LoadStageEnemyAssets(4);
  EXPECT_NE(EnemySprites[24][0], 0) << "the elevator";
  EXPECT_NE(EnemySprites[29][3], 0) << "the soldiers that ride it";
  EXPECT_EQ(platform::LiveImageCount() - before, Frames(StageEnemyAssets(4)));
  LoadStageEnemyAssets(9);
  EXPECT_NE(EnemySprites[24][0], 0);
  EXPECT_EQ(EnemySprites[29][3], 0) << "stage 4's pictures are gone";
  EXPECT_EQ(platform::LiveImageCount() - before, Frames(StageEnemyAssets(9)));
  // Loading a stage with no pictures still releases stage 9's and records stage 3 as loaded.
  LoadStageEnemyAssets(3);  // a stage without pictures of its own
  EXPECT_EQ(platform::LiveImageCount(), before);
  EXPECT_EQ(stageAssets.LoadedEnemyStage, 3);
}

TEST_F(StageAssets, BackdropSetsAndTileIndexesOutsideTheSheet) {
  WriteBackdropSet(dir, 1);
  int before = platform::LiveImageCount();
  LoadBackdropSet(1);
  EXPECT_EQ(stageAssets.BackdropLoaded, 1);
  EXPECT_EQ(stageAssets.LoadedBackdropSet, 1);
  int loaded = platform::LiveImageCount() - before;
  // The four tile sheets' handle counts plus two more images.
  EXPECT_EQ(loaded, 512 + 512 + 256 + 256 + 2);
  // A second load of the same set must create no images.
  LoadBackdropSet(1);  // already loaded
  EXPECT_EQ(platform::LiveImageCount() - before, loaded);

  // Indexes at and just past each sheet's last tile, and negative ones, which must give no handle
  // rather than a tile outside the sheet.
  struct Case {
    BackdropSheet sheet;
    int index;
    bool handle;
  };
  const Case cases[] = {
      {SHEET_TERRAIN, 0, true},          {SHEET_TERRAIN, 511, true},
      {SHEET_TERRAIN, 512, false},       {SHEET_TERRAIN, 4095, false},
      {SHEET_BACK_WALLS, -1, false},     {SHEET_FAR_BACKDROP, 255, true},
      {SHEET_FAR_BACKDROP, 256, false},  {SHEET_NEAR_BACKDROP, 65535, false},
      {SHEET_NEAR_BACKDROP, -2, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BackdropTileHandle(c.sheet, c.index) != 0, c.handle) << c.sheet << " " << c.index;
  }

  // Freeing clears the tile handles and resets the loaded set to -1.
  FreeBackdropSet();
  EXPECT_EQ(stageAssets.BackdropLoaded, 0);
  EXPECT_EQ(stageAssets.LoadedBackdropSet, -1);
  EXPECT_EQ(platform::LiveImageCount() - before, 1) << "only the spotlight stays until the next set";
  EXPECT_EQ(BackdropTileHandle(SHEET_TERRAIN, 0), 0);
  // A second free keeps the spotlight and changes nothing.
  FreeBackdropSet();
  EXPECT_EQ(platform::LiveImageCount() - before, 1);
}

TEST_F(StageAssets, SpecialBackdropsUseTheirOwnSheetSizes) {
  WriteBackdropSet(dir, 37);
  dir.Write("data/enemy/stage42/sora.bmp", Bitmap(640, 512));
  dir.Write("data/enemy/stage42/mapb2_42.bmp", Bitmap(1024, 384));
  // A negative set loads nothing, leaving the backdrop unloaded.
  LoadBackdropSet(-1);
  EXPECT_EQ(stageAssets.BackdropLoaded, 0) << "no set for a special stage";
  EXPECT_EQ(stageAssets.LoadedBackdropSet, -1);
  // Stage 42's far and near sheets come from its own folder with their own sizes, so their valid
  // indexes stop at 1 and 95; its back walls still come from set 37.
  LoadSpecialBackdrop(42);
  EXPECT_EQ(stageAssets.BackdropLoaded, 1);
  EXPECT_NE(BackdropTileHandle(SHEET_FAR_BACKDROP, 1), 0) << "the two sky bands";
  EXPECT_EQ(BackdropTileHandle(SHEET_FAR_BACKDROP, 2), 0);
  EXPECT_NE(BackdropTileHandle(SHEET_NEAR_BACKDROP, 95), 0);
  EXPECT_EQ(BackdropTileHandle(SHEET_NEAR_BACKDROP, 96), 0);
  EXPECT_NE(BackdropTileHandle(SHEET_BACK_WALLS, 511), 0) << "set 37's walls";
  LoadSpecialBackdrop(42);  // already loaded: nothing happens
  EXPECT_NE(BackdropTileHandle(SHEET_FAR_BACKDROP, 0), 0);
}

}  // namespace
