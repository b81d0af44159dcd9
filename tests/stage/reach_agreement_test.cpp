// The map compiler's reach check moves the mech with the game's own motion rules. Held against
// the player's frame (input, controls, collision, landing and legs, as the world runs them)
// over the same terrain and the same controls, the check must trace the same path, frame by
// frame, and come to the same verdict: what the compiler approves is what a player can do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/player.h"
#include "player/player_fixture.h"
#include "reach_check.h"
#include "stage/stage_map.h"

namespace {

using test::KEY_A;
using test::KEY_D;
using test::KEY_SPACE;

constexpr int COLUMNS = 40;
constexpr int ROWS = 16;
constexpr int FLOOR_ROW = 13;  // the ground's top at y = 416
constexpr int RISE_FRAMES = 29;
constexpr int FULL_THRUST = RISE_FRAMES + 48;
constexpr int ALWAYS = 1000;
constexpr int GAP_CROSSED = 11;  // cells: the widest pit a full jump and thrust carries the mech over

using Rows = std::vector<std::string>;

// Walls at both ends and three rows of ground.
Rows OpenField() {
  Rows rows(ROWS, "#" + std::string(COLUMNS - 2, '.') + "#");
  for (int r = FLOOR_ROW; r < ROWS; ++r) rows[r] = std::string(COLUMNS, '#');
  return rows;
}

void Fill(Rows& rows, int left, int right, int top, int bottom, char cell) {
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) rows[r][c] = cell;
  }
}

// A pit through the ground, from column 8 on, with nothing below to land on.
void Pit(Rows& rows, int width) { Fill(rows, 8, 7 + width, FLOOR_ROW, ROWS - 1, '.'); }

// A 45-degree ramp up four cells onto a plateau that runs to the right wall.
void Ramp(Rows& rows) {
  for (int i = 0; i < 4; ++i) {
    rows[12 - i][12 + i] = '/';
    Fill(rows, 12 + i, 12 + i, 13 - i, 12, '#');
  }
  Fill(rows, 16, COLUMNS - 2, 9, 12, '#');
}

struct Case {
  const char* name;
  void (*shape)(Rows&);
  int startColumn;         // the mech starts on the ground (row 12) of this column
  mapc::ReachBox goal;
  mapc::ReachPlan plan;    // the player's best try at the goal
  int frames;
  bool reachable;
};

const Case CASES[] = {
    {"flat run", [](Rows&) {}, 3, {30, 11, 33, 12}, {0, 1, ALWAYS, 1}, 320, true},
    {"a step it can jump", [](Rows& r) { Fill(r, 12, COLUMNS - 2, 7, 12, '#'); }, 10,
     {20, 5, 23, 6}, {FULL_THRUST, 1, ALWAYS, 1}, 200, true},
    {"a step it cannot jump", [](Rows& r) { Fill(r, 12, COLUMNS - 2, 6, 12, '#'); }, 10,
     {20, 4, 23, 5}, {FULL_THRUST, 1, ALWAYS, 1}, 200, false},
    {"a gap it can cross", [](Rows& r) { Pit(r, GAP_CROSSED); }, 7, {22, 11, 25, 12},
     {FULL_THRUST, 1, ALWAYS, 1}, 200, true},
    {"a gap it cannot cross", [](Rows& r) { Pit(r, GAP_CROSSED + 1); }, 7, {22, 11, 25, 12},
     {FULL_THRUST, 1, ALWAYS, 1}, 200, false},
    {"a ramp onto a plateau", Ramp, 3, {24, 7, 27, 8}, {0, 1, ALWAYS, 1}, 300, true},
    {"a one-way girder overhead", [](Rows& r) { Fill(r, 1, COLUMNS - 2, 10, 10, '='); }, 9,
     {8, 8, 10, 9}, {RISE_FRAMES + 16, 0, ALWAYS, 0}, 150, true},
    {"a block overhead", [](Rows& r) { Fill(r, 1, COLUMNS - 2, 10, 10, '#'); }, 9, {8, 8, 10, 9},
     {RISE_FRAMES + 16, 0, ALWAYS, 0}, 150, false},
};

bool InGoal(const mapc::ReachBox& g, double x, double y) {
  return x >= g.left * TILE_SIZE + 16 && x <= (g.right + 1) * TILE_SIZE - 16 && y > g.top * TILE_SIZE &&
         y < (g.bottom + 1) * TILE_SIZE;
}

class ReachAgreementTest : public test::PlayerField {
 protected:
  // Builds the case's terrain in the game and stands the mech on it, settled and still.
  mapc::ReachInput Place(const Case& c) {
    Rows rows = OpenField();
    c.shape(rows);
    UseMap(rows, c.startColumn * TILE_SIZE + 16, (FLOOR_ROW - 1) * TILE_SIZE);
    Frames(30);
    mapc::ReachInput input;
    input.width = COLUMNS;
    input.height = ROWS;
    for (int r = 0; r < ROWS; ++r) {
      for (int col = 0; col < COLUMNS; ++col) input.codes.push_back(stageMap.CollisionCodes[r][col]);
    }
    input.startColumn = c.startColumn;
    input.startRow = FLOOR_ROW - 1;
    input.bounds = {0, 0, COLUMNS - 1, ROWS - 1};
    input.goals = {c.goal};
    return input;
  }

  // The player's frames under the plan's controls, held point by point against the check's
  // trace from the same spot. True when the mech passed through the goal.
  bool PlayAlongTrace(const Case& c, const std::vector<mapc::ReachPoint>& trace) {
    bool reached = false;
    for (int frame = 0; frame < c.frames; ++frame) {
      int dir = frame < c.plan.switchAt ? c.plan.first : c.plan.then;
      Key(KEY_A, dir < 0);
      Key(KEY_D, dir > 0);
      Key(KEY_SPACE, frame < c.plan.hold);
      Frame();
      if (size_t(frame) == trace.size()) {
        EXPECT_FALSE(PlayerAlive()) << c.name << ": the check's mech fell out on frame " << frame;
        return reached;
      }
      EXPECT_TRUE(PlayerAlive()) << c.name << " frame " << frame;
      EXPECT_EQ(player.X, trace[frame].x) << c.name << " frame " << frame;
      EXPECT_EQ(player.Y, trace[frame].y) << c.name << " frame " << frame;
      if (player.X != trace[frame].x || player.Y != trace[frame].y) return reached;
      reached = reached || InGoal(c.goal, player.X, player.Y);
    }
    return reached;
  }
};

TEST_F(ReachAgreementTest, CheckTracesThePlayersPathAndAgreesOnTheVerdict) {
  for (const Case& c : CASES) {
    SetUp();
    mapc::ReachInput input = Place(c);
    std::vector<mapc::ReachPoint> trace = mapc::TracePlan(input, player.X, player.Y, c.plan, c.frames);
    bool playerReached = PlayAlongTrace(c, trace);
    EXPECT_EQ(playerReached, c.reachable) << c.name << ": the player's own try";
    std::string problem;
    EXPECT_EQ(mapc::CheckReach(input, &problem), c.reachable) << c.name << ": " << problem;
  }
}

// The check's jump height is the height the player's mech reaches with the same hold, from a
// short hop to the full rise followed by the whole vernier thrust.
TEST_F(ReachAgreementTest, JumpPeakIsThePlayersJumpHeight) {
  for (int hold : {1, 8, 16, RISE_FRAMES, RISE_FRAMES + 24, FULL_THRUST}) {
    SetUp();
    Frames(30);
    double ground = player.Y, top = player.Y;
    for (int frame = 0; frame < 200; ++frame) {
      Key(KEY_SPACE, frame < hold);
      Frame();
      top = std::min(top, player.Y);
    }
    EXPECT_EQ(player.Y, ground) << "hold " << hold << ": landed again";
    EXPECT_NEAR(mapc::JumpPeak(hold), ground - top, 1e-9) << "hold " << hold;
  }
}

}  // namespace
