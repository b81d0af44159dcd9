// The pictures stage loading cuts, for every stage 1 to 43, against the manifest the
// generator draws them from: the pictures every area shares, the stage's area's standard
// pictures, the stage's own, and its tile and backdrop sheets. A picture the manifest lists
// must be there as an image cut exactly as the game cuts it, whichever stage names it.
//
// Content is made area by area, so the manifest does not list every picture yet. The
// stages whose pictures are still to come are named below; only they may name a picture
// the manifest lacks. When a stage's last picture lands, the test asks for it to be taken
// off the list, so the list only shrinks and a stage that is done stays checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "manifest.h"
#include "stage/enemy_asset_tables.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"
#include "stage/stage_tables.h"

using namespace assetgen;

namespace {

// Stages whose pictures are not all in the manifest yet: none since the last area was drawn.
const std::set<int> STAGES_WITHOUT_CONTENT = {};

struct LoadedPicture {
  std::string list;  // which table names it
  std::string path;  // under the game directory
  ::FrameCut cut;
};

// Every picture stage loading cuts for `stage`, with the table each comes from.
std::vector<LoadedPicture> PicturesOfStage(int stage) {
  std::vector<LoadedPicture> pictures;
  auto add = [&](const std::string& list, EnemyAssetList assets) {
    for (int i = 0; i < assets.count; ++i) {
      pictures.push_back({list, std::string("data/") + assets.entries[i].path, assets.entries[i].cut});
    }
  };
  const int area = StageArea(stage);
  add("every area", CommonEnemyAssets());
  add("area " + std::to_string(area), AreaEnemyAssets(area));
  add("stage " + std::to_string(stage), StageEnemyAssets(stage));
  BackdropSheetFile sheets[BACKDROP_SHEET_COUNT];
  const int set = StageBackdropSet(stage).BackdropSet;
  const int count = BackdropSheets(set, stage, sheets);
  for (int i = 0; i < count; ++i) pictures.push_back({"backdrop sheets", sheets[i].path, sheets[i].cut});
  return pictures;
}

std::string CutText(int count, int cols, int rows, int width, int height) {
  std::ostringstream text;
  text << count << "," << cols << "," << rows << "," << width << "," << height;
  return text.str();
}

}  // namespace

TEST(StagePictureManifest, EveryPictureOfEveryStageIsInTheManifestWithTheGamesCut) {
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error)) << error;
  std::map<std::string, const ManifestEntry*> byPath;
  for (const ManifestEntry& e : entries) byPath[e.path] = &e;

  std::set<int> areas;
  std::map<int, int> notListed;  // stage -> pictures the manifest does not list yet
  std::map<std::string, std::set<std::string>> gameCuts;  // path -> every cut the game applies
  for (int stage = 1; stage <= 43; ++stage) {
    areas.insert(StageArea(stage));
    const bool madeYet = STAGES_WITHOUT_CONTENT.count(stage) == 0;
    for (const LoadedPicture& p : PicturesOfStage(stage)) {
      SCOPED_TRACE("stage " + std::to_string(stage) + ", " + p.list + ": " + p.path);
      auto it = byPath.find(p.path);
      if (it == byPath.end()) {
        ++notListed[stage];
        EXPECT_FALSE(madeYet) << "not in the manifest (the name must match in case too)";
        continue;
      }
      const ManifestEntry& e = *it->second;
      EXPECT_EQ(e.kind, AssetKind::IMAGE);
      // A picture may be cut two ways (a backdrop drawn whole and as tiles): each cut must
      // cover the whole sheet, and the manifest's cut must be one of them.
      EXPECT_EQ(std::to_string(SheetWidth(e.cut)) + "x" + std::to_string(SheetHeight(e.cut)),
                std::to_string(p.cut.columns * p.cut.width) + "x" + std::to_string(p.cut.rows * p.cut.height))
          << "the game cuts a sheet of another size than the manifest draws (left)";
      gameCuts[p.path].insert(CutText(p.cut.count, p.cut.columns, p.cut.rows, p.cut.width, p.cut.height));
    }
  }
  for (const auto& [path, cuts] : gameCuts) {
    const ManifestEntry& e = *byPath[path];
    EXPECT_EQ(cuts.count(CutText(e.cut.count, e.cut.cols, e.cut.rows, e.cut.width, e.cut.height)), 1u)
        << path << ": the manifest cuts it " << CutText(e.cut.count, e.cut.cols, e.cut.rows, e.cut.width, e.cut.height)
        << ", the game only in other ways (first: " << *cuts.begin() << ")";
  }
  // Walking the stages reaches every table: the lists of all four areas.
  EXPECT_EQ(areas, (std::set<int>{0, 1, 2, 3}));

  std::ostringstream waiting;
  for (int stage : STAGES_WITHOUT_CONTENT) {
    EXPECT_GT(notListed[stage], 0) << "every picture of stage " << stage
                                   << " is in the manifest now: take it off STAGES_WITHOUT_CONTENT";
    waiting << " " << stage << " (" << notListed[stage] << ")";
  }
  if (!STAGES_WITHOUT_CONTENT.empty()) {
    std::printf("stages whose pictures are not all made yet (pictures the manifest does not list):%s\n",
                waiting.str().c_str());
  }
}
