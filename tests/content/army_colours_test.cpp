// The army's hull colours tell the areas apart: a sheet marked army=N must really be drawn
// in that area's colours. A recipe that paints its plates in fixed colours instead of the
// army's would give the city or the sky armada the industrial base's olive machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate.h"
#include "manifest.h"
#include "project_manifest.h"

using namespace assetgen;

namespace {

// The same entry with its army= key set to area (0 the industrial base).
ManifestEntry WithArmy(ManifestEntry e, int area) {
  for (auto& [key, value] : e.args) {
    if (key == "army") value = std::to_string(area);
  }
  return e;
}

}  // namespace

TEST(ArmyColours, EverySheetMarkedWithAnArmyChangesWithItsArmysColours) {
  int marked = 0;
  for (const ManifestEntry& e : test::ProjectManifest()) {
    if (e.kind != AssetKind::IMAGE || ArgInt(e, "army", 0) == 0) continue;
    ++marked;
    SCOPED_TRACE(e.file + ":" + std::to_string(e.line) + " " + e.path);
    Generated own, base;
    std::string error;
    ASSERT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &own, &error)) << error;
    ASSERT_TRUE(GenerateEntry(WithArmy(e, 0), GT_SOURCE_DIR, &base, &error)) << error;
    EXPECT_FALSE(own.picture.rgba == base.picture.rgba)
        << "drawn the same in the industrial base's colours: the recipe ignores army=";
  }
  if (marked == 0) GTEST_SKIP() << "no sheet of the manifest names an army yet";
}

TEST(ArmyColours, ASheetDrawnForOneArmyLeavesTheNextSheetInItsOwnColours) {
  // The colours are set per sheet: after a city sheet, an unmarked sheet of the same recipe
  // must come out exactly as it does on its own.
  ManifestEntry city;
  std::string error;
  std::vector<ManifestEntry> parsed;
  ASSERT_TRUE(ParseManifest("data/a.bmp image 4,4,1,64,80 enemy_gunner army=1\n"
                            "data/b.bmp image 4,4,1,64,80 enemy_gunner\n",
                            "army.txt", &parsed, &error))
      << error;
  ASSERT_EQ(parsed.size(), 2u);
  Generated first, afterCity, again;
  ASSERT_TRUE(GenerateEntry(parsed[1], GT_SOURCE_DIR, &first, &error)) << error;
  ASSERT_TRUE(GenerateEntry(parsed[0], GT_SOURCE_DIR, &afterCity, &error)) << error;
  ASSERT_TRUE(GenerateEntry(parsed[1], GT_SOURCE_DIR, &again, &error)) << error;
  EXPECT_TRUE(first.picture.rgba == again.picture.rgba);
  EXPECT_FALSE(afterCity.picture.rgba == again.picture.rgba);
}
