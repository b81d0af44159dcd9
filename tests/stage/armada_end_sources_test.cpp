// The maps of the armada's last stages (35, 36) and of the first stages of the fortress (37,
// 38) give their machinery and bosses what they need beyond the compiler's own rules: the
// walker's deck, the carrier's pad, the streaming deck of the flight in, the walls across the
// approach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiled_stage_sources.h"

namespace {

// The stages compiled for this suite; SetUpTestSuite asserts that each stage from 35 to 38
// compiled.
constexpr int FIRST = 35, LAST = 38;
// Offsets added to a type number in the CellsOfType calls below, so CLASS2 + 24 asks for type 152.
constexpr int CLASS1 = 64, CLASS2 = 128;

using test::CellsOfType;
using test::FloorRow;
using test::HasExitZone;
using test::IsFloor;
using test::Open;
using test::RequiredCount;

class ArmadaEndSources : public testing::Test {
 protected:
  // Compiling happens once for the whole suite into the shared static sources_, and
  // TearDownTestSuite removes the output.
  static void SetUpTestSuite() {
    sources_.Compile("armada_end_sources", FIRST, LAST);
    for (int stage = FIRST; stage <= LAST; ++stage) ASSERT_TRUE(sources_.Compiled(stage)) << "stage " << stage;
  }
  static void TearDownTestSuite() { sources_.Remove(); }
  static bool Load(int stage, int difficulty) { return sources_.Load(stage, difficulty); }

  static test::CompiledStageSources sources_;
};

// Out-of-class definition of the static member, which the suite needs in order to link.
test::CompiledStageSources ArmadaEndSources::sources_;

TEST_F(ArmadaEndSources, EachStageHasWhatItsMachineryNeeds) {
  // Each need pairs a stage with a description and a check. The checks take no arguments and read
  // stageMap and the cell helpers directly, so they see whichever stage is loaded when
  // CheckStageNeeds calls them.
  const std::vector<test::StageNeed> needs = {
      {35, "the walker alone holds the stage, on a flat deck it can walk and stand on, off the bow to the right",
       [] {
         std::vector<WaveCell> walker = CellsOfType(CLASS2 + 24);
         ASSERT_EQ(walker.size(), 1u);
         EXPECT_EQ(RequiredCount(), 1) << "only the walker is required";
         const WaveCell w = walker.front();
         // floor is the row the walker stands on. Every deck column is tested against this same
         // row, so a step up or down ends the deck.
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
         // The deck grows left and right from the walker's column while the neighbouring columns
         // stay clear. Its width is then checked in pixels, and its right end must be the map's
         // last column.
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
         // pad is the floor under the carrier. Every column from c − 3 to c + 3 must find its
         // floor at that same row for the lift to land level.
         const int pad = FloorRow(c, carrier.front().row);
         ASSERT_GT(pad, 0);
         for (int column = c - 3; column <= c + 3; ++column) EXPECT_EQ(FloorRow(column, carrier.front().row), pad) << column;
         ASSERT_TRUE(HasExitZone());
         const DirectedRect& exit = stageMap.DirectedZone;
         // The exit rectangle is in pixels, so its bottom is the pad row times TILE_SIZE and its
         // left edge must lie at or right of the lift's last column.
         EXPECT_EQ(exit.bottom, pad * TILE_SIZE) << "the exit on the pad";
         EXPECT_GE(exit.left, (c + 3) * TILE_SIZE) << "the exit beside the lift, not under it";
         const WaveCell d = dropship.front();
         // The dropship's column, in pixels, must fall within the exit's half-open span [left,
         // right).
         EXPECT_TRUE(d.column * TILE_SIZE >= exit.left && d.column * TILE_SIZE < exit.right) << "the dropship at the exit";
       }},
      {37, "the deck streams past both ways without a seam, the director and the warden's drop are placed",
       [] {
         // Matching first and last columns in every row, and matching top and bottom rows in every
         // column, in both ChikeiTiles and HaikeiTiles, make the deck wrap either way without a
         // seam.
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
           // Each wall cell needs a floor code directly below it and four open rows, its own and
           // the three above, to rise into.
           EXPECT_TRUE(IsFloor(stageMap.CollisionCodes[w.row + 1][w.column])) << w.column << "," << w.row;
           for (int r = w.row - 3; r <= w.row; ++r) EXPECT_TRUE(Open(w.column, r)) << w.column << "," << r;
           lastWall = std::max(lastWall, int(w.column));
         }
         ASSERT_TRUE(HasExitZone());
         // The exit's left edge, in pixels, lies past the column of the rightmost wall.
         EXPECT_GT(stageMap.DirectedZone.left, lastWall * TILE_SIZE);
         EXPECT_FALSE(CellsOfType(CLASS1 + 33).empty()) << "the walkers the walls let out";
       }},
  };
  test::CheckStageNeeds(sources_, needs);
}

}  // namespace
