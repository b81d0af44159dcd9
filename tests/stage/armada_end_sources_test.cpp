// The maps of the armada's last stages (35, 36) and of the first stages of the fortress (37,
// 38) give their machinery and bosses what they need beyond the compiler's own rules: the
// walker's deck, the carrier's pad, the streaming deck of the flight in, the walls across the
// approach.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stage/stage_map.h"
#include "stage/stage_tables.h"
#include "stage_compiler.h"

namespace {

constexpr int FIRST = 35, LAST = 38;
constexpr int CLASS1 = 64, CLASS2 = 128;

class ArmadaEndSources : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = testing::TempDir() + "armada_end_sources_" + std::to_string(getpid());
    std::filesystem::remove_all(dir_);
    mapc::TileLayouts layouts;
    std::string error;
    ASSERT_TRUE(mapc::LoadTileLayouts(std::string(GT_SOURCE_DIR) + "/content/tiles", &layouts, &error)) << error;
    for (int stage = FIRST; stage <= LAST; ++stage) {
      char path[256];
      std::snprintf(path, sizeof path, "%s/content/stages/stage%02d.txt", GT_SOURCE_DIR, stage);
      mapc::StageSource source;
      mapc::CompiledStage compiled;
      std::vector<std::string> errors;
      bool ok = mapc::ReadStageSource(path, &source, &errors) && mapc::CompileStage(source, layouts, &compiled, &errors);
      ASSERT_TRUE(ok && mapc::WriteCompiledStage(compiled, dir_, &error)) << "stage " << stage;
      for (const std::string& e : errors) ADD_FAILURE() << e;
      EXPECT_EQ(compiled.hasEasy, UsesEasyMap(stage, 0)) << "stage " << stage << ": a map_e.fmf exactly where the game reads one";
    }
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static bool Load(int stage, int difficulty) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "/data_noenc/map/stage%02d/", stage);
    std::string base = dir_ + folder;
    std::string map = base + (UsesEasyMap(stage, difficulty) ? "map_e.fmf" : "map.fmf");
    return LoadStageMapFiles((base + "mapbg.fmf").c_str(), map.c_str(), StageArea(stage));
  }

  static std::string dir_;
};

std::string ArmadaEndSources::dir_;

bool IsFloor(int code) { return (code >= 1 && code <= 15) || (code >= 33 && code <= 47); }
bool Open(int column, int row) { return stageMap.CollisionCodes[row][column] == 0; }

std::vector<WaveCell> CellsOfType(int type) {
  std::vector<WaveCell> cells;
  for (const auto& group : stageMap.WaveCells) {
    for (const WaveCell& cell : group) {
      if (cell.column < 0) break;
      if (stageMap.SpawnTypes[cell.row][cell.column] == type) cells.push_back(cell);
    }
  }
  return cells;
}

int RequiredCount() {
  int n = 0;
  for (const auto& group : stageMap.WaveCells) {
    for (const WaveCell& cell : group) {
      if (cell.column < 0) break;
      n += stageMap.CellAttributes[cell.row][cell.column] % 1000 >= 100;
    }
  }
  return n;
}

// The first floor row at or below `row` in the column, or -1.
int FloorRow(int column, int row) {
  for (int r = row; r < stageMap.Height; ++r) {
    if (IsFloor(stageMap.CollisionCodes[r][column])) return r;
  }
  return -1;
}

bool HasExitZone() { return stageMap.DirectedZone.right > stageMap.DirectedZone.left; }

TEST_F(ArmadaEndSources, EachStageHasWhatItsMachineryNeeds) {
  struct Need {
    int stage;
    const char* what;
    std::function<void()> check;
  };
  const std::vector<Need> needs = {
      {35, "the walker alone holds the stage, on a flat deck it can walk and stand on, off the bow to the right",
       [] {
         std::vector<WaveCell> walker = CellsOfType(CLASS2 + 24);
         ASSERT_EQ(walker.size(), 1u);
         EXPECT_EQ(RequiredCount(), 1) << "only the walker is required";
         const WaveCell w = walker.front();
         const int floor = FloorRow(w.column, w.row);
         ASSERT_GT(floor, 0);
         // The walker stands ten cells tall: over its deck nothing but one-way walkways.
         auto clear = [&](int c) {
           if (!IsFloor(stageMap.CollisionCodes[floor][c])) return false;
           for (int r = floor - 10; r < floor; ++r) {
             int code = stageMap.CollisionCodes[r][c];
             if (code != 0 && !(code >= 33 && code <= 47)) return false;
           }
           return true;
         };
         ASSERT_TRUE(clear(w.column));
         int left = w.column, right = w.column;
         while (left > 0 && clear(left - 1)) --left;
         while (right + 1 < stageMap.Width && clear(right + 1)) ++right;
         EXPECT_GE((right - left + 1) * TILE_SIZE, 1300) << "the deck the walker crosses";
         EXPECT_EQ(right, stageMap.Width - 1) << "the deck runs on off the bow, where the mech walks away";
         EXPECT_FALSE(HasExitZone());
         EXPECT_EQ(stageMap.DirectedZone.direction, 0);
       }},
      {36, "the carrier hovers over the pad: its lift comes down level on it, by the exit and the dropship",
       [] {
         std::vector<WaveCell> carrier = CellsOfType(24);
         std::vector<WaveCell> dropship = CellsOfType(CLASS1 + 25);
         ASSERT_EQ(carrier.size(), 1u);
         ASSERT_EQ(dropship.size(), 1u);
         // The lift is six cells wide around the carrier's column.
         const int c = carrier.front().column;
         const int pad = FloorRow(c, carrier.front().row);
         ASSERT_GT(pad, 0);
         for (int column = c - 3; column <= c + 3; ++column) EXPECT_EQ(FloorRow(column, carrier.front().row), pad) << column;
         ASSERT_TRUE(HasExitZone());
         const DirectedRect& exit = stageMap.DirectedZone;
         EXPECT_EQ(exit.bottom, pad * TILE_SIZE) << "the exit on the pad";
         EXPECT_GE(exit.left, (c + 3) * TILE_SIZE) << "the exit beside the lift, not under it";
         const WaveCell d = dropship.front();
         EXPECT_TRUE(d.column * TILE_SIZE >= exit.left && d.column * TILE_SIZE < exit.right) << "the dropship at the exit";
       }},
      {37, "the deck streams past both ways without a seam, the director and the warden's drop are placed",
       [] {
         for (int r = 0; r < stageMap.Height; ++r) {
           EXPECT_EQ(stageMap.ChikeiTiles[r][0], stageMap.ChikeiTiles[r][stageMap.Width - 1]) << "row " << r;
           EXPECT_EQ(stageMap.HaikeiTiles[r][0], stageMap.HaikeiTiles[r][stageMap.Width - 1]) << "row " << r;
         }
         for (int c = 0; c < stageMap.Width; ++c) {
           EXPECT_EQ(stageMap.ChikeiTiles[0][c], stageMap.ChikeiTiles[stageMap.Height - 1][c]) << "column " << c;
           EXPECT_EQ(stageMap.HaikeiTiles[0][c], stageMap.HaikeiTiles[stageMap.Height - 1][c]) << "column " << c;
         }
         EXPECT_EQ(CellsOfType(27).size(), 1u) << "the director of the flight in";
         EXPECT_EQ(CellsOfType(CLASS2 + 30).size(), 1u) << "the warden's drop";
         EXPECT_FALSE(HasExitZone());
         EXPECT_EQ(stageMap.DirectedZone.direction, 0);
       }},
      {38, "each wall stands on the road with room to rise, and the exit lies beyond the last",
       [] {
         std::vector<WaveCell> walls = CellsOfType(CLASS1 + 32);
         ASSERT_FALSE(walls.empty());
         int lastWall = 0;
         for (const WaveCell& w : walls) {
           EXPECT_TRUE(IsFloor(stageMap.CollisionCodes[w.row + 1][w.column])) << w.column << "," << w.row;
           for (int r = w.row - 3; r <= w.row; ++r) EXPECT_TRUE(Open(w.column, r)) << w.column << "," << r;
           lastWall = std::max(lastWall, int(w.column));
         }
         ASSERT_TRUE(HasExitZone());
         EXPECT_GT(stageMap.DirectedZone.left, lastWall * TILE_SIZE);
         EXPECT_FALSE(CellsOfType(CLASS1 + 33).empty()) << "the walkers the walls let out";
       }},
  };
  for (const Need& need : needs) {
    for (int difficulty : {0, 3}) {
      SCOPED_TRACE("stage " + std::to_string(need.stage) + " difficulty " + std::to_string(difficulty) + ": " + need.what);
      ASSERT_TRUE(Load(need.stage, difficulty));
      need.check();
    }
  }
}

}  // namespace
