// The enemy, part, bullet and effect pictures that stage loading cuts for the industrial
// base (the lists every area shares, area 0 and stages 1 to 12) against the manifest the
// generator draws them from: the same file, as an image, cut exactly the same way.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "manifest.h"
#include "stage/enemy_asset_tables.h"

using namespace assetgen;

namespace {

struct NamedList {
  std::string name;
  EnemyAssetList list;
};

std::vector<NamedList> IndustrialBaseLists() {
  std::vector<NamedList> lists = {{"every area", CommonEnemyAssets()}, {"area 0", AreaEnemyAssets(0)}};
  for (int stage = 1; stage <= 12; ++stage) {
    lists.push_back({"stage " + std::to_string(stage), StageEnemyAssets(stage)});
  }
  return lists;
}

TEST(EnemyAssetManifest, EveryIndustrialBasePictureIsInTheManifestWithTheTablesCut) {
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error)) << error;
  std::map<std::string, const ManifestEntry*> byPath;
  for (const ManifestEntry& e : entries) byPath[e.path] = &e;

  for (const NamedList& named : IndustrialBaseLists()) {
    for (int i = 0; i < named.list.count; ++i) {
      const EnemyAsset& a = named.list.entries[i];
      std::string path = std::string("data/") + a.path;
      SCOPED_TRACE(named.name + ": " + path);
      auto it = byPath.find(path);
      ASSERT_NE(it, byPath.end()) << "not in the manifest (the name must match in case too)";
      const ManifestEntry& e = *it->second;
      EXPECT_EQ(e.kind, AssetKind::IMAGE);
      EXPECT_EQ(e.cut.count, a.cut.count);
      EXPECT_EQ(e.cut.cols, a.cut.columns);
      EXPECT_EQ(e.cut.rows, a.cut.rows);
      EXPECT_EQ(e.cut.width, a.cut.width);
      EXPECT_EQ(e.cut.height, a.cut.height);
    }
  }
}

}  // namespace
