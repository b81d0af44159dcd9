/*
 * Tests the breakable wall (type 13) and the mine (type 15) on the flier hall, through what they
 * write into stageMap. The wall writes collision codes for its cells, and both write attribute
 * markers in the floor cells beside them; they clear these again when destroyed. Each enemy makes
 * its map edits during its update, so tests run it at least once before checking. Marker reads
 * CellAttributes, which is indexed by row first.
 */
#include <gtest/gtest.h>

#include "core/collision.h"
#include "enemy/flier_field.h"
#include "stage/stage_map.h"

namespace {

constexpr int WALL = 13, MINE = 15;
// The collision code each wall cell must carry.
constexpr int WALL_CODE = 1001;

using test::FlierField;
using test::HALL_COLUMNS;
using test::HALL_FLOOR_ROW;

int Marker(int column, int row) { return stageMap.CellAttributes[row][column]; }

class BreakableWallTest : public FlierField {};

TEST_F(BreakableWallTest, SetUpFillsItsCellsAndMarksAHopOnEitherSide) {
  const int row = HALL_FLOOR_ROW - 1;
  {
    SCOPED_TRACE("small");
    // Param 0 gives a one-cell wall with 256 Hp; param 1 gives a 2 x 2 block with 1024 Hp.
    Enemy& e = SpawnInCell(WALL, 10, row, 0);
    Run(e, 1);
    EXPECT_EQ(e.Hp, 256);
    EXPECT_EQ(e.Score, 0);
    EXPECT_EQ(e.HitClass, 3);
    EXPECT_EQ(CollisionCodeAt(10, row), WALL_CODE);
    EXPECT_EQ(Marker(9, row + 1), 72);
    EXPECT_EQ(Marker(11, row + 1), 72);
    EXPECT_DOUBLE_EQ(e.X, 10 * 32 + 16);
  }
  {
    SCOPED_TRACE("big");
    Enemy& e = SpawnInCell(WALL, 20, row - 1, 1);
    Run(e, 1);
    EXPECT_EQ(e.Hp, 1024);
    for (int column : {20, 21}) {
      EXPECT_EQ(CollisionCodeAt(column, row - 1), WALL_CODE);
      EXPECT_EQ(CollisionCodeAt(column, row), WALL_CODE);
    }
    for (int side : {19, 22}) {
      EXPECT_EQ(Marker(side, row), 72);
      EXPECT_EQ(Marker(side, row + 1), 65);
    }
    // The big block covers columns 20 and 21 and rows row - 1 and row, so its centre is 21 * 32 =
    // 672 across and row * 32 down.
    EXPECT_DOUBLE_EQ(e.X, 21 * 32) << "the block's centre";
    EXPECT_DOUBLE_EQ(e.Y, row * 32);
  }
}

// At the map's edge a wall writes nothing outside the map, and the ground beyond the map
// counts as solid under it.
TEST_F(BreakableWallTest, AtTheMapsEdgeItWritesNothingOutsideAndStands) {
  const int lastColumn = HALL_COLUMNS - 1;
  // A big block in the last column would reach one column past the map, and the bottom wall sits
  // on the floor row with nothing below it inside the map.
  Enemy& right = SpawnInCell(WALL, lastColumn, HALL_FLOOR_ROW - 2, 1);
  Enemy& bottom = SpawnInCell(WALL, 4, HALL_FLOOR_ROW, 0);
  Run(right, 3);
  Run(bottom, 3);
  EXPECT_EQ(right.State, ENEMY_ACTIVE);
  EXPECT_EQ(bottom.State, ENEMY_ACTIVE) << "below the map reads as solid";
  // Cells just past the hall's last column and below its floor must stay 0.
  EXPECT_EQ(stageMap.CollisionCodes[HALL_FLOOR_ROW - 2][lastColumn + 1], 0);
  EXPECT_EQ(stageMap.CellAttributes[HALL_FLOOR_ROW - 1][lastColumn + 2], 0);
  EXPECT_EQ(stageMap.CellAttributes[HALL_FLOOR_ROW][lastColumn + 2], 0);
  EXPECT_EQ(stageMap.CellAttributes[HALL_FLOOR_ROW + 1][3], 0);
  EXPECT_EQ(stageMap.CellAttributes[HALL_FLOOR_ROW + 1][5], 0);
}

TEST_F(BreakableWallTest, ShotApartItOpensItsCells) {
  for (int param : {0, 1}) {
    SCOPED_TRACE(param);
    UseMap(test::FlierHall());
    ResetEnemyPool();
    Enemy& e = SpawnInCell(WALL, 10, HALL_FLOOR_ROW - 2, param);
    Run(e, 1);
    // Damage equal to each size's full Hp, so one call destroys it.
    DamageEnemy(e, param == 0 ? 256 : 1024);
    Run(e, 1);
    EXPECT_EQ(e.State, ENEMY_FREE);
    // Columns 9 to 12 include the cells on either side as well as the wall's own.
    for (int column = 9; column <= 12; ++column) {
      for (int row = HALL_FLOOR_ROW - 2; row < HALL_FLOOR_ROW; ++row) EXPECT_EQ(CollisionCodeAt(column, row), 0);
    }
  }
}

// A wall standing on another falls the frame after the one below collapses.
TEST_F(BreakableWallTest, RemovingTheGroundUnderAWallBringsItDownNextFrame) {
  Enemy& lower = SpawnInCell(WALL, 10, HALL_FLOOR_ROW - 1, 0);
  Enemy& upper = SpawnInCell(WALL, 10, HALL_FLOOR_ROW - 2, 0);
  Run(lower, 1);
  Run(upper, 1);
  Run(upper, 5);
  ASSERT_EQ(upper.State, ENEMY_ACTIVE);
  DamageEnemy(lower, 256);
  Run(lower, 1);
  ASSERT_EQ(lower.State, ENEMY_FREE);
  // The frame after the lower wall is freed, the upper one becomes destroyed; it is freed one
  // frame later, and its cell is cleared.
  Run(upper, 1);
  EXPECT_EQ(upper.State, ENEMY_DESTROYED);
  Run(upper, 1);
  EXPECT_EQ(upper.State, ENEMY_FREE);
  EXPECT_EQ(CollisionCodeAt(10, HALL_FLOOR_ROW - 2), 0);
}

TEST_F(BreakableWallTest, AnUnknownSizeStaysAnInertRecord) {
  // Param 4 is neither size: the record stays active but takes no hits and writes nothing to the
  // map.
  Enemy& e = SpawnInCell(WALL, 10, HALL_FLOOR_ROW - 1, 4);
  Run(e, 3);
  EXPECT_EQ(e.State, ENEMY_ACTIVE);
  EXPECT_EQ(e.HitClass, 0);
  EXPECT_EQ(e.Frame, -1);
  EXPECT_EQ(CollisionCodeAt(10, HALL_FLOOR_ROW - 1), 0);
  EXPECT_EQ(Marker(9, HALL_FLOOR_ROW), 0);
}

class MineTest : public FlierField {};

TEST_F(MineTest, SetUpLaysItOnTheGroundAndMarksAJumpWhereNothingElseIs) {
  const int row = HALL_FLOOR_ROW - 3;
  // A marker already in the map, which the mine must keep, since it writes only where no marker
  // is.
  stageMap.CellAttributes[HALL_FLOOR_ROW][9] = 38;  // a marker of the map's own
  Enemy& e = SpawnInCell(MINE, 10, row, 2);
  Run(e, 1);
  // Param 2 shifts it 11 to the right of the cell centre: 336 + 11 = 347.
  EXPECT_DOUBLE_EQ(e.X, 10 * 32 + 16 + 11);
  // Spawned three rows up, it is dropped to 4 above the floor.
  EXPECT_DOUBLE_EQ(e.Y, test::HALL_FLOOR_Y - 4) << "dropped onto the floor";
  EXPECT_EQ(e.HitClass, 1);
  EXPECT_EQ(e.Crushable, 1);
  Run(e, 1);  // the trip circle sets itself up in its first frame
  const EnemyPart* trip = ListedPartB(e, 0);
  ASSERT_NE(trip, nullptr);
  EXPECT_EQ(trip->Type, 21);
  EXPECT_EQ(trip->HitRadius[0], 12) << "it reaches a little past the mine's own circle";
  EXPECT_EQ(trip->HitRole, PART_HIT_CONTACT) << "it touches the mech but takes no shots";
  EXPECT_EQ(Marker(9, HALL_FLOOR_ROW), 38) << "kept";
  EXPECT_EQ(Marker(11, HALL_FLOOR_ROW), 71);
}

TEST_F(MineTest, BlownUpItClearsItsJumpMarksAndLeavesTheMapsOwn) {
  stageMap.CellAttributes[HALL_FLOOR_ROW][9] = 38;
  Enemy& e = SpawnInCell(MINE, 10, HALL_FLOOR_ROW - 1);
  Run(e, 1);
  // The destroyed state is set directly instead of by damage, to test the clean-up path alone.
  e.State = ENEMY_DESTROYED;
  Run(e, 1);
  EXPECT_EQ(e.State, ENEMY_FREE);
  EXPECT_EQ(Marker(9, HALL_FLOOR_ROW), 38);
  EXPECT_EQ(Marker(11, HALL_FLOOR_ROW), 0);
  const PlayerShot* blast = Blast();
  ASSERT_NE(blast, nullptr);
  // The mine's blast is 0.8, smaller than the crawler's 1.0.
  EXPECT_DOUBLE_EQ(blast->BlastScale, 0.8);
}

TEST_F(MineTest, TheMechWalkingOntoItSetsItOff) {
  Enemy& e = SpawnInCell(MINE, 10, HALL_FLOOR_ROW - 1);
  Run(e, 1);
  PlaceMech(e.X + 4, test::MECH_STANDING_Y);
  RunTouching(e, 3);
  EXPECT_EQ(e.State, ENEMY_FREE);
  for (int frame = 0; frame < 30; ++frame) UpdatePlayerShots(BLAST_FIRST, BLAST_LAST);
  EXPECT_LT(game.hp, 200);
}

// A walker that steps onto the mine sets it off and is caught in its blast.
TEST_F(MineTest, AWalkerSteppingOnItSetsItOffAndIsCaughtInTheBlast) {
  Enemy& mine = SpawnInCell(MINE, 10, HALL_FLOOR_ROW - 1);
  Run(mine, 1);
  Enemy& walker = ActiveEnemy(mine.X, test::HALL_FLOOR_Y - 24);
  // A walker with 1000 Hp and a hit circle, placed on the mine, so the mine's trip circle has
  // something to touch.
  SetHp(walker, 1000, false);
  SetHitCircle(walker, 0, 16, 0, 0);
  // One frame is enough for the walker to set it off.
  Run(mine, 1);
  EXPECT_EQ(mine.State, ENEMY_DESTROYED);
  Run(mine, 1);
  ASSERT_EQ(mine.State, ENEMY_FREE);
  for (int frame = 0; frame < 30; ++frame) {
    UpdatePlayerShots(BLAST_FIRST, BLAST_LAST);
    UpdateEnemy(walker, walker.Slot);
  }
  EXPECT_LT(walker.Hp, 1000);
}

}  // namespace
