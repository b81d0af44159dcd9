// The enemy sheets drawn in an area's army colours: a ceiling variant is its floor variant
// turned upside down, an army's colours stay with the sheet that asked for them, and the
// sky armada's hulls stay darker than the pale sky they fly in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "generate.h"
#include "image_io.h"
#include "manifest.h"

using namespace assetgen;

namespace {

ManifestEntry Entry(const std::string& line) {
  std::vector<ManifestEntry> entries;
  std::string error;
  EXPECT_TRUE(ParseManifest(line + "\n", "test", &entries, &error)) << error;
  return entries.empty() ? ManifestEntry{} : entries.front();
}

Picture Draw(const ManifestEntry& e) {
  Generated g;
  std::string error;
  EXPECT_TRUE(GenerateEntry(e, GT_SOURCE_DIR, &g, &error)) << e.path << ": " << error;
  return g.picture;
}

const uint8_t* Pixel(const Picture& p, int x, int y) { return &p.rgba[(size_t(y) * p.width + x) * 4]; }

bool IsKey(const uint8_t* p) { return p[0] == KEY_R && p[1] == KEY_G && p[2] == KEY_B; }

double Luminance(const uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; }

}  // namespace

// The ceiling twins hang from the ceiling: every frame is the floor frame mirrored top to
// bottom (the same frame, not another row's), up to the antialiasing of mirrored edges.
TEST(ArmySheets, CeilingVariantIsTheFloorVariantUpsideDown) {
  const char* const RECIPES[] = {
      "image  6,3,2,128,64  enemy_crab_hull army=2",
      "image  5,5,1,96,96   enemy_bunker army=2",
  };
  for (const char* recipe : RECIPES) {
    SCOPED_TRACE(recipe);
    ManifestEntry floorEntry = Entry(std::string("data/floor.bmp ") + recipe);
    ManifestEntry ceilingEntry = Entry(std::string("data/floor.bmp ") + recipe + " ceiling=1");
    Picture floor = Draw(floorEntry), ceiling = Draw(ceilingEntry);
    ASSERT_EQ(floor.width, ceiling.width);
    ASSERT_EQ(floor.height, ceiling.height);
    const FrameCut& cut = floorEntry.cut;
    for (int f = 0; f < cut.count; ++f) {
      int x0 = (f % cut.cols) * cut.width, y0 = (f / cut.cols) * cut.height;
      int drawn = 0, off = 0;
      for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
          const uint8_t* a = Pixel(floor, x0 + x, y0 + y);
          const uint8_t* b = Pixel(ceiling, x0 + x, y0 + cut.height - 1 - y);
          if (IsKey(a) && IsKey(b)) continue;
          ++drawn;
          bool same = IsKey(a) == IsKey(b) && std::abs(a[0] - b[0]) < 40 && std::abs(a[1] - b[1]) < 40 &&
                      std::abs(a[2] - b[2]) < 40;
          if (!same) ++off;
        }
      }
      ASSERT_GT(drawn, 0) << "frame " << f << " is empty";
      EXPECT_LT(off, drawn / 20) << "frame " << f << ": " << off << " of " << drawn << " pixels differ";
    }
  }
}

// Each drawing thread keeps the army colours of the last sheet it drew; a sheet without an
// army key must still come out in the industrial base's colours after an armada sheet.
TEST(ArmySheets, ArmyColoursStayWithTheSheetThatAskedForThem) {
  ManifestEntry base = Entry("data/base.bmp image 6,3,2,128,64 enemy_crab_hull");
  ManifestEntry armada = Entry("data/base.bmp image 6,3,2,128,64 enemy_crab_hull army=2");
  Picture before = Draw(base);
  Picture inArmadaColours = Draw(armada);
  Picture after = Draw(base);
  EXPECT_NE(before.rgba, inArmadaColours.rgba) << "army=2 did not change the hull colours";
  EXPECT_EQ(before.rgba, after.rgba) << "the armada's colours leaked into the next sheet";
}

// The armada fights against a pale sky: its machines must read as dark shapes on it, so the
// median brightness of every army=2 sheet of the armada's manifests stays well below the sky's.
TEST(ArmySheets, ArmadaHullsStayDarkerThanThePaleSky) {
  constexpr double PALE_SKY = 0.2126 * 0xC4 + 0.7152 * 0xD4 + 0.0722 * 0xE4;  // the clouds' light blue
  constexpr double MARGIN = 45;  // a clear step of brightness, not a shade
  std::vector<ManifestEntry> entries;
  std::string error;
  ASSERT_TRUE(ReadManifestDir(std::string(GT_SOURCE_DIR) + "/content/manifest", &entries, &error)) << error;
  int checked = 0;
  for (const ManifestEntry& e : entries) {
    if (e.kind != AssetKind::IMAGE || ArgInt(e, "army", 0) != 2) continue;
    SCOPED_TRACE(e.path);
    Picture p = Draw(e);
    bool bmp = FormatOfPath(e.path) == ImageFormat::BMP;
    std::vector<double> lum;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const uint8_t* px = Pixel(p, x, y);
        if (bmp ? !IsKey(px) : px[3] > 128) lum.push_back(Luminance(px));
      }
    }
    ASSERT_FALSE(lum.empty());
    std::nth_element(lum.begin(), lum.begin() + lum.size() / 2, lum.end());
    EXPECT_LT(lum[lum.size() / 2], PALE_SKY - MARGIN);
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no sheet in the armada's colours";
}
