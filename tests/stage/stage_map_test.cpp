// Building the stage map from map files: conversions, layer codes, waves, gates, limits.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "fmf_writer.h"
#include "stage/stage_map.h"

namespace {

// A stage map of w x h with every cell empty, written with the compiler's writer.
struct TestMap {
  // The image the map is built from; Map() encodes it afresh on every call, so edits made after
  // one Build still reach the next.
  mapc::FmfImage image;
  // Every cell of every layer starts as FMF_EMPTY_CELL; the default of five layers gives the
  // layers 0 to 4 that the stage tests write.
  TestMap(uint32_t w, uint32_t h, int layers = 5) { image.Reset(w, h, layers, mapc::FMF_EMPTY_CELL); }
  // Stores the value mapc::TileCellValue gives for a layer code, so the test writes codes as a map
  // author would; returning *this lets calls chain.
  TestMap& Code(int layer, int x, int y, int code) {
    image.At(layer, x, y) = mapc::TileCellValue(code);
    return *this;
  }
  // Stores the cell value unconverted, for cells that hold values no code would produce, such as a
  // column past the sheet.
  TestMap& Raw(int layer, int x, int y, uint16_t value) {
    image.At(layer, x, y) = value;
    return *this;
  }
  // The map goes through EncodeFmf and FmfMap::LoadFromBytes, the same bytes path as a file; a
  // failed load is reported as a test failure, but the map is still returned.
  FmfMap Map() const {
    std::string bytes = mapc::EncodeFmf(image);
    FmfMap map;
    EXPECT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return map;
  }
  // BuildStageGrids writes the global stageMap, which the assertions after each Build read.
  bool Build(int area = 0) const { return BuildStageGrids(Map(), area); }
};

// The cases show the high byte as sheet row and the low byte as column, with tile = row * 16 +
// column: 0x0203 gives 2 * 16 + 3 = 35 and 0x1F0F gives 511. A column of 16 or more (0x0010,
// 0x0210, 255) does not convert, and neither does 0xFFFF; -1 passes through as -1.
TEST(ConvertTileValue, SheetRowInTheHighByteColumnInTheLowByte) {
  struct Case {
    int32_t value;
    bool converts;
    int32_t tile;
  };
  const Case cases[] = {
      {0x0000, true, 0},     {0x000F, true, 15},   {0x0203, true, 35},  {0x1F0F, true, 511},
      {0x0100, true, 16},    {0x0010, false, 0},   {0x0210, false, 0},  {0xFFFF, false, 0},
      {16, false, 0},        {255, false, 0},      {-1, true, -1},      {0x2000, true, 512},
  };
  for (const Case& c : cases) {
    // The 12345 sentinel shows whether a failed conversion wrote to the destination.
    int32_t tile = 12345;
    EXPECT_EQ(ConvertTileValue(c.value, &tile), c.converts) << std::hex << c.value;
    if (c.converts) {
      EXPECT_EQ(tile, c.tile) << std::hex << c.value;
    } else {
      EXPECT_EQ(tile, 12345) << "an empty cell leaves the destination alone";
    }
  }
}

// Only codes 0..47 and 1000..1047 are stored as given, plus -1; the others in the table, 48, 128
// and 1048, are stored as 0. The call takes (x, y) and writes CollisionCodes[y][x].
TEST(SetCollisionCell, WritesShapeCodesOnlyAndStaysInsideTheGrid) {
  ClearStageMap();
  struct Case {
    int code;
    int16_t stored;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {47, 47}, {48, 0}, {128, 0}, {1000, 1000}, {1001, 1001}, {1047, 1047}, {1048, 0}, {-1, -1}};
  for (const Case& c : cases) {
    // Resetting the cell makes each case's result come from its own call alone.
    stageMap.CollisionCodes[2][3] = 0;
    SetCollisionCell(3, 2, c.code);
    EXPECT_EQ(stageMap.CollisionCodes[2][3], c.stored) << c.code;
  }
  // Each of these coordinates lies outside the grid by one, so none of them may write; [0][0] is
  // where a clamped write would land.
  SetCollisionCell(-1, 0, 1);
  SetCollisionCell(0, -1, 1);
  SetCollisionCell(MAP_MAX_COLUMNS, 0, 1);
  SetCollisionCell(0, MAP_MAX_ROWS, 1);
  EXPECT_EQ(stageMap.CollisionCodes[0][0], 0);
}

// On a map with no codes, the tile and spawn grids read -1 and collision reads 0. Waves, points,
// zones, the exit direction and the aim read -1, and both backdrop wrap flags read 1.
TEST(BuildStageGrids, EmptyMapHasEmptyValues) {
  ASSERT_TRUE(TestMap(5, 4).Build());
  EXPECT_EQ(stageMap.Width, 5);
  EXPECT_EQ(stageMap.Height, 4);
  EXPECT_EQ(stageMap.HaikeiTiles[1][1], -1);
  EXPECT_EQ(stageMap.ChikeiTiles[1][1], -1);
  EXPECT_EQ(stageMap.SpawnTypes[1][1], -1);
  EXPECT_EQ(stageMap.CollisionCodes[1][1], 0);
  EXPECT_EQ(stageMap.WaveCells[0][0].column, -1);
  EXPECT_EQ(stageMap.StagePoints[0].x, -1.0);
  EXPECT_EQ(stageMap.TriggerZones[3][5].left, -1);
  EXPECT_EQ(stageMap.DirectedZone.direction, -1);
  EXPECT_EQ(stageMap.InitialAim, -1);
  EXPECT_EQ(stageMap.BackdropWrapX, 1);
  EXPECT_EQ(stageMap.BackdropWrapY, 1);
}

// Layer 0 fills HaikeiTiles and layer 1 fills ChikeiTiles; layer 2 fills SpawnTypes with the code
// minus one, so 1 becomes 0 and 217 becomes 216.
TEST(BuildStageGrids, TileLayersAndEnemyTypes) {
  TestMap m(4, 3);
  m.Code(0, 1, 1, 35).Code(1, 2, 1, 500).Code(2, 3, 2, 1).Code(2, 0, 2, 217);
  // 0x0210 is row 2, column 16, which is no tile, so the cell stays -1.
  m.Raw(1, 0, 0, 0x0210);  // column 16 of the sheet: empty
  ASSERT_TRUE(m.Build());
  EXPECT_EQ(stageMap.HaikeiTiles[1][1], 35);
  EXPECT_EQ(stageMap.ChikeiTiles[1][2], 500);
  EXPECT_EQ(stageMap.ChikeiTiles[0][0], -1);
  EXPECT_EQ(stageMap.SpawnTypes[2][3], 0) << "layer 2 value 1 is enemy type 0";
  EXPECT_EQ(stageMap.SpawnTypes[2][0], 216);
  EXPECT_EQ(stageMap.SpawnTypes[0][0], -1);
}

// Every layer 3 code on cell (2, 1), alone or over a layer 4 code.
TEST(BuildStageGrids, EventCodesSetCollisionAndAttributes) {
  // In the table, 161 over attribute 1 gives 1001 and 175 over 2 gives 15002. A layer 4 code such
  // as 36, 40, 65 or 94 replaces the event's value outright.
  struct Case {
    int event;      // layer 3 code, -1 none
    int attribute;  // layer 4 code, -1 none
    int16_t collision;
    int16_t cellAttribute;
  };
  const Case cases[] = {
      {1, -1, 1, 0},        {2, -1, 2, 0},        {31, -1, 31, 0},      {33, -1, 33, 0},
      {47, -1, 47, 0},      {48, -1, 0, 0},       {113, -1, 1, 100},    {113, 4, 1, 104},
      {129, -1, 0, 100},    {129, 2, 0, 102},     {160, 1, 0, 1},       {161, 1, 0, 1001},
      {175, 2, 0, 15002},   {176, -1, 1, 0},      {177, 3, 1, 1003},    {179, -1, 1, 3000},
      {180, -1, 0, 4000},   {181, -1, 0, 5000},   {182, 1, 0, 1},       {183, 1, 0, 1001},
      {184, -1, 0, 12000},  {185, 3, 0, 13003},   {185, 40, 0, 40},     {186, -1, 0, 8000},
      {187, -1, 0, 9000},   {188, -1, 0, 0},      {192, 5, 0, 16005},   {195, -1, 0, 19000},
      {129, 36, 0, 36},     {113, 65, 1, 65},     {177, 94, 1, 94},     {-1, 9, 0, 9},
      {-1, 25, 0, 25},      {-1, 30, 0, 30},      {-1, 7, 0, 0},        {-1, 33, 0, 33},
      {-1, 46, 0, 0},       {-1, 95, 0, 0},       {-1, 17, 0, 0},       {240, -1, 0, 0},
      {156, -1, 0, 0},      {242, -1, 0, 0},
  };
  // Each case builds a fresh 5 x 4 map, so no code from an earlier case stays on cell (2, 1).
  for (const Case& c : cases) {
    TestMap m(5, 4);
    if (c.event >= 0) m.Code(3, 2, 1, c.event);
    if (c.attribute >= 0) m.Code(4, 2, 1, c.attribute);
    ASSERT_TRUE(m.Build());
    EXPECT_EQ(stageMap.CollisionCodes[1][2], c.collision) << c.event << "/" << c.attribute;
    EXPECT_EQ(stageMap.CellAttributes[1][2], c.cellAttribute) << c.event << "/" << c.attribute;
  }
}

TEST(BuildStageGrids, AttributeCodesAlsoReadRawWhenNotATile) {
  // A raw 25 has column 25 and is no tile, so the raw value is the code.
  TestMap m(3, 3);
  // Raw 25 on (1, 1) becomes the cell attribute and also the first cell of wave group 0. Raw 18 on
  // (2, 2) sets InitialAim to 512.
  m.Raw(4, 1, 1, 25).Raw(4, 2, 2, 18);
  ASSERT_TRUE(m.Build());
  EXPECT_EQ(stageMap.CellAttributes[1][1], 25);
  EXPECT_EQ(stageMap.WaveCells[0][0].column, 1);
  EXPECT_EQ(stageMap.InitialAim, 512);
}

// Code 128 is the start point and codes 148..155 are points 1..8. Code 130 opens the bounds and
// 131 closes them, and each zone takes an opening and a closing code. Codes 144..147 open the exit
// and 159 closes it.
TEST(BuildStageGrids, PointsBoundsZonesAndExit) {
  TestMap m(30, 20);
  m.Code(3, 4, 5, 128);            // start
  m.Code(3, 6, 7, 148);            // point 1
  m.Code(3, 7, 8, 155);            // point 8
  m.Code(3, 0, 1, 130).Code(3, 29, 18, 131);
  m.Code(3, 2, 3, 132).Code(3, 5, 6, 133);    // A0
  m.Code(3, 10, 2, 142).Code(3, 12, 4, 143);  // A5
  m.Code(3, 1, 1, 197);                       // B0 right/bottom only
  m.Code(3, 20, 10, 212).Code(3, 21, 11, 213);  // C0
  m.Code(3, 22, 12, 238).Code(3, 23, 13, 239);  // D5
  m.Code(3, 25, 15, 146).Code(3, 27, 17, 159);  // exit to the left
  m.Code(4, 0, 0, 17);
  ASSERT_TRUE(m.Build());
  // A point lies at the centre of its cell: column 4 gives 4 * 32 + 16 = 144.
  EXPECT_EQ(stageMap.StagePoints[0].x, 4 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[0].y, 5 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[1].x, 6 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[8].y, 8 * 32 + 16);
  EXPECT_EQ(stageMap.StagePoints[2].x, -1.0);
  // The bounds run from the top-left of the 130 cell (0, 1) to the far edge of the 131 cell (29,
  // 18): left 0, top 32, right (29 + 1) * 32 = 960, bottom (18 + 1) * 32 = 608.
  EXPECT_EQ(stageMap.StageBounds.left, 0);
  EXPECT_EQ(stageMap.StageBounds.top, 32);
  EXPECT_EQ(stageMap.StageBounds.right, 960);
  EXPECT_EQ(stageMap.StageBounds.bottom, 608);
  // A0 is traced the same way: (2, 3) gives left 64 and top 96, and (5, 6) gives right 6 * 32 =
  // 192 and bottom 7 * 32 = 224.
  const MapRect& a0 = stageMap.TriggerZones[0][0];
  EXPECT_EQ(a0.left, 64);
  EXPECT_EQ(a0.top, 96);
  EXPECT_EQ(a0.right, 192);
  EXPECT_EQ(a0.bottom, 224);
  EXPECT_EQ(stageMap.TriggerZones[0][5].left, 320);
  EXPECT_EQ(stageMap.TriggerZones[0][5].bottom, 160);
  // B0 has only its closing code, so its left edge stays -1 while its right edge is (1 + 1) * 32 =
  // 64.
  EXPECT_EQ(stageMap.TriggerZones[1][0].left, -1);
  EXPECT_EQ(stageMap.TriggerZones[1][0].right, 64);
  EXPECT_EQ(stageMap.TriggerZones[2][0].left, 640);
  EXPECT_EQ(stageMap.TriggerZones[3][5].right, 24 * 32);
  EXPECT_EQ(stageMap.DirectedZone.left, 800);
  EXPECT_EQ(stageMap.DirectedZone.top, 480);
  EXPECT_EQ(stageMap.DirectedZone.right, 896);
  EXPECT_EQ(stageMap.DirectedZone.bottom, 576);
  // Opening code 146 gives (146 - 144) * 256 = 512.
  EXPECT_EQ(stageMap.DirectedZone.direction, 512);
  // The layer 4 code 17 on (0, 0) sets the aim to 0.
  EXPECT_EQ(stageMap.InitialAim, 0);
}

// Codes 144..147 give exit directions 0, 256, 512 and 768. Cells with 240 and 241 together clear
// both wrap flags.
TEST(BuildStageGrids, ExitDirectionsAndWrapFlags) {
  for (int code = 144; code <= 147; ++code) {
    TestMap m(4, 4);
    m.Code(3, 1, 1, code).Code(3, 0, 3, 240).Code(3, 3, 3, 241);
    ASSERT_TRUE(m.Build());
    EXPECT_EQ(stageMap.DirectedZone.direction, (code - 144) * 256);
    EXPECT_EQ(stageMap.BackdropWrapX, 0);
    EXPECT_EQ(stageMap.BackdropWrapY, 0);
  }
}

TEST(BuildStageGrids, WaveGroupsFillInScanOrder) {
  TestMap m(6, 4);
  // The expectations match a group of (code - 1) % 8: 9 and 25 join 1 in group 0, and 14 and 30
  // join 6 in group 5.
  m.Code(4, 5, 0, 1).Code(4, 1, 1, 9).Code(4, 0, 2, 25).Code(4, 3, 3, 6).Code(4, 4, 3, 30).Code(4, 2, 2, 14);
  ASSERT_TRUE(m.Build());
  // Cells enter a group in row-major scan order, (5, 0) before (1, 1) before (0, 2). A column of
  // -1 ends each list.
  const WaveCell* g0 = stageMap.WaveCells[0];
  EXPECT_EQ(g0[0].column, 5);
  EXPECT_EQ(g0[0].row, 0);
  EXPECT_EQ(g0[1].column, 1);
  EXPECT_EQ(g0[2].column, 0);
  EXPECT_EQ(g0[2].row, 2);
  EXPECT_EQ(g0[3].column, -1);
  EXPECT_EQ(stageMap.WaveCells[5][0].column, 2);
  EXPECT_EQ(stageMap.WaveCells[5][1].column, 3);
  EXPECT_EQ(stageMap.WaveCells[5][2].column, 4);
  EXPECT_EQ(stageMap.WaveCells[5][3].column, -1);
}

TEST(BuildStageGrids, WaveGroupCapacity) {
  TestMap full(40, 15);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 40; ++x) full.Code(4, x, y, 2);
  }
  // 40 x 15 = 600 cells in one group are accepted, and the last entry, index 599, is column 39.
  ASSERT_TRUE(full.Build()) << "600 cells fit";
  EXPECT_EQ(stageMap.WaveCells[1][599].column, 39);
  // 30 x 21 = 630 cells in one group exceed what the group holds, so the build fails.
  TestMap over(30, 21);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 30; ++x) over.Code(4, x, y, 10);
  }
  EXPECT_FALSE(BuildStageGrids(over.Map(), 0));
  // Width is still 40 from the accepted build, and so is the last wave entry.
  EXPECT_EQ(stageMap.Width, 40) << "a rejected map leaves the stage map alone";
  EXPECT_EQ(stageMap.WaveCells[1][599].column, 39);
}

TEST(BuildStageGrids, RejectsMapsLargerThanTheGrids) {
  // One layer is enough; the grids take at most 400 columns and 100 rows.
  EXPECT_TRUE(TestMap(400, 100, 1).Build());
  EXPECT_FALSE(TestMap(401, 1, 1).Build());
  EXPECT_FALSE(TestMap(1, 101, 1).Build());
}

TEST(BuildStageGrids, MissingLayersReadAsMinusOne) {
  // With only two layers, layers 2 to 4 read as -1. SpawnTypes then holds -1 - 1 = -2, collision
  // holds -1 and the attribute holds 0.
  TestMap m(3, 2, 2);
  m.Code(1, 0, 0, 3);
  ASSERT_TRUE(m.Build());
  EXPECT_EQ(stageMap.ChikeiTiles[0][0], 3);
  EXPECT_EQ(stageMap.SpawnTypes[1][2], -2);
  EXPECT_EQ(stageMap.CollisionCodes[1][2], -1);
  EXPECT_EQ(stageMap.CellAttributes[1][2], 0);
}

// A chikei 511 stamps gate pieces that differ by area. In areas 0 and 3, 511..516 run down one
// column; in areas 1 and 2, three columns hold 520..522, then 511, 524, 525, then 526..528. Pieces
// that would fall off the map are dropped, and "untouched" cells must stay -1.
TEST(GateStamp, AreaShapes) {
  struct Case {
    int area, column, row;
    std::vector<std::tuple<int, int, int>> pieces;  // column, row, tile
    std::vector<std::pair<int, int>> untouched;
  };
  const Case cases[] = {
      {0, 2, 1, {{2, 1, 511}, {2, 2, 512}, {2, 3, 513}, {2, 4, 514}, {2, 5, 515}, {2, 6, 516}}, {{1, 1}, {3, 2}}},
      {3, 2, 4, {{2, 4, 511}, {2, 5, 512}, {2, 6, 513}, {2, 7, 514}}, {{2, 3}}},  // rows past the map are skipped
      {1, 2, 1, {{1, 1, 520}, {1, 2, 521}, {1, 3, 522}, {2, 1, 511}, {2, 2, 524}, {2, 3, 525},
                 {3, 1, 526}, {3, 2, 527}, {3, 3, 528}}, {{2, 4}, {0, 1}}},
      {2, 0, 6, {{0, 6, 511}, {0, 7, 524}, {1, 6, 526}, {1, 7, 527}}, {{0, 5}}},  // no left column
      {1, 4, 0, {{3, 0, 520}, {4, 0, 511}, {4, 1, 524}}, {{5, 0}}},                // no right column
  };
  for (const Case& c : cases) {
    // Every case uses a 5 x 8 map holding only the 511 cell.
    TestMap m(5, 8);
    m.Code(1, c.column, c.row, 511);
    ASSERT_TRUE(m.Build(c.area));
    for (const auto& [x, y, tile] : c.pieces) {
      EXPECT_EQ(stageMap.ChikeiTiles[y][x], tile) << "area " << c.area << " cell " << x << "," << y;
    }
    for (const auto& [x, y] : c.untouched) EXPECT_EQ(stageMap.ChikeiTiles[y][x], -1) << "area " << c.area;
  }
}

// The tile at (1, 3) is read after the gate stamped 514 there, so it keeps 7, while the stamped
// cells above and below stay.
TEST(GateStamp, LaterTilesWinOverStampedPieces) {
  TestMap m(3, 8);
  m.Code(1, 1, 0, 511).Code(1, 1, 3, 7);
  ASSERT_TRUE(m.Build(0));
  EXPECT_EQ(stageMap.ChikeiTiles[2][1], 513);
  EXPECT_EQ(stageMap.ChikeiTiles[3][1], 7);
  EXPECT_EQ(stageMap.ChikeiTiles[4][1], 515);
}

// Backdrop layers are stored raw, without conversion: 255 stays 255, 0xFFFF becomes 65535 and the
// fill value 7 stays 7. Cells outside the 3 x 2 backdrop read -1.
TEST(BuildBackdropGrids, RawValuesAndLimits) {
  mapc::FmfImage image;
  image.Reset(3, 2, 2, 7);
  image.At(0, 2, 1) = 255;
  image.At(1, 0, 0) = 0xFFFF;
  std::string bytes = mapc::EncodeFmf(image);
  FmfMap map;
  ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(BuildBackdropGrids(map));
  EXPECT_EQ(stageMap.BackdropWidth, 3);
  EXPECT_EQ(stageMap.BackdropHeight, 2);
  EXPECT_EQ(stageMap.MapbTiles[1][2], 255);
  EXPECT_EQ(stageMap.MapbTiles[0][0], 7);
  EXPECT_EQ(stageMap.Mapb2Tiles[0][0], 65535);
  EXPECT_EQ(stageMap.MapbTiles[0][3], -1);
  EXPECT_EQ(stageMap.Mapb2Tiles[2][0], -1);

  // The image is reused at each size; 32 x 28 fits, but one column or one row more is rejected.
  for (auto [w, h, ok] : {std::tuple{32u, 28u, true}, {33u, 1u, false}, {1u, 29u, false}}) {
    image.Reset(w, h, 2, 0);
    bytes = mapc::EncodeFmf(image);
    ASSERT_TRUE(map.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(BuildBackdropGrids(map), ok) << w << "x" << h;
  }
}

TEST(LoadStageMapFiles, FailsOnEitherFileAndKeepsTheBackdropOfAGoodMapbg) {
  // The process id keeps concurrent test runs out of each other's folder.
  std::string dir = testing::TempDir() + "stage_map_files_" + std::to_string(getpid());
  std::string error;
  mapc::FmfImage backdrop;
  backdrop.Reset(4, 3, 2, 9);
  ASSERT_TRUE(mapc::WriteFmfFile(dir + "/mapbg.fmf", backdrop, &error));
  TestMap stage(6, 5);
  stage.Code(3, 1, 1, 128);
  ASSERT_TRUE(mapc::WriteFmfFile(dir + "/map.fmf", stage.image, &error));
  std::string bg = dir + "/mapbg.fmf", good = dir + "/map.fmf", missing = dir + "/none.fmf";

  // The start on (1, 1) lands at 1 * 32 + 16 = 48.
  EXPECT_TRUE(LoadStageMapFiles(bg.c_str(), good.c_str(), 0));
  EXPECT_EQ(stageMap.Width, 6);
  EXPECT_EQ(stageMap.StagePoints[0].x, 48.0);

  // Zeroing BackdropWidth shows whether a later call rebuilds the backdrop.
  stageMap.BackdropWidth = 0;
  EXPECT_FALSE(LoadStageMapFiles(missing.c_str(), good.c_str(), 0));
  EXPECT_EQ(stageMap.BackdropWidth, 0) << "nothing is rebuilt after a bad mapbg";
  // With a good mapbg and a missing map, the call fails, yet the width is back to 4.
  EXPECT_FALSE(LoadStageMapFiles(bg.c_str(), missing.c_str(), 0));
  EXPECT_EQ(stageMap.BackdropWidth, 4) << "the backdrop is rebuilt before the stage map is read";
  std::filesystem::remove_all(dir);
}

// The stage number is zero-padded to two digits, so 7 becomes stage07.
TEST(StageMapPath, NamesTheStageFolder) {
  char path[64];
  StageMapPath(7, "map_e.fmf", path, sizeof path);
  EXPECT_STREQ(path, "data_noenc/map/stage07/map_e.fmf");
  StageMapPath(43, "mapbg.fmf", path, sizeof path);
  EXPECT_STREQ(path, "data_noenc/map/stage43/mapbg.fmf");
}

}  // namespace
