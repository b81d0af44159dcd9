#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collision.h"
#include "enemy/stage_field.h"
#include "stage/stage_map.h"

namespace {

constexpr int LIFT = 64 + 24;
constexpr int CELL = 32;
// The shaft: a gallery ledge on its left at row 8 (columns 0..9), the hall floor at row 20.
// The lift is marked on the floor at column 15: its deck fills columns 10..21.
constexpr int MARK_COLUMN = 15, MARK_ROW = 19;
constexpr int FIRST_COLUMN = 10, LAST_COLUMN = 21;
constexpr double FOOT_Y = MARK_ROW * CELL;   // its centre on the floor (rows 18 and 19)
constexpr double TOP_Y = 8 * CELL + CELL;     // its centre level with the ledge: rows 8 and 9
constexpr double CENTRE_X = MARK_COLUMN * CELL + CELL;

std::vector<std::string> Shaft(int columns) {
  std::vector<std::string> rows(24, std::string(size_t(columns), '.'));
  for (int c = 0; c < 10; ++c) rows[8][size_t(c)] = '#';
  rows[20] = std::string(size_t(columns), '#');
  return rows;
}

class Stage05LiftTest : public test::StageField {
 protected:
  Stage05LiftTest() : StageField(5) {}
  void SetUp() override {
    StageField::SetUp();
    UseMap(Shaft(40));
  }
  static Enemy& SpawnLift() {
    Enemy& lift = Spawn(LIFT, MARK_COLUMN * CELL + 16, MARK_ROW * CELL + 16);
    Run(lift);
    return lift;
  }
  static void StandOn(const Enemy& lift) {
    player.X = lift.X;
    player.Y = lift.Y - 32 - player.BottomExtent;
  }
  static void StandOnFloorAt(double x) {
    player.X = x;
    player.Y = 20 * CELL - player.BottomExtent;
  }
  // The gallery's gap at the lift's top stop: how many of its cells are solid.
  static int ClosedCells() {
    int n = 0;
    for (int row = 8; row <= 9; ++row) {
      for (int column = FIRST_COLUMN; column <= LAST_COLUMN; ++column) n += CollisionCodeAt(column, row) != 0;
    }
    return n;
  }
};

TEST_F(Stage05LiftTest, ItWaitsUpInTheGalleryFloorComesWhenCalledAndCarriesTheMechBackUp) {
  Enemy& lift = SpawnLift();
  ASSERT_DOUBLE_EQ(lift.X, CENTRE_X);
  EXPECT_DOUBLE_EQ(lift.Y, TOP_Y) << "it starts up, closing the gallery's floor";
  EXPECT_EQ(ClosedCells(), 24);
  EXPECT_EQ(CollisionCodeAt(LAST_COLUMN + 1, 8), 0) << "and nothing beside it";

  // A mech climbing the walkways of the hall does not call it.
  player.X = CENTRE_X - 300;
  player.Y = 14 * CELL - player.BottomExtent;
  Run(lift, 300);
  EXPECT_DOUBLE_EQ(lift.Y, TOP_Y);

  // Waiting on the hall floor right under it: the gap opens and the lift comes down, but
  // stops short over the mech's head until the mech steps out of the shaft.
  StandOnFloorAt(CENTRE_X);
  Run(lift, 600);
  EXPECT_EQ(ClosedCells(), 0);
  const double headroom = (player.Y - player.TopExtent) - (lift.Y + 32);
  EXPECT_GT(headroom, 0) << "it never comes down on the mech";
  EXPECT_LT(lift.Y, FOOT_Y);
  StandOnFloorAt(CENTRE_X + 400);
  Run(lift, 400);
  EXPECT_DOUBLE_EQ(lift.Y, FOOT_Y);

  // Aboard: a moment's brace (a hop on the deck does not call it off), then up.
  int rose = -1;
  for (int frame = 0; frame < 400 && lift.Y > TOP_Y; ++frame) {
    StandOn(lift);
    if (frame >= 10 && frame < 16) player.Y -= 20;  // a hop
    Run(lift);
    if (rose < 0 && lift.Y < FOOT_Y) rose = frame;
  }
  EXPECT_GE(rose, 25) << "it braces before it goes";
  EXPECT_LE(rose, 40);
  EXPECT_DOUBLE_EQ(lift.Y, TOP_Y);
  EXPECT_EQ(ClosedCells(), 24) << "up, its deck closes the gap again";
}

TEST_F(Stage05LiftTest, ALiftWithoutALandingBesideItStaysOnTheFloor) {
  std::vector<std::string> rows = Shaft(40);
  rows[8] = std::string(40, '.');
  UseMap(rows);
  Enemy& lift = SpawnLift();
  for (int frame = 0; frame < 200; ++frame) {
    StandOn(lift);
    Run(lift);
  }
  EXPECT_DOUBLE_EQ(lift.Y, FOOT_Y);
}

TEST_F(Stage05LiftTest, ItsGalleryCellsStayInsideTheMap) {
  UseMap(Shaft(20));  // the deck's last two columns hang past the map's right edge
  Enemy& lift = SpawnLift();
  ASSERT_DOUBLE_EQ(lift.Y, TOP_Y);
  EXPECT_NE(CollisionCodeAt(19, 8), 0);
  for (int row = 8; row <= 9; ++row) {
    EXPECT_EQ(stageMap.CollisionCodes[row][20], 0) << "row " << row;
    EXPECT_EQ(stageMap.CollisionCodes[row][21], 0) << "row " << row;
  }
}

}  // namespace
