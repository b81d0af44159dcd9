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

// Every test compiles against the project's tile sheets, through the shared fixture.
const mapc::TileLayouts& Layouts() { return test::ProjectTileLayouts(); }

// The index of a named tile in the terrain sheet, the same number the map's tile grid holds after
// loading.
int Tile(const char* name) { return Layouts().terrain.Find(name); }

// A small valid stage: 40 x 16, ground from row 13, a start, zone A0 and an exit.
struct Source {
  // Stage 90 lies outside the game's stages, so no stage script or catalogue rule applies to the
  // default source.
  std::string header = "stage 90\nsize 40 16\n";
  std::vector<std::string> key = {"S = start", "a = zone A0", "x = exit right"};
  std::vector<std::string> rows = std::vector<std::string>(16, std::string(40, '.'));
  std::vector<std::string> objects;
  std::vector<std::string> backdrop;
  std::string decor;

  // Ground fills rows 13..15, so the start at (3, 12) stands on row 13. The two 'a' cells at (1,
  // 9) and (5, 12) are the corners of zone A0, and the two 'x' cells at (34, 10) and (37, 12) are
  // the corners of the exit.
  Source() {
    for (int r = 13; r < 16; ++r) rows[r] = std::string(40, '#');
    Put(3, 12, 'S');
    Put(1, 9, 'a');
    Put(5, 12, 'a');
    Put(34, 10, 'x');
    Put(37, 12, 'x');
  }
  void Put(int c, int r, char ch) { rows[r][c] = ch; }
  // Sections are written as header, key, terrain, an optional decor section, objects, then
  // backdrop. `decor` is pasted as it stands, so it must carry its own line ends.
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

// Compiling is skipped when parsing fails. Both steps append to the same error list.
bool Compile(const Source& source, mapc::CompiledStage* out, std::vector<std::string>* errors) {
  mapc::StageSource parsed;
  return mapc::ParseStageSource(source.Text(), "test.txt", &parsed, errors) &&
         mapc::CompileStage(parsed, Layouts(), out, errors);
}

// Compiles and reads the result back with the game's reader.
void CompileAndLoad(const Source& source, bool easy = false) {
  // A failed ASSERT here ends only this helper, so the calling test goes on and checks whatever
  // `stageMap` holds.
  mapc::CompiledStage compiled;
  std::vector<std::string> errors;
  ASSERT_TRUE(Compile(source, &compiled, &errors)) << (errors.empty() ? "" : errors.front());
  // Only one of the two terrain maps is loaded, so a test calls this once per variant it checks.
  const mapc::FmfImage& image = easy ? compiled.easyMap : compiled.map;
  std::string bytes = mapc::EncodeFmf(image);
  FmfMap map;
  ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  // The stage grids are built before the same FmfMap object is reloaded with the backdrop, because
  // loading replaces what it held.
  ASSERT_TRUE(BuildStageGrids(map, 0));
  bytes = mapc::EncodeFmf(compiled.backdrop);
  ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(BuildBackdropGrids(map));
}

// A deadly drop through the ground from column `left` to `right`.
void Dig(Source& s, int left, int right) {
  // Clears every ground row from `left` to `right` inclusive, so nothing stops a fall there.
  // Dig(s, 12, 14) opens three columns.
  for (int r = 13; r < 16; ++r) {
    for (int c = left; c <= right; ++c) s.Put(c, r, '.');
  }
}

std::string AllErrors(const std::vector<std::string>& errors) {
  // Each message ends in a line break, so a search can match any one message and a failure can
  // print them all.
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

TEST(StageCompiler, PlacesStartBoundsZonesAndExit) {
  Source s;
  // "aim left" is expected to set InitialAim to 512, and "nowrap x" to turn off only the
  // horizontal backdrop wrap.
  s.objects = {"aim left", "nowrap x"};
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.Width, 40);
  // Cells are 32 px, and a point sits at its cell's centre: column 3 gives 3 x 32 + 16 = 112.
  EXPECT_EQ(stageMap.StagePoints[0].x, 3 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[0].y, 12 * 32 + 16);
  EXPECT_EQ(stageMap.StageBounds.left, 0);
  EXPECT_EQ(stageMap.StageBounds.right, 40 * 32);
  EXPECT_EQ(stageMap.StageBounds.bottom, 16 * 32);
  // Zone corners become pixel edges. Column 1 gives left 32, and the far corner (5, 12) gives its
  // cell's right and bottom edges, 6 x 32 and 13 x 32.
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
  // The bounds corner at (39, 15) lies in the ground yet loads with code 0, while its neighbour
  // keeps its solid code 1.
  EXPECT_EQ(stageMap.CollisionCodes[15][39], 0) << "the bounds corner buried in the ground gives up its collision";
  EXPECT_EQ(stageMap.CollisionCodes[15][38], 1);
}

TEST(StageCompiler, ShapesAndTilesOfTheTerrain) {
  Source s;
  // Columns 10..17 of row 12 become '/', '#', '#', '\', '=', 'r', 'R', '%'. The '%' cell at 17 is
  // expected to be solid with no tile at all.
  s.rows[12].replace(10, 8, "/##\\=rR%");
  // Two solid cells on row 11 above 11 and 12 turn (11, 11) and (12, 11) into the left and right
  // tops. They also turn (12, 12) below them into fill.
  s.rows[11].replace(11, 2, "##");
  s.rows[10].replace(20, 3, "7#F");
  // A single solid cell with open space all round is drawn as a pillar top.
  s.rows[8].replace(30, 1, "#");
  CompileAndLoad(s);
  struct Case {
    int column, row, code;
    const char* tile;
  };
  // (10, 13) under the slope is fill, not a top, while (18, 13) with open space above is a top.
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
  // 'e' is class 1 type 0, so its spawn type is 1 x 64 + 0 = 64. 'k' is 2:25, so 2 x 64 + 25 =
  // 153.
  s.Put(8, 12, 'e');
  s.Put(20, 12, 'k');
  // 'w' and 'q' stand "on #" in the ground row 14, and both cells keep their solid collision.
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
  // Wave 1 is stored as 2, and the required flag adds 100. With a parameter instead, 'w' gets 2 x
  // 1000 + 2 = 2002.
  EXPECT_EQ(stageMap.CellAttributes[12][20], 102) << "wave 1, required";
  EXPECT_EQ(stageMap.CollisionCodes[14][25], 1) << "a parameter of 0..3 keeps the wall solid";
  EXPECT_EQ(stageMap.CellAttributes[14][25], 2002);
  EXPECT_EQ(stageMap.CollisionCodes[14][26], 1);
  EXPECT_EQ(stageMap.CellAttributes[14][26], 102);
  EXPECT_EQ(stageMap.CellAttributes[5][12], 17009) << "emerging (9), parameter 17 (1 with the high flag)";
  EXPECT_EQ(stageMap.CellAttributes[12][15], 26) << "dormant, wave 1";
  EXPECT_EQ(stageMap.SpawnTypes[11][30], 76);
  EXPECT_EQ(stageMap.CellAttributes[11][30], 5002) << "gate parameter 1 + 4";
  // Wave cells are listed row by row from the top. Wave 0 starts with 'v' at (12, 5), ahead of 'e'
  // at (8, 12). Wave 1 starts with the gate on row 11, ahead of row 12's cells.
  EXPECT_EQ(stageMap.WaveCells[0][0].column, 12);
  EXPECT_EQ(stageMap.WaveCells[0][1].column, 8);
  EXPECT_EQ(stageMap.WaveCells[1][0].column, 30);
}

TEST(StageCompiler, EasyMarksOnlyInTheEasyMap) {
  Source s;
  s.header += "variants normal easy\n";
  // 'c' is solid only in the easy map, and 'n' spawns only in the normal map.
  s.key.insert(s.key.end(), {"c = terrain C easy", "n = enemy 1:0 wave 0 normal"});
  s.Put(10, 12, 'c');
  s.Put(12, 12, 'n');
  CompileAndLoad(s, false);
  EXPECT_EQ(stageMap.CollisionCodes[12][10], 0);
  EXPECT_EQ(stageMap.SpawnTypes[12][12], 64);
  CompileAndLoad(s, true);
  EXPECT_EQ(stageMap.CollisionCodes[12][10], 1);
  EXPECT_EQ(stageMap.ChikeiTiles[12][10], Tile("crate"));
  // -1 marks a cell with nothing to spawn.
  EXPECT_EQ(stageMap.SpawnTypes[12][12], -1);
}

TEST(StageCompiler, BackdropRowsAndDecor) {
  Source s;
  // The expected values fit panorama row x 16 + column mod 16. Backdrop row 18 maps to panorama
  // row 15 and gives 240, and column 17 of row 3 gives 1. On mapb2, shift 3 adds to the column
  // first: column 13 gives (13 + 3) mod 16 = 0, hence 240.
  s.backdrop = {"size 32 28", "mapb 0-2 = 0", "mapb 3-18 = 0-15", "mapb2 10-11 = 14-15 shift 3"};
  s.key.insert(s.key.end(), {"o = front lamp", "k = haikei wall_light"});
  for (int r = 0; r < 12; ++r) s.decor += ".\n";
  // The decor grid lists row 12 with the lamp at column 12. Front decoration is expected in the
  // terrain tile grid there.
  s.decor += std::string(12, '.') + "o\n";  // the lamp stands on the ground of row 13
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.BackdropWidth, 32);
  EXPECT_EQ(stageMap.BackdropHeight, 28);
  EXPECT_EQ(stageMap.MapbTiles[2][5], 5);
  EXPECT_EQ(stageMap.MapbTiles[3][17], 1);
  EXPECT_EQ(stageMap.MapbTiles[18][0], 240);
  // Row 19 lies past every mapb range, so its cells hold 65535, the empty value.
  EXPECT_EQ(stageMap.MapbTiles[19][0], 65535) << "empty backdrop cells";
  EXPECT_EQ(stageMap.Mapb2Tiles[11][0], 243);
  EXPECT_EQ(stageMap.Mapb2Tiles[11][13], 240);
  EXPECT_EQ(stageMap.ChikeiTiles[12][12], Tile("lamp"));
}

// A deadly drop never reads as backdrop: the last ground on each side gets a hazard lip and a
// warning post, and the drop below is drawn dark. Where the map chose a tile, it stays.
TEST(StageCompiler, MarksTheLipsOfADeadlyDrop) {
  Source s;
  // Columns 12..14 open the drop. Ground is left at 11 and 15, which become the lips.
  Dig(s, 12, 14);
  s.key.push_back("p = terrain # tile plate_block");
  // The plate block on the right lip is a tile the map chose itself, so only the post above it is
  // added.
  s.Put(15, 13, 'p');
  CompileAndLoad(s);
  EXPECT_EQ(stageMap.ChikeiTiles[13][11], Tile("pit_lip_right"));
  EXPECT_EQ(stageMap.ChikeiTiles[12][11], Tile("pit_post_right"));
  EXPECT_EQ(stageMap.ChikeiTiles[13][15], Tile("plate_block")) << "the map's own tile stays";
  EXPECT_EQ(stageMap.ChikeiTiles[12][15], Tile("pit_post_left"));
  EXPECT_EQ(stageMap.ChikeiTiles[12][13], -1) << "nothing stands over the drop itself";
  const mapc::TileLayout& walls = Layouts().backWalls;
  for (int c = 12; c <= 14; ++c) {
    // The dark back wall fills the drop in every row: its top row takes chasm_top and the rows
    // below take chasm.
    EXPECT_EQ(stageMap.HaikeiTiles[13][c], walls.Find("chasm_top")) << c;
    EXPECT_EQ(stageMap.HaikeiTiles[15][c], walls.Find("chasm")) << c;
  }
  // The back wall beside the drop stays empty.
  EXPECT_EQ(stageMap.HaikeiTiles[13][10], -1);
}

// A wall that reaches the map's top row beside a shaft open from top to bottom: its top is
// the last ground before the drop, and has no row above it for a warning post.
TEST(StageCompiler, MarksADropBesideAWallUpToTheTopRow) {
  Source s;
  Dig(s, 39, 39);
  // Column 38 is solid from row 0 down to the ground, so its top cell at row 0 is the last ground
  // before the drop at column 39.
  for (int r = 0; r < 13; ++r) s.Put(38, r, '#');
  CompileAndLoad(s);
  // The lip goes on row 0 itself. No post is expected, since there is no row above.
  EXPECT_EQ(stageMap.ChikeiTiles[0][38], Tile("pit_lip_right"));
  EXPECT_EQ(stageMap.HaikeiTiles[15][39], Layouts().backWalls.Find("chasm"));
}

// One small broken source per rule; the message names the stage, the cell and the rule.
TEST(StageCompiler, RefusesBrokenStages) {
  struct Case {
    const char* rule;
    void (*breakIt)(Source&);
    const char* expected;
  };
  // Each case starts from the default stage and breaks one thing. A stage may report several
  // errors, and only the expected message is searched for.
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
         // Every open and ground cell becomes a wave 0 enemy. Counted row by row, (5, 15) is the
         // 601st: 15 x 40 + 5 = 605 cells come before it, and 5 of those hold S, a or x.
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
         // A block over columns 8..11 with its top at row 6, with column 7 stepping up to it from
         // row 10. Walking off at column 11 lands 7 rows lower on the ground of row 13, on a floor
         // of columns 12..15 before the dig at 16..18.
         for (int r = 10; r < 13; ++r) s.rows[r][7] = '#';
         for (int r = 6; r < 13; ++r) s.rows[r].replace(8, 4, "####");
         Dig(s, 16, 18);
       },
       "stage90: cell (11, 6): walking off this ledge drops the mech 7 rows"},
  };
  // A fresh Source per case keeps one break from leaking into the next.
  for (const Case& c : cases) {
    Source s;
    c.breakIt(s);
    mapc::CompiledStage compiled;
    std::vector<std::string> errors;
    EXPECT_FALSE(Compile(s, &compiled, &errors)) << c.rule;
    EXPECT_NE(AllErrors(errors).find(c.expected), std::string::npos) << c.rule << ":\n" << AllErrors(errors);
  }
}

// Placements against the stage's catalogue: each refusal names the stage, the cell and the rule.
TEST(StageCompiler, ChecksPlacementsAgainstTheCatalogue) {
  struct Case {
    int stage;
    const char* enemy;  // the key entry of 'e', placed at (9, 12)
    const char* expected;  // "" = the stage compiles
  };
  // The enemy is always placed at (9, 12), on the default ground. Only the stage number and the
  // key entry change.
  const Case cases[] = {
      {16, "enemy 1:27 wave 0", "stage16: cell (9, 12): enemy 'e' (1:27): stage 16 has no type 27 (its own types: 24, 25, 26)"},
      {16, "enemy 2:4 wave 0", "stage16: cell (9, 12): enemy 'e' (2:4): the city has no standard type 4"},
      {16, "enemy 1:40 wave 0", "stage16: cell (9, 12): enemy 'e' (1:40): stage 16 has no type 40"},
      {16, "enemy 1:24 wave 0 required", ""},
      {13, "enemy 1:9 wave 0", ""},  // only stage 13's own rules refuse it, not its placement
      {15, "enemy 3:24 wave 0", "stage15: cell (9, 12): enemy 'e' (3:24): a boss is fought in class 1 or 2"},
      {14, "enemy 1:24 wave 0 required", "stage14: cell (9, 12): enemy 'e' (1:24): machinery and scenery never die"},
      {6, "enemy 1:26 wave 0", "stage06: cell (9, 12): enemy 'e' (1:26): scenery is drawn with the backdrop, in class 0"},
      {16, "enemy 0:5 wave 0 param 16", "stage16: cell (9, 12): enemy 'e' (0:5): stage 16 opens no alternate band for class 0"},
      {16, "enemy 2:5 wave 0 param 17", ""},
      {8, "enemy 0:5 wave 0 param 16", ""},
      {22, "enemy 3:5 wave 0 param 18", "stage22: cell (9, 12): enemy 'e' (3:5): stage 22 opens no alternate band for class 3"},
      {90, "enemy 1:40 wave 0", ""},  // no catalogue beyond the game's stages
  };
  for (const Case& c : cases) {
    Source s;
    s.header = "stage " + std::to_string(c.stage) + "\nsize 40 16\n";
    s.key.push_back(std::string("e = ") + c.enemy);
    s.Put(9, 12, 'e');
    mapc::CompiledStage compiled;
    std::vector<std::string> errors;
    bool ok = Compile(s, &compiled, &errors);
    std::string all = AllErrors(errors);
    // An empty expectation only means no placement message for 'e'. Stage 13 and the other
    // accepted stages may still fail other rules, so success is asserted only for stages 16, 8 and
    // 90.
    if (c.expected[0] == 0) {
      EXPECT_EQ(all.find("enemy 'e'"), std::string::npos) << c.stage << " " << c.enemy << ":\n" << all;
      if (c.stage == 16 || c.stage == 8 || c.stage == 90) {
        EXPECT_TRUE(ok) << c.enemy << ":\n" << all;
      }
    } else {
      EXPECT_FALSE(ok) << c.enemy;
      EXPECT_NE(all.find(c.expected), std::string::npos) << c.enemy << ":\n" << all;
    }
  }
}

// Widens the small stage to `columns`, the new columns open above its ground.
void Widen(Source& s, int columns) {
  // Takes the stage number after "stage " up to the first line end: "stage 14\n..." gives "14".
  // Then it writes the size line anew, so any other header line is lost. New columns are ground
  // from row 13 down and open above it.
  s.header = "stage " + s.header.substr(6, s.header.find('\n') - 6) + "\nsize " + std::to_string(columns) + " " +
             std::to_string(s.rows.size()) + "\n";
  for (size_t r = 0; r < s.rows.size(); ++r) s.rows[r].resize(columns, r >= 13 ? '#' : '.');
}

// Deepens it to `rows`, the new rows solid ground.
void Deepen(Source& s, int rows) {
  // Keeps the header up to its size line and appends new full-width solid rows: Deepen(s, 30)
  // makes rows 16..29 ground.
  s.header = s.header.substr(0, s.header.find("size")) + "size " + std::to_string(s.rows[0].size()) + " " +
             std::to_string(rows) + "\n";
  s.rows.resize(rows, std::string(s.rows[0].size(), '#'));
}

// The needs of the scripts and machinery of stages 13..43, one case or more per rule.
TEST(StageCompiler, RefusesWhatAStageScriptCannotWorkWith) {
  struct Case {
    int stage;
    const char* rule;
    void (*breakIt)(Source&);
    const char* expected;
  };
  // Cases with an empty lambda rely on the default 40 x 16 stage already breaking the stage's
  // rule.
  const Case cases[] = {
      {13, "a roof over the hop", [](Source& s) { s.Put(3, 10, '#'); },
       "stage13: cell (3, 10): the stage opens with a hop: the start needs 3 open rows"},
      {18, "a full jump's headroom", [](Source& s) { s.Put(3, 8, '#'); },
       "stage18: cell (3, 8): the stage opens with a hop: the start needs 5 open rows"},
      {13, "a pit where the script walks", [](Source& s) { Dig(s, 8, 9); },
       "stage13: cell (8, 13): the script walks the mech right after its hop"},
      {13, "no carrier", [](Source&) {}, "stage13: the stage's type 24 (its machinery) is not placed"},
      {14, "a map too narrow for the script", [](Source&) {},
       "stage14: the script clears columns 147..157, rows 6..10: the map must hold them"},
      {14, "no block where the script clears", [](Source& s) { Widen(s, 170); },
       "stage14: cell (147, 6): the script clears columns 147..157, rows 6..10: a solid block must stand exactly there"},
      {15, "no gate", [](Source&) {}, "stage15: the boss holds a gate shut: the stage needs a gate before its exit zone"},
      {15, "the exit before the gate",
       [](Source& s) { s.key.push_back("g = gate wave 0 from-right"); s.Put(20, 11, 'g'); },
       "stage15: cell (20, 11): the exit zone must lie behind the gate"},
      {15, "the boss not required",
       [](Source& s) { s.key.push_back("B = enemy 2:24 wave 0"); s.Put(28, 12, 'B'); },
       "stage15: the boss (type 24, class 1 or 2) must be placed 'required'"},
      {17, "an arena too narrow for the boss",
       [](Source& s) { s.key.push_back("B = enemy 2:24 wave 0 required"); s.Put(20, 12, 'B'); },
       "stage17: cell (20, 12): the boss keeps its distance across its arena: the floor under it is 1280 px wide, it needs 1300"},
      {19, "no floor in row 18", [](Source&) {}, "stage19: the run's floor lies in row 18: only 0 of its 40 cells are floor"},
      {19, "the bottom bound above the hazard", [](Source&) {}, "stage19: the bottom bound must reach y 608"},
      {19, "an exit zone where the boss opens the exit", [](Source&) {}, "stage19: the stage's machinery opens the exit"},
      {19, "a seam in the looping terrain", [](Source& s) { s.Put(39, 12, '#'); },
       "stage19: cell (39, 12): the terrain loops across the map: its last column must join its first"},
      {20, "a lift outside its corridor",
       [](Source& s) { s.key.push_back("y = enemy 1:24 wave 0"); s.Put(20, 12, 'y'); },
       "stage20: cell (20, 12): type 24 runs only in columns 96..156"},
      {23, "the exit level with the start", [](Source&) {},
       "stage23: cell (34, 12): the stage is a climb: its exit zone must lie 20 rows or more above the start"},
      {25, "no flight zones", [](Source&) {}, "stage25: the stage's script reads zone A1: mark it"},
      {25, "a short flight", [](Source&) {}, "stage25: the stage's machinery needs a map of at least 300 columns"},
      {27, "no required group", [](Source&) {}, "stage27: the stage's script waits for a required group"},
      {29, "floor in the hazard",
       [](Source& s) {
         Deepen(s, 30);
         // Deepened to 30 rows, then columns 20..25 are cleared down to row 22, so the floor under
         // them is row 23 at 23 x 32 = 736 px.
         for (int r = 13; r < 23; ++r) s.rows[r].replace(20, 6, "......");
       },
       "stage29: cell (20, 23): floor at y 736 lies in the hazard below y 702"},
      {37, "a tile beyond the cloud sheet", [](Source& s) { s.key.push_back("o = back 400"); s.decor = "..o\n"; },
       "stage37: cell (2, 0): terrain tile 400: the stage's terrain sheet holds only 160 tiles"},
      {40, "a small map for the elevator", [](Source&) {},
       "stage40: the stage's machinery needs a map of at least 141 columns and 100 rows"},
      {41, "no elevator", [](Source&) {}, "stage41: the stage's type 24 (its machinery) is not placed"},
      {16, "no exit zone",
       [](Source& s) { s.Put(34, 10, '.'); s.Put(37, 12, '.'); s.objects = {"boss-exit right", "goal 30 10 35 12"}; },
       "stage16: nothing on this stage opens an exit: it needs an exit zone"},
  };
  // Every case starts from the default stage renumbered to the case's stage, then breaks it.
  for (const Case& c : cases) {
    Source s;
    s.header = "stage " + std::to_string(c.stage) + "\nsize 40 16\n";
    c.breakIt(s);
    mapc::CompiledStage compiled;
    std::vector<std::string> errors;
    EXPECT_FALSE(Compile(s, &compiled, &errors)) << c.stage << " " << c.rule;
    EXPECT_NE(AllErrors(errors).find(c.expected), std::string::npos) << c.stage << " " << c.rule << ":\n" << AllErrors(errors);
  }
}

// A boss stage that gives its boss what it needs compiles, and the block stage 14's script
// clears counts as open for the route: the exit behind it is reached through it.
TEST(StageCompiler, AcceptsStagesThatMeetTheirScripts) {
  Source boss;
  boss.header = "stage 15\nsize 40 16\n";
  // The gate at (20, 11) stands before the exit at columns 34..37, and the boss at (28, 12) is
  // required, so both of stage 15's rules hold.
  boss.key.push_back("g = gate wave 0 from-left");
  boss.key.push_back("B = enemy 2:24 wave 0 required");
  boss.Put(20, 11, 'g');
  boss.Put(28, 12, 'B');
  mapc::CompiledStage compiled;
  std::vector<std::string> errors;
  EXPECT_TRUE(Compile(boss, &compiled, &errors)) << AllErrors(errors);

  Source district;
  district.header = "stage 14\nsize 40 16\n";
  // The default exit is removed and a new one is set at (162, 8)..(165, 10), on the raised floor
  // beyond the wall.
  Widen(district, 170);
  district.Put(34, 10, '.');
  district.Put(37, 12, '.');
  district.Put(162, 8, 'x');
  district.Put(165, 10, 'x');
  // A wall from the roof to the ground, but for the scripted block a jump above the floor.
  for (int r = 0; r < 13; ++r) district.rows[r].replace(147, 11, std::string(11, '#'));
  // Rows 11 and 12 over columns 140..169 raise the floor there. This leaves the scripted rows
  // 6..10 of columns 147..157 as the only way through the wall.
  for (int r = 11; r < 13; ++r) district.rows[r].replace(140, 30, std::string(30, '#'));
  // The machinery of type 24 is placed so the stage's rule that it be placed holds.
  district.key.push_back("m = enemy 0:24 wave 0");
  district.Put(10, 5, 'm');
  // Errors from the first compile would still be in the list, and the failure message would show
  // them.
  errors.clear();
  EXPECT_TRUE(Compile(district, &compiled, &errors)) << AllErrors(errors);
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
  // The higher value of the argument lifts the peak to about 203 px, a little over six 32 px
  // cells.
  EXPECT_NEAR(mapc::JumpPeak(29 + 48), 203.0, 1.0);
  // A larger argument must always give a higher peak.
  EXPECT_LT(mapc::JumpPeak(8), mapc::JumpPeak(16));
}

}  // namespace
