// The stage compiler: what a source turns into once the game has read the map, and the
// stages it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmf_writer.h"
#include "stage/stage_map.h"
#include "reach_check.h"
#include "stage_compiler.h"
#include "tile_layouts_fixture.h"

namespace {

const mapc::TileLayouts& Layouts() { return test::ProjectTileLayouts(); }

int Tile(const char* name) { return Layouts().terrain.Find(name); }

// A small valid stage: 40 x 16, ground from row 13, a start, zone A0 and an exit.
struct Source {
  std::string header = "stage 90\nsize 40 16\n";
  std::vector<std::string> key = {"S = start", "a = zone A0", "x = exit right"};
  std::vector<std::string> rows = std::vector<std::string>(16, std::string(40, '.'));
  std::vector<std::string> objects;
  std::vector<std::string> backdrop;
  std::string decor;

  Source() {
    for (int r = 13; r < 16; ++r) rows[r] = std::string(40, '#');
    Put(3, 12, 'S');
    Put(1, 9, 'a');
    Put(5, 12, 'a');
    Put(34, 10, 'x');
    Put(37, 12, 'x');
  }
  void Put(int c, int r, char ch) { rows[r][c] = ch; }
  std::string Text() const {
    std::string t = header + "[key]\n";
    for (const auto& k : key) t += k + "\n";
    t += "[terrain]\n";
    for (const auto& r : rows) t += r + "\n";
    if (!decor.empty()) t += "[decor]\n" + decor;
    t += "[objects]\n";
    for (const auto& o : objects) t += o + "\n";
    t += "[backdrop]\n";
    for (const auto& b : backdrop) t += b + "\n";
    return t;
  }
};

bool Compile(const Source& source, mapc::CompiledStage* out, std::vector<std::string>* errors) {
  mapc::StageSource parsed;
  return mapc::ParseStageSource(source.Text(), "test.txt", &parsed, errors) &&
         mapc::CompileStage(parsed, Layouts(), out, errors);
}

// Compiles and reads the result back with the game's reader.
void CompileAndLoad(const Source& source, bool easy = false) {
  mapc::CompiledStage compiled;
  std::vector<std::string> errors;
  ASSERT_TRUE(Compile(source, &compiled, &errors)) << (errors.empty() ? "" : errors.front());
  const mapc::FmfImage& image = easy ? compiled.easyMap : compiled.map;
  std::string bytes = mapc::EncodeFmf(image);
  FmfMap map;
  ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(BuildStageGrids(map, 0));
  bytes = mapc::EncodeFmf(compiled.backdrop);
  ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(BuildBackdropGrids(map));
}

// A deadly drop through the ground from column `left` to `right`.
void Dig(Source& s, int left, int right) {
  for (int r = 13; r < 16; ++r) {
    for (int c = left; c <= right; ++c) s.Put(c, r, '.');
  }
}

std::string AllErrors(const std::vector<std::string>& errors) {
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

TEST(StageCompiler, PlacesStartBoundsZonesAndExit) {
  Source s;
  s.objects = {"aim left", "nowrap x"};
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.Width, 40);
  EXPECT_EQ(stageMap.StagePoints[0].x, 3 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[0].y, 12 * 32 + 16);
  EXPECT_EQ(stageMap.StageBounds.left, 0);
  EXPECT_EQ(stageMap.StageBounds.right, 40 * 32);
  EXPECT_EQ(stageMap.StageBounds.bottom, 16 * 32);
  EXPECT_EQ(stageMap.TriggerZones[0][0].left, 32);
  EXPECT_EQ(stageMap.TriggerZones[0][0].top, 9 * 32);
  EXPECT_EQ(stageMap.TriggerZones[0][0].right, 6 * 32);
  EXPECT_EQ(stageMap.TriggerZones[0][0].bottom, 13 * 32);
  EXPECT_EQ(stageMap.DirectedZone.left, 34 * 32);
  EXPECT_EQ(stageMap.DirectedZone.bottom, 13 * 32);
  EXPECT_EQ(stageMap.DirectedZone.direction, 0);
  EXPECT_EQ(stageMap.InitialAim, 512);
  EXPECT_EQ(stageMap.BackdropWrapX, 0);
  EXPECT_EQ(stageMap.BackdropWrapY, 1);
  EXPECT_EQ(stageMap.CollisionCodes[15][39], 0) << "the bounds corner buried in the ground gives up its collision";
  EXPECT_EQ(stageMap.CollisionCodes[15][38], 1);
}

TEST(StageCompiler, ShapesAndTilesOfTheTerrain) {
  Source s;
  s.rows[12].replace(10, 8, "/##\\=rR%");
  s.rows[11].replace(11, 2, "##");
  s.rows[10].replace(20, 3, "7#F");
  s.rows[8].replace(30, 1, "#");
  CompileAndLoad(s);
  struct Case {
    int column, row, code;
    const char* tile;
  };
  const Case cases[] = {
      {0, 13, 1, "solid_top"},           {0, 14, 1, "solid_fill"},      {10, 12, 2, "slope45_up"},
      {13, 12, 3, "slope45_down"},       {14, 12, 33, "girder"},        {15, 12, 4, "slope_half_up_low"},
      {16, 12, 5, "slope_half_up_high"}, {17, 12, 1, nullptr},          {11, 11, 1, "solid_top_left"},
      {12, 11, 1, "solid_top_right"},    {12, 12, 1, "solid_fill"},    {20, 10, 18, "ceil45_low_right"},
      {21, 10, 1, "solid_top"},             {22, 10, 19, "ceil45_low_left"}, {30, 8, 1, "pillar_top"},
      {10, 13, 1, "solid_fill"},         {18, 13, 1, "solid_top"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stageMap.CollisionCodes[c.row][c.column], c.code) << c.column << "," << c.row;
    EXPECT_EQ(stageMap.ChikeiTiles[c.row][c.column], c.tile ? Tile(c.tile) : -1) << c.column << "," << c.row;
  }
}

TEST(StageCompiler, EnemiesGatesAndTheirCodes) {
  Source s;
  s.key.insert(s.key.end(), {
      "b = zone A1",
      "e = enemy 1:0 wave 0",
      "k = enemy 2:25 wave 1 required",
      "w = enemy 0:24 wave 1 param 2 on #",
      "q = enemy 3:24 wave 1 required on #",
      "v = enemy 1:7 wave 0 emerge param 17",
      "d = enemy 1:1 wave 1 dormant",
      "g = gate wave 1 from-right opening",
  });
  s.Put(8, 12, 'e');
  s.Put(20, 12, 'k');
  s.Put(25, 14, 'w');
  s.Put(26, 14, 'q');
  s.Put(12, 5, 'v');
  s.Put(15, 12, 'd');
  s.Put(30, 11, 'g');
  s.Put(16, 9, 'b');
  s.Put(18, 12, 'b');
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.SpawnTypes[12][8], 64);
  EXPECT_EQ(stageMap.CellAttributes[12][8], 1);
  EXPECT_EQ(stageMap.SpawnTypes[12][20], 153);
  EXPECT_EQ(stageMap.CellAttributes[12][20], 102) << "wave 1, required";
  EXPECT_EQ(stageMap.CollisionCodes[14][25], 1) << "a parameter of 0..3 keeps the wall solid";
  EXPECT_EQ(stageMap.CellAttributes[14][25], 2002);
  EXPECT_EQ(stageMap.CollisionCodes[14][26], 1);
  EXPECT_EQ(stageMap.CellAttributes[14][26], 102);
  EXPECT_EQ(stageMap.CellAttributes[5][12], 17009) << "emerging (9), parameter 17 (1 with the high flag)";
  EXPECT_EQ(stageMap.CellAttributes[12][15], 26) << "dormant, wave 1";
  EXPECT_EQ(stageMap.SpawnTypes[11][30], 76);
  EXPECT_EQ(stageMap.CellAttributes[11][30], 5002) << "gate parameter 1 + 4";
  EXPECT_EQ(stageMap.WaveCells[0][0].column, 12);
  EXPECT_EQ(stageMap.WaveCells[0][1].column, 8);
  EXPECT_EQ(stageMap.WaveCells[1][0].column, 30);
}

TEST(StageCompiler, EasyMarksOnlyInTheEasyMap) {
  Source s;
  s.header += "variants normal easy\n";
  s.key.insert(s.key.end(), {"c = terrain C easy", "n = enemy 1:0 wave 0 normal"});
  s.Put(10, 12, 'c');
  s.Put(12, 12, 'n');
  CompileAndLoad(s, false);
  EXPECT_EQ(stageMap.CollisionCodes[12][10], 0);
  EXPECT_EQ(stageMap.SpawnTypes[12][12], 64);
  CompileAndLoad(s, true);
  EXPECT_EQ(stageMap.CollisionCodes[12][10], 1);
  EXPECT_EQ(stageMap.ChikeiTiles[12][10], Tile("crate"));
  EXPECT_EQ(stageMap.SpawnTypes[12][12], -1);
}

TEST(StageCompiler, BackdropRowsAndDecor) {
  Source s;
  s.backdrop = {"size 32 28", "mapb 0-2 = 0", "mapb 3-18 = 0-15", "mapb2 10-11 = 14-15 shift 3"};
  s.key.insert(s.key.end(), {"o = front lamp", "k = haikei wall_light"});
  for (int r = 0; r < 12; ++r) s.decor += ".\n";
  s.decor += std::string(12, '.') + "o\n";  // the lamp stands on the ground of row 13
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.BackdropWidth, 32);
  EXPECT_EQ(stageMap.BackdropHeight, 28);
  EXPECT_EQ(stageMap.MapbTiles[2][5], 5);
  EXPECT_EQ(stageMap.MapbTiles[3][17], 1);
  EXPECT_EQ(stageMap.MapbTiles[18][0], 240);
  EXPECT_EQ(stageMap.MapbTiles[19][0], 65535) << "empty backdrop cells";
  EXPECT_EQ(stageMap.Mapb2Tiles[11][0], 243);
  EXPECT_EQ(stageMap.Mapb2Tiles[11][13], 240);
  EXPECT_EQ(stageMap.ChikeiTiles[12][12], Tile("lamp"));
}

// A deadly drop never reads as backdrop: the last ground on each side gets a hazard lip and a
// warning post, and the drop below is drawn dark. Where the map chose a tile, it stays.
TEST(StageCompiler, MarksTheLipsOfADeadlyDrop) {
  Source s;
  Dig(s, 12, 14);
  s.key.push_back("p = terrain # tile plate_block");
  s.Put(15, 13, 'p');
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.ChikeiTiles[13][11], Tile("pit_lip_right"));
  EXPECT_EQ(stageMap.ChikeiTiles[12][11], Tile("pit_post_right"));
  EXPECT_EQ(stageMap.ChikeiTiles[13][15], Tile("plate_block")) << "the map's own tile stays";
  EXPECT_EQ(stageMap.ChikeiTiles[12][15], Tile("pit_post_left"));
  EXPECT_EQ(stageMap.ChikeiTiles[12][13], -1) << "nothing stands over the drop itself";
  const mapc::TileLayout& walls = Layouts().backWalls;
  for (int c = 12; c <= 14; ++c) {
    EXPECT_EQ(stageMap.HaikeiTiles[13][c], walls.Find("chasm_top")) << c;
    EXPECT_EQ(stageMap.HaikeiTiles[15][c], walls.Find("chasm")) << c;
  }
  EXPECT_EQ(stageMap.HaikeiTiles[13][10], -1);
}

// One small broken source per rule; the message names the stage, the cell and the rule.
TEST(StageCompiler, RefusesBrokenStages) {
  struct Case {
    const char* rule;
    void (*breakIt)(Source&);
    const char* expected;
  };
  const Case cases[] = {
      {"no start", [](Source& s) { s.Put(3, 12, '.'); }, "stage90: no start point"},
      {"no ground under the start", [](Source& s) { s.rows[13][3] = s.rows[14][3] = s.rows[15][3] = '.'; },
       "stage90: cell (3, 12): no ground under the start point"},
      {"bounds outside the map", [](Source& s) { s.objects = {"bounds 0 0 45 15"}; },
       "stage90: cell (0, 0): the stage bounds (codes 130/131) must be two corners inside the map"},
      {"bounds on open ground", [](Source& s) { s.objects = {"bounds 0 0 39 13"}; },
       "stage90: cell (39, 13): the stage bounds needs the event layer"},
      {"bounds smaller than the view", [](Source& s) { s.objects = {"bounds 0 0 18 15"}; },
       "stage90: cell (0, 0): the stage bounds are smaller than the 20 x 13 cell view"},
      {"zone one cell wide", [](Source& s) { s.Put(1, 9, '.'); s.Put(5, 9, 'a'); },
       "stage90: cell (5, 9): zone A0 is narrower than 2 cells"},
      {"exit one cell wide", [](Source& s) { s.Put(34, 10, '.'); s.Put(37, 10, 'x'); },
       "stage90: cell (37, 10): the exit zone is narrower than 2 cells"},
      {"exit one cell tall", [](Source& s) { s.Put(34, 10, '.'); s.Put(34, 12, 'x'); },
       "stage90: cell (34, 12): the exit zone is lower than 2 cells"},
      {"wave without its zone", [](Source& s) { s.key.push_back("e = enemy 1:0 wave 2"); s.Put(20, 12, 'e'); },
       "stage90: cell (20, 12): wave 2 has no set-A trigger zone A2"},
      {"map too large", [](Source& s) { s.header = "stage 90\nsize 401 16\n"; },
       "stage90: the map is 401 x 16 cells, more than 400 x 100"},
      {"map too tall", [](Source& s) { s.header = "stage 90\nsize 40 101\n"; },
       "stage90: the map is 40 x 101 cells, more than 400 x 100"},
      {"backdrop too large", [](Source& s) { s.backdrop = {"size 33 28"}; },
       "stage90: the backdrop is 33 x 28 cells, more than 32 x 28"},
      {"wave over 600 cells",
       [](Source& s) {
         s.key.push_back("e = enemy 1:0 wave 0 on #");
         for (auto& row : s.rows) {
           for (char& cell : row) {
             if (cell == '.' || cell == '#') cell = 'e';
           }
         }
       },
       "stage90: cell (5, 15): wave 0 holds more than 600 cells"},
      {"tile outside its sheet", [](Source& s) { s.key.push_back("o = front 600"); s.decor = "..o\n"; },
       "stage90: cell (2, 0): tile index 600 lies outside its sheet of 512"},
      {"no exit", [](Source& s) { s.Put(34, 10, '.'); s.Put(37, 12, '.'); }, "stage90: no exit"},
      {"boss stage without a goal",
       [](Source& s) { s.Put(34, 10, '.'); s.Put(37, 12, '.'); s.objects = {"boss-exit right"}; },
       "stage90: a stage won by its boss needs a 'goal'"},
      {"exit out of reach", [](Source& s) { for (int r = 0; r < 13; ++r) s.Put(25, r, '#'); },
       "stage90: cell (24, 12): the goal at cells (34..37, 10..12) cannot be reached"},
      {"zone corner on open ground",
       [](Source& s) { s.key.push_back("z = zone A0 on #"); s.Put(5, 12, '.'); s.Put(5, 13, 'z'); },
       "stage90: cell (5, 13): zone A0 needs the event layer"},
      {"required and a parameter", [](Source& s) { s.key.push_back("e = enemy 1:0 wave 0 required param 4"); s.Put(9, 12, 'e'); },
       "stage90: cell (9, 12): enemy 'e': a cell carries either the required flag or a spawn parameter"},
      {"required scenery", [](Source& s) { s.key.push_back("e = enemy 0:22 wave 0 required"); s.Put(9, 12, 'e'); },
       "stage90: cell (9, 12): enemy 'e': class 0 is never fought, so it cannot be required"},
      {"unknown character", [](Source& s) { s.Put(9, 12, 'Y'); }, "stage90: cell (9, 12): unknown character 'Y'"},
      // A pit of ten cells: the player's boosted jump carries the mech over eleven, but a
      // route must keep its margin.
      {"a jump at the edge of reach", [](Source& s) { Dig(s, 12, 21); },
       "stage90: cell (11, 12): the route to the goal at cells (34..37, 10..12) needs a jump at 87 % of the "
       "mech's height or length; a route may need at most 85 %"},
      {"a ledge only the highest jump reaches", [](Source& s) { s.rows[7].replace(20, 3, "###"); },
       "stage90: cell (20, 7): a ledge 192 px above the floor"},
      {"a blind drop onto a short floor",
       [](Source& s) {
         for (int r = 10; r < 13; ++r) s.rows[r][7] = '#';
         for (int r = 6; r < 13; ++r) s.rows[r].replace(8, 4, "####");
         Dig(s, 16, 18);
       },
       "stage90: cell (11, 6): walking off this ledge drops the mech 7 rows"},
  };
  for (const Case& c : cases) {
    Source s;
    c.breakIt(s);
    mapc::CompiledStage compiled;
    std::vector<std::string> errors;
    EXPECT_FALSE(Compile(s, &compiled, &errors)) << c.rule;
    EXPECT_NE(AllErrors(errors).find(c.expected), std::string::npos) << c.rule << ":\n" << AllErrors(errors);
  }
}

TEST(StageSourceParser, NamesTheLineOfAMistake) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"stage 90\nsize 40 16\n[key]\nx exit right\n", "test.txt:4: a key line reads 'x = kind ...'"},
      {"stage 90\nsize 40 16\n[key]\n# = start\n", "test.txt:4: '#' is a terrain character"},
      {"stage 90\nsize 40 16\n[key]\ne = enemy 64\n", "test.txt:4: enemy: an enemy needs 'wave N'"},
      {"stage 90\nsize 40 16\n[key]\ne = enemy 64 wave 6\n", "test.txt:4: wave: number 0..5"},
      {"stage 90\nsize 40 16\n[key]\nz = zone E0\n", "test.txt:4: zone: 'E0' is not one of A0..D5"},
      {"stage 90\nsize 40 16\n[objects]\nride 1 2 3 4\n", "test.txt:4: ride: column row -> column row"},
      {"stage 90\nsize 40 16\n[backdrop]\nmapb 0-3 = 0-5\n", "test.txt:4: mapb: a range of panorama rows"},
      {"size 40 16\n", "test.txt: the header needs 'stage N'"},
      {"stage 90\n[mystery]\n", "test.txt:2: unknown section [mystery]"},
  };
  for (const Case& c : cases) {
    mapc::StageSource source;
    std::vector<std::string> errors;
    EXPECT_FALSE(mapc::ParseStageSource(c.text, "test.txt", &source, &errors)) << c.text;
    EXPECT_NE(AllErrors(errors).find(c.expected), std::string::npos) << c.text << "\n" << AllErrors(errors);
  }
}

TEST(ReachCheck, JumpHeightsOfTheMech) {
  // Held for the whole rise: about 3 cells; boosting to the end: about 6.
  EXPECT_NEAR(mapc::JumpPeak(29), 99.8, 0.5);
  EXPECT_NEAR(mapc::JumpPeak(29 + 48), 203.0, 1.0);
  EXPECT_LT(mapc::JumpPeak(8), mapc::JumpPeak(16));
}

}  // namespace
