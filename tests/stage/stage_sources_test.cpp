// Every stage source of stages 1..12 compiles, and every map the game can ask for on every
// difficulty loads and has what its stage's machinery and bosses need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiled_stage_sources.h"

namespace {

// The suite compiles and loads stages 1 to 12 only.
constexpr int FIRST_AREA_STAGES = 12;

using test::CellsOfType;
using test::HasExitZone;
using test::IsFloor;

// SetUpTestSuite compiles the sources once for every test in the suite, and TearDownTestSuite
// removes the output. Each Load fills the global stageMap for one stage and difficulty.
class StageSources : public testing::Test {
 protected:
  static void SetUpTestSuite() { sources_.Compile("stage_sources", 1, FIRST_AREA_STAGES); }
  static void TearDownTestSuite() { sources_.Remove(); }
  static bool Load(int stage, int difficulty) { return sources_.Load(stage, difficulty); }

  // The compiled sources are shared by every test in the suite.
  static test::CompiledStageSources sources_;
};

test::CompiledStageSources StageSources::sources_;

// The exit lies beyond the gate: the player cannot reach it while the gate is shut.
void ExpectExitBehindAGate() {
  // Type 64 + 12 marks the gates, and the check uses the first cell CellsOfType returns. The
  // exit's left edge must lie right of that gate column's left pixel edge.
  std::vector<WaveCell> gates = CellsOfType(64 + 12);
  ASSERT_FALSE(gates.empty()) << "a gate";
  EXPECT_GT(stageMap.DirectedZone.left, gates.front().column * TILE_SIZE) << "the exit behind the gate";
}

TEST_F(StageSources, EveryMapOfEveryDifficultyLoads) {
  for (int stage = 1; stage <= FIRST_AREA_STAGES; ++stage) {
    ASSERT_TRUE(sources_.Compiled(stage)) << "stage " << stage;
    // Difficulties 0 to 3 each pick a map, and each must load.
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " difficulty " + std::to_string(difficulty));
      ASSERT_TRUE(Load(stage, difficulty));
      const StagePoint& start = stageMap.StagePoints[0];
      ASSERT_GE(start.x, 0.0) << "a start point";
      // The start's pixel position is turned into a cell, and the loop walks down that column
      // until a floor cell is found.
      int column = int(start.x) / TILE_SIZE, row = int(start.y) / TILE_SIZE;
      bool ground = false;
      for (int r = row + 1; r < stageMap.Height && !ground; ++r) ground = IsFloor(stageMap.CollisionCodes[r][column]);
      EXPECT_TRUE(ground) << "ground below the start";
      EXPECT_GE(stageMap.StageBounds.right - stageMap.StageBounds.left, 640);
      EXPECT_GE(stageMap.StageBounds.bottom - stageMap.StageBounds.top, 400);
      EXPECT_GE(stageMap.TriggerZones[0][0].left, 0) << "zone A0";
      // A0 must already exist at the start, so its left edge is at or before the start's x.
      EXPECT_LE(stageMap.TriggerZones[0][0].left, start.x) << "zone A0 at the start, before any wave";
      EXPECT_GT(stageMap.BackdropWidth, 0);
      for (int set = 0; set < 4; ++set) {
        for (const MapRect& zone : stageMap.TriggerZones[set]) {
          // A left edge below 0 marks an unused zone; every used zone must be at least two tiles
          // across each way.
          if (zone.left < 0) continue;
          EXPECT_GE(zone.right - zone.left, 2 * TILE_SIZE);
          EXPECT_GE(zone.bottom - zone.top, 2 * TILE_SIZE);
        }
      }
      // Stages 7 and 11 end through their boss; the others through an exit zone, stage 9's
      // behind the door its spider holds.
      bool bossStage = stage == 7 || stage == 11;
      EXPECT_EQ(HasExitZone(), !bossStage) << "boss stages end through their boss, the others through an exit zone";
      // Stage 9 needs a required boss as well, though it ends through an exit zone.
      if (bossStage || stage == 9) {
        EXPECT_GT(test::RequiredCount(), 0) << "a required boss";
      }
    }
  }
}

// The needs of the machinery and bosses of single stages, on the hardest and easiest map.
TEST_F(StageSources, StagesHaveWhatTheirMachineryNeeds) {
  // Each need pairs a stage with a description and a check; CheckStageNeeds runs the check on that
  // stage's maps.
  const std::vector<test::StageNeed> needs = {
      {3, "spawners inside the walls of the sealed hall, a locking gate and the exit behind it",
       [] {
         // Spawners are types 24 and 25 together, and each one must sit on a cell of collision
         // code 1.
         std::vector<WaveCell> spawners = CellsOfType(24);
         for (const WaveCell& c : CellsOfType(25)) spawners.push_back(c);
         ASSERT_GE(spawners.size(), 3u);
         for (const WaveCell& c : spawners) EXPECT_EQ(stageMap.CollisionCodes[c.row][c.column], 1) << c.column;
         EXPECT_EQ(CellsOfType(22).size(), 1u) << "the trapped message";
         ExpectExitBehindAGate();
       }},
      {4, "an elevator below row 14 in a shaft at least 13 cells wide, the boss, the door behind a gate",
       [] {
         std::vector<WaveCell> elevator = CellsOfType(64 + 24);
         ASSERT_EQ(elevator.size(), 1u);
         WaveCell e = elevator.front();
         EXPECT_GT(e.row, 14);
         // Widening left and right along the elevator's row while collision is 0 gives the open
         // span of the shaft.
         int left = e.column, right = e.column;
         while (left > 0 && stageMap.CollisionCodes[e.row][left - 1] == 0) --left;
         while (right + 1 < stageMap.Width && stageMap.CollisionCodes[e.row][right + 1] == 0) ++right;
         EXPECT_GE(right - left + 1, 13);
         // The 12-cell platform (x +- 192 around the cell's right edge) fits between the walls.
         EXPECT_GE(e.column * TILE_SIZE + 32 - 192, left * TILE_SIZE);
         EXPECT_LE(e.column * TILE_SIZE + 32 + 192, (right + 1) * TILE_SIZE);
         // Rows 13 down to just above the elevator must be open in every column of the span except
         // the rightmost.
         for (int r = 13; r < e.row; ++r) {
           for (int c = left; c <= right - 1; ++c) EXPECT_EQ(stageMap.CollisionCodes[r][c], 0) << "the shaft is clear at " << c << "," << r;
         }
         EXPECT_EQ(CellsOfType(128 + 25).size(), 1u) << "the flying boss";
         ExpectExitBehindAGate();
       }},
      {8, "at least 191 columns, the basin floor at y 576 under the boss's beat, the exit behind a gate",
       [] {
         EXPECT_GE(stageMap.Width, 191);
         // Across columns 172 to 190, row 18 must be floor and row 17 above it open.
         for (int c = 172; c <= 190; ++c) {
           EXPECT_TRUE(IsFloor(stageMap.CollisionCodes[18][c])) << c;
           EXPECT_EQ(stageMap.CollisionCodes[17][c], 0) << c;
         }
         EXPECT_EQ(CellsOfType(128 + 25).size(), 1u) << "the flying boss";
         ExpectExitBehindAGate();
       }},
      {9, "a shaft at least 13 cells wide and 40 rows deep",
       [] {
         std::vector<WaveCell> platform = CellsOfType(64 + 24);
         ASSERT_EQ(platform.size(), 1u);
         WaveCell p = platform.front();
         int depth = 0;
         while (p.row + depth < stageMap.Height && stageMap.CollisionCodes[p.row + depth][p.column] == 0) ++depth;
         EXPECT_GE(depth, 40);
         int width = 0;
         // Width counts every open cell of row p.row + 20 across the whole map, not only a
         // connected run.
         for (int c = 0; c < stageMap.Width; ++c) width += stageMap.CollisionCodes[p.row + 20][c] == 0;
         EXPECT_GE(width, 13);
       }},
      {10, "the lift route from the crane to about column 139 over open ground, zone A4 beyond it",
       [] {
         std::vector<WaveCell> crane = CellsOfType(26);
         ASSERT_EQ(crane.size(), 1u);
         WaveCell c = crane.front();
         // Every column from the crane up to 138 has no floor from the crane's row down; column
         // 141 has floor on the crane's row.
         for (int column = c.column; column < 139; ++column) {
           for (int r = c.row; r < stageMap.Height; ++r) EXPECT_FALSE(IsFloor(stageMap.CollisionCodes[r][column])) << column << "," << r;
         }
         EXPECT_TRUE(IsFloor(stageMap.CollisionCodes[c.row][141]));
         const MapRect& a4 = stageMap.TriggerZones[0][4];
         EXPECT_GE(a4.left, 139 * TILE_SIZE);
       }},
      {11, "a boss arena at least 1000 pixels wide and the exit direction to the right",
       [] {
         std::vector<WaveCell> boss = CellsOfType(128 + 24);
         ASSERT_EQ(boss.size(), 1u);
         WaveCell b = boss.front();
         int left = b.column, right = b.column;
         // A cell is flat when it is open and has floor directly below it; the arena is the run of
         // flat cells around the boss.
         auto flat = [&](int c) { return stageMap.CollisionCodes[b.row][c] == 0 && IsFloor(stageMap.CollisionCodes[b.row + 1][c]); };
         while (left > 0 && flat(left - 1)) --left;
         while (right + 1 < stageMap.Width && flat(right + 1)) ++right;
         EXPECT_GE((right - left + 1) * TILE_SIZE, 1000);
         // Direction 0 is the one that exit code 144 gives in the map tests.
         EXPECT_EQ(stageMap.DirectedZone.direction, 0);
       }},
  };
  test::CheckStageNeeds(sources_, needs);
}

}  // namespace
