// The picture lists of the areas and stages: every picture has its own slots, and freeing
// one list never frees another's pictures.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "stage/enemy_asset_tables.h"
#include "stage/stage_sprites.h"

namespace {

// Puts the common list next to the area's own list, so a picture of one that lands in a slot of
// the other counts as a clash.
std::vector<EnemyAssetList> AreaLists(int area) { return {CommonEnemyAssets(), AreaEnemyAssets(area)}; }

// Every slot the lists fill, as (table, handle address).
std::set<const int*> Slots(const std::vector<EnemyAssetList>& lists, std::string* clash) {
  // Walks every frame of every entry and asks SpriteSlot for that frame's handle address. A null
  // address means the entry runs off its row. A failed insert means an earlier frame already took
  // the slot. `clash` is written only when a problem turns up, and a later problem overwrites an
  // earlier message.
  std::set<const int*> slots;
  for (const EnemyAssetList& list : lists) {
    for (int i = 0; i < list.count; ++i) {
      const EnemyAsset& a = list.entries[i];
      for (int f = 0; f < a.cut.count; ++f) {
        // Frames are counted from the entry's first frame: an entry with firstFrame 2 and a cut of
        // 3 frames asks for frames 2, 3 and 4 of its row.
        const int* slot = SpriteSlot(a.table, a.row, a.firstFrame + f);
        if (!slot) {
          *clash = std::string(a.path) + " runs past its sprite row";
        } else if (!slots.insert(slot).second) {
          *clash = std::string(a.path) + " frame " + std::to_string(f) + " takes a slot already filled";
        }
      }
    }
  }
  // The set comes back even after a clash, so callers can compare the slots of one group of lists
  // with another.
  return slots;
}

TEST(EnemyAssetTables, EveryPictureHasItsOwnSlots) {
  for (int area = 0; area < 4; ++area) {
    std::string clash;
    // Only the message matters here; the area's slots are dropped.
    Slots(AreaLists(area), &clash);
    EXPECT_EQ(clash, "") << "area " << area;
  }
  for (int stage = 1; stage <= 43; ++stage) {
    std::string clash;
    // A stage list is checked alone here; the overlap with its area is the next test's job.
    Slots({StageEnemyAssets(stage)}, &clash);
    EXPECT_EQ(clash, "") << "stage " << stage;
  }
}

TEST(EnemyAssetTables, StagePicturesNeverShareSlotsWithTheirArea) {
  for (int stage = 1; stage <= 43; ++stage) {
    // Stages 1..12 belong to area 0, 13..24 to area 1, 25..36 to area 2 and 37..43 to area 3. For
    // example, stage 30 is in area 2.
    int area = stage >= 37 ? 3 : stage >= 25 ? 2 : stage >= 13 ? 1 : 0;
    // One message string serves both calls and is never checked here; the test looks only at the
    // overlap of the two sets.
    std::string clash;
    std::set<const int*> areaSlots = Slots(AreaLists(area), &clash);
    std::set<const int*> stageSlots = Slots({StageEnemyAssets(stage)}, &clash);
    // Each slot the stage fills must be missing from its area's set, or loading the stage would
    // overwrite an area picture.
    for (const int* slot : stageSlots) EXPECT_EQ(areaSlots.count(slot), 0u) << "stage " << stage;
  }
}

TEST(EnemyAssetTables, CutsDescribeTheirPictures) {
  // A path loaded by several lists is one file: its picture size must agree everywhere.
  std::map<std::string, std::pair<int, int>> sizes;
  // Within one list, a path repeated with a different cut is caught as well.
  auto check = [&](EnemyAssetList list, const std::string& where) {
    for (int i = 0; i < list.count; ++i) {
      const EnemyAsset& a = list.entries[i];
      const FrameCut& c = a.cut;
      SCOPED_TRACE(where + " " + a.path);
      EXPECT_GT(c.width, 0);
      EXPECT_GT(c.height, 0);
      // Together with the next check, the frame count must fill the last grid row at least partly.
      // For a 4 x 4 grid that means 13..16 frames.
      EXPECT_LE(c.count, c.columns * c.rows) << "more frames than the grid holds";
      EXPECT_GT(c.count, c.columns * (c.rows - 1)) << "an empty row of frames";
      // The sheet's pixel size is its columns times the frame width, by its rows times the frame
      // height.
      std::pair<int, int> size{c.columns * c.width, c.rows * c.height};
      // insert never overwrites, so `it->second` holds the size of the first list that named the
      // path, and every later list is compared with it.
      auto [it, inserted] = sizes.insert({a.path, size});
      EXPECT_EQ(it->second, size) << "another list cuts this file to another size";
    }
  };
  check(CommonEnemyAssets(), "common");
  for (int area = 0; area < 4; ++area) check(AreaEnemyAssets(area), "area " + std::to_string(area));
  for (int stage = 1; stage <= 43; ++stage) check(StageEnemyAssets(stage), "stage " + std::to_string(stage));
  // More than 500 distinct files across all the lists.
  EXPECT_GT(sizes.size(), 500u);
}

TEST(EnemyAssetTables, KnownCutsAndSharedLists) {
  struct Known {
    const char* path;
    FrameCut cut;
  };
  const Known known[] = {
      {"enemy/standard1/teki00.bmp", {4, 4, 1, 64, 80}},
      {"bullet/standard1/b3.png", {12, 4, 3, 112, 64}},
      {"enemy/standard1/part05_00.bmp", {16, 4, 4, 32, 32}},
  };
  // The known cuts are looked up in area 0's list only.
  EnemyAssetList area0 = AreaEnemyAssets(0);
  for (const Known& k : known) {
    bool found = false;
    for (int i = 0; i < area0.count; ++i) {
      const EnemyAsset& a = area0.entries[i];
      if (std::string(a.path) != k.path) continue;
      found = true;
      // Only count, width and height are compared, so the columns and rows of the known cuts go
      // unchecked. Every entry with the path is compared, not just the first.
      EXPECT_EQ(std::tie(a.cut.count, a.cut.width, a.cut.height), std::tie(k.cut.count, k.cut.width, k.cut.height))
          << k.path;
    }
    EXPECT_TRUE(found) << k.path;
  }
  // This compares the entry pointers, so the two stages must share one array, not merely equal
  // contents.
  EXPECT_EQ(StageEnemyAssets(12).entries, StageEnemyAssets(36).entries);
  EXPECT_EQ(StageEnemyAssets(31).entries, StageEnemyAssets(33).entries);
  // Stages with nothing of their own return an empty list, and so do a stage or area number
  // outside the table, rather than failing.
  EXPECT_EQ(StageEnemyAssets(3).count, 0);
  EXPECT_EQ(StageEnemyAssets(16).count, 0);
  EXPECT_EQ(StageEnemyAssets(0).count, 0);
  EXPECT_EQ(StageEnemyAssets(44).count, 0);
  EXPECT_EQ(AreaEnemyAssets(4).count, 0);
}

// Every bullet the area's soldiers, gunners and emplacements fire has its flight, muzzle and
// impact pictures on the area's stages: a bullet type without a sheet flies invisible.
TEST(EnemyAssetTables, EveryBulletTheAreaFiresHasItsPictures) {
  struct Fired {
    int type;
    const char* by;
  };
  const Fired fired[] = {{1, "the rifle and the carbine"},
                         {3, "the rotary gun"},
                         {4, "the bunker's cannon"},
                         {5, "the pod's twin gun"},
                         {6, "the grenadier's mortar"}};
  // Only area 0's list is searched.
  const EnemyAssetList area0 = AreaEnemyAssets(0);
  for (const Fired& f : fired) {
    int frames = 0;
    for (int i = 0; i < area0.count; ++i) {
      const EnemyAsset& a = area0.entries[i];
      // The bullet's row is its type, and its sheet must start at frame 0. If several entries
      // match, the last one wins, and a count of 0 means none was found.
      if (a.table == SPRITES_BULLET && a.row == f.type && a.firstFrame == 0) frames = a.cut.count;
    }
    // Twelve frames from frame 0 are expected for each type fired.
    EXPECT_EQ(frames, 12) << "bullet type " << f.type << " of " << f.by;
  }
}

// The picture at a part row and frame of a stage's list, or "" when none is loaded there.
std::string PartPicture(int stage, int row, int frame) {
  // Returns the first entry in the part table whose frames cover `frame` on `row`. An entry with
  // firstFrame 1 and 2 frames covers frames 1 and 2.
  const EnemyAssetList list = StageEnemyAssets(stage);
  for (int i = 0; i < list.count; ++i) {
    const EnemyAsset& a = list.entries[i];
    if (a.table == SPRITES_PART && a.row == row && frame >= a.firstFrame && frame < a.firstFrame + a.cut.count) {
      return a.path;
    }
  }
  return "";
}

// The bridge machine of stage 7 draws each part from the row of its part type; the bridge's
// pieces, one behaviour on stages 6, 7 and 8, sit on the same row on all three.
TEST(EnemyAssetTables, TheBridgeMachineAndTheBridgeDrawFromTheirOwnRows) {
  struct Drawn {
    int row, frames;
    const char* picture;
  };
  const Drawn drawn[] = {{24, 3, "enemy/stage07/bossparts_01.bmp"}, {25, 2, "enemy/stage07/week.bmp"},
                         {26, 1, "enemy/stage07/kata.bmp"},         {27, 2, "enemy/stage07/week.bmp"},
                         {29, 4, "enemy/stage07/bossparts_03.bmp"}, {30, 4, "enemy/stage07/bossparts_02.bmp"}};
  for (const Drawn& d : drawn) {
    // Every frame from 0 up to the count must come from the named file. Rows 25 and 27 both expect
    // the same file.
    for (int f = 0; f < d.frames; ++f) EXPECT_EQ(PartPicture(7, d.row, f), d.picture) << "row " << d.row << " frame " << f;
  }
  // Row 31 frames 0..2 must name the same three files on all three stages.
  for (int stage : {6, 7, 8}) {
    EXPECT_EQ(PartPicture(stage, 31, 0), "enemy/stage07/bridge_part0.bmp") << "stage " << stage;
    EXPECT_EQ(PartPicture(stage, 31, 1), "enemy/stage07/bridge_part1.bmp") << "stage " << stage;
    EXPECT_EQ(PartPicture(stage, 31, 2), "enemy/stage07/houkai.bmp") << "stage " << stage;
  }
}

TEST(SpriteSlot, StaysInsideEachTable) {
  struct Case {
    SpriteTable table;
    int row, frame;
    bool inside;
  };
  // Each table is pinned at a last row and frame just inside it and at a first one just outside
  // it. Negative rows and frames are refused, and so is the picture table at row -1.
  const Case cases[] = {
      {SPRITES_ENEMY, 63, 15, true},  {SPRITES_ENEMY, 64, 0, false},  {SPRITES_ENEMY, 0, 16, false},
      {SPRITES_PART, 34, 15, true},   {SPRITES_PART, 35, 0, false},   {SPRITES_BULLET, 22, 11, true},
      {SPRITES_BULLET, 22, 12, false}, {SPRITES_TRAIL, 5, 3, true},   {SPRITES_TRAIL, 10, 1, false},
      {SPRITES_TRAIL, 1, -1, false},  {SPRITES_EFFECT, 32, 11, true}, {SPRITES_EFFECT, 33, 0, false},
      {SPRITES_BLAST, 1, 11, true},   {SPRITES_BLAST, 2, 0, false},   {SPRITES_PICTURE, -1, 0, false},
  };
  for (const Case& c : cases) {
    // Only whether an address comes back is tested, not which one.
    EXPECT_EQ(SpriteSlot(c.table, c.row, c.frame) != nullptr, c.inside) << c.table << " " << c.row << " " << c.frame;
  }
}

}  // namespace
