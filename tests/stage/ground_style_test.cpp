// The ground a stage chooses: the tile names the compiler asks the sheet for, the sheet
// holding every one of them, and a stage drawn in its material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage_compiler.h"
#include "tile_layouts_fixture.h"
#include "terrain_tiles.h"

namespace {

const mapc::TileLayouts& Layouts() { return test::ProjectTileLayouts(); }

TEST(GroundStyle, NamesTheMaterialsTiles) {
  struct Case {
    const char* style;
    bool up, down, left, right;
    const char* expected;
  };
  const Case cases[] = {
      {"steel", true, false, false, false, "solid_top"},
      {"rock", true, false, false, false, "rock_solid_top"},
      {"concrete", false, false, false, false, "concrete_solid_fill"},
      {"iron", true, false, true, false, "iron_solid_top_left"},
      {"rock", false, true, false, true, "rock_solid_bottom_right"},
      {"concrete", true, true, true, true, "concrete_pillar_top"},
      {"iron", false, false, true, true, "iron_pillar"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapc::GroundTileName(c.style, mapc::SolidTileName(c.up, c.down, c.left, c.right)), c.expected)
        << c.style << " " << c.up << c.down << c.left << c.right;
  }
  // Slopes follow the ground; a one-way walkway looks the same on every ground.
  EXPECT_EQ(mapc::GroundTileName("rock", mapc::ShapeTileName(2)), "rock_slope45_up");
  EXPECT_EQ(mapc::GroundTileName("iron", mapc::ShapeTileName(19)), "iron_ceil45_low_left");
  EXPECT_EQ(mapc::GroundTileName("rock", mapc::ShapeTileName(33)), "girder");
  EXPECT_EQ(mapc::GroundTileName("", "solid_top"), "solid_top");
}

// Every tile a material can be asked for is in the sheet, or a stage of that ground would
// be refused for a missing name the moment its terrain needs it.
TEST(GroundStyle, TheSheetHoldsEveryTileOfEveryMaterial) {
  for (const char* style : mapc::GROUND_STYLES) {
    for (int open = 0; open < 16; ++open) {
      std::string name = mapc::GroundTileName(style, mapc::SolidTileName(open & 1, open & 2, open & 4, open & 8));
      EXPECT_GE(Layouts().terrain.Find(name), 0) << name;
      EXPECT_LT(Layouts().terrain.Find(name), 384) << name << " is ground: it belongs to the front layer";
    }
    for (int code = 2; code < 48; ++code) {
      const char* shape = mapc::ShapeTileName(code);
      if (shape) {
        EXPECT_GE(Layouts().terrain.Find(mapc::GroundTileName(style, shape)), 0) << style << " " << shape;
      }
    }
  }
}

std::string SmallStage(const std::string& groundLine) {
  std::string t = "stage 91\n" + groundLine + "size 24 14\n[key]\nS = start\nx = exit right\n[terrain]\n";
  for (int r = 0; r < 14; ++r) {
    std::string row(24, r >= 11 ? '#' : '.');
    if (r == 10) row[2] = 'S', row[10] = '/';
    if (r == 9 || r == 10) row[21] = row[22] = 'x';
    if (r == 10) row[11] = '#';
    t += row + "\n";
  }
  return t + "[objects]\n[backdrop]\n";
}

TEST(GroundStyle, AStageIsDrawnInItsGround) {
  struct Case {
    const char* line;
    int column, row;
    const char* tile;
  };
  const Case cases[] = {
      {"", 0, 11, "solid_top"},                  {"ground steel\n", 0, 12, "solid_fill"},
      {"ground rock\n", 0, 11, "rock_solid_top"}, {"ground rock\n", 10, 10, "rock_slope45_up"},
      {"ground iron\n", 11, 10, "iron_solid_top_right"},
  };
  for (const Case& c : cases) {
    mapc::StageSource source;
    std::vector<std::string> errors;
    mapc::CompiledStage out;
    ASSERT_TRUE(mapc::ParseStageSource(SmallStage(c.line), "ground.txt", &source, &errors) &&
                mapc::CompileStage(source, Layouts(), &out, &errors))
        << c.line << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(out.map.At(1, c.column, c.row), mapc::TileCellValue(Layouts().terrain.Find(c.tile))) << c.line << c.tile;
  }
  mapc::StageSource source;
  std::vector<std::string> errors;
  EXPECT_FALSE(mapc::ParseStageSource(SmallStage("ground marble\n"), "ground.txt", &source, &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "ground.txt:2: ground: one of steel, concrete, rock, iron");
}

}  // namespace
