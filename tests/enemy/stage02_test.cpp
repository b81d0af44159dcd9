/*
 * Covers stage 2's blast door and its tracked carrier. The door test spawns the door on a cell
 * mark, checks the solid collision codes it writes over a block of cells, then removes all of its
 * HP and checks that one update frees it and clears those cells. The carrier tests use the open
 * stage field with pits and a wall and call Run to update the carrier alone. Board writes
 * player.StandingOn directly instead of moving the mech, so these tests look at the carrier's own
 * rules: it waits, carries the rider level over pits, and stops at walls and low roofs or when the
 * rider gets off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bullets/shell_field.h"
#include "core/collision.h"
#include "core/solids.h"
#include "enemy/enemy_actions.h"
#include "enemy/enemy_pool.h"
#include "enemy/enemy_update.h"
#include "enemy/stage_field.h"
#include "player/player.h"

namespace {

class Stage02Test : public test::ShellField {
 protected:
  void SetUp() override {
    ShellField::SetUp();
    game.Stage = 2;
    ResetEnemyPool();
  }
};

TEST_F(Stage02Test, TheBlastDoorShutsThePassageUntilItIsShotApart) {
  EnemySpawn spawn;
  spawn.type = 64 + 27;
  spawn.x = 10 * 32 + 16;
  spawn.y = 14 * 32 + 16;  // the cell on the floor (row 15)
  spawn.column = 10;
  spawn.row = 14;
  Enemy* door = SpawnEnemy(spawn);
  ASSERT_NE(door, nullptr);
  UpdateEnemy(*door, door->Slot);
  // The door fills columns 10 and 11 from row 11 down to its marked row 14: its mark is the
  // bottom-left cell of a block two cells wide and four tall.
  for (int row = 11; row <= 14; ++row) {
    for (int column = 10; column <= 11; ++column) EXPECT_NE(CollisionCodeAt(column, row), 0) << column << "," << row;
  }
  // Column 12, just right of the door, has to stay open.
  EXPECT_EQ(CollisionCodeAt(12, 14), 0) << "only its own two columns";
  EXPECT_EQ(door->Hp, 320);
  // Damage equal to the full 320 HP, then one update, is enough to free the door and clear its
  // cells.
  DamageEnemy(*door, 320);
  UpdateEnemy(*door, door->Slot);
  EXPECT_EQ(door->State, ENEMY_FREE);
  for (int row = 11; row <= 14; ++row) {
    for (int column = 10; column <= 11; ++column) EXPECT_EQ(CollisionCodeAt(column, row), 0) << column << "," << row;
  }
}

// The tracked carrier at the girder pits: a floor at row 15 with pits of 5 and 6 cells (as
// wide as the carrier) and a wall beyond them.
class Stage02CarrierTest : public test::StageField {
 protected:
  Stage02CarrierTest() : StageField(2) {}
  void SetUp() override {
    StageField::SetUp();
    std::vector<std::string> rows = test::OpenField();
    // Every row from 15 to the bottom is solid apart from two pits: columns 12 to 16 (five cells)
    // and 20 to 25 (six cells).
    for (int row = 15; row < test::FIELD_ROWS; ++row) {
      rows[row] = std::string(test::FIELD_COLUMNS, '#');
      rows[row].replace(12, 5, 5, '.');
      rows[row].replace(20, 6, 6, '.');
    }
    // A wall five cells tall in column 40 stands on the floor, its face at x = 1280.
    for (int row = 10; row < 15; ++row) rows[row][40] = '#';
    UseMap(rows);
  }
  // The carrier takes a rider to mean that StandingOn equals its PlatformEntry, and -1 means
  // nobody is aboard, so the mech's own movement plays no part in these tests.
  static void Board(const Enemy& carrier, bool aboard) { player.StandingOn = aboard ? carrier.PlatformEntry : -1; }
};

TEST_F(Stage02CarrierTest, ItCarriesTheMechOverPitsAsWideAsItselfAndStopsAtAWall) {
  Enemy& carrier = Spawn(64 + 26, 8 * 32 + 16, 14 * 32 + 16);
  Run(carrier, 60);
  const double restX = carrier.X, restY = carrier.Y;
  // After settling, the centre sits 44 px above the floor top: 480 - 44 = 436, which is 28 px
  // above the cell centre it was spawned at (464).
  EXPECT_DOUBLE_EQ(carrier.Y + 44, 15 * 32) << "its tread on the floor of its cell";
  EXPECT_EQ(carrier.Category, 2) << "the mech can stand on it";
  EXPECT_DOUBLE_EQ(carrier.X, restX) << "it waits for the mech";
  Board(carrier, true);
  int wheelChanges = 0;
  for (int i = 0; i < 1200; ++i) {
    // Part 1 of the B list is the wheel; a change in its Frame across an update counts as the
    // wheels turning.
    const EnemyPart* wheel = ListedPartB(carrier, 1);
    const int before = wheel != nullptr ? wheel->Frame : -1;
    Run(carrier);
    // Y must equal the resting Y on every one of the 1200 frames, so crossing pits as wide as the
    // hull never makes it dip.
    ASSERT_DOUBLE_EQ(carrier.Y, restY) << "level over the pits, frame " << i << " at x " << carrier.X;
    if (wheel != nullptr && wheel->Frame != before) ++wheelChanges;
  }
  EXPECT_GT(wheelChanges, 0) << "its wheels turn";
  // The hull's front edge is X + 96, so stopping at the wall at x = 1280 leaves X close to 1184.
  EXPECT_NEAR(carrier.X + 96, 40 * 32, 4) << "stopped by the wall";
  player.StandingOn = -1;
}

// A roof the mech on its deck would not pass under stops it as a wall does; one high enough
// lets it through.
TEST_F(Stage02CarrierTest, ItNeverCarriesTheMechUnderALowRoof) {
  struct Case {
    // Rows 0 to roofRow are solid over columns 34 to 39; a roof down to row 13 or 11 is too low
    // for a carried mech, while one down to row 9 is high enough.
    int roofRow;  // the lowest row of a block over the road from column 34 on
    bool passes;
  };
  for (const Case& c : {Case{13, false}, Case{11, false}, Case{9, true}}) {
    SCOPED_TRACE(c.roofRow);
    std::vector<std::string> rows = test::OpenField();
    for (int row = 15; row < test::FIELD_ROWS; ++row) rows[row] = std::string(test::FIELD_COLUMNS, '#');
    for (int row = 0; row <= c.roofRow; ++row) rows[row].replace(34, 6, 6, '#');
    UseMap(rows);
    // Each case builds a new map and empties both pools, so a carrier from an earlier case cannot
    // block or pass the roof in this one.
    ResetEnemyPool();
    ResetPartPool();
    Enemy& carrier = Spawn(64 + 26, 26 * 32 + 16, 14 * 32 + 16);
    Run(carrier);
    Board(carrier, true);
    Run(carrier, 600);
    if (c.passes) {
      EXPECT_GT(carrier.X, 36 * 32.0);
    } else {
      // Blocked, its front edge (X + 96) rests at the roof's face, 34 * 32 = 1088, within 4 px.
      EXPECT_NEAR(carrier.X + 96, 34 * 32, 4);
    }
  }
  player.StandingOn = -1;
}

TEST_F(Stage02CarrierTest, ItStopsWhenTheMechGetsOff) {
  Enemy& carrier = Spawn(64 + 26, 4 * 32 + 16, 14 * 32 + 16);
  Run(carrier);
  Board(carrier, true);
  Run(carrier, 120);
  const double moved = carrier.X;
  // With a rider for 120 frames it must move more than 60 px beyond its spawn x of 144.
  EXPECT_GT(moved, 4 * 32 + 16 + 60);
  Board(carrier, false);
  Run(carrier, 60);
  const double stoppedAt = carrier.X;
  Run(carrier, 60);
  EXPECT_DOUBLE_EQ(carrier.X, stoppedAt);
  // It has 60 frames to come to rest and must then hold still; the distance from where the rider
  // left to where it stopped stays under 30 px.
  EXPECT_LT(stoppedAt - moved, 30) << "it brakes, it does not coast on";
}

// The deck holds the mech only from above: beside the hull at road level the mech walks past.
TEST_F(Stage02CarrierTest, ItsDeckHoldsTheMechOnlyFromAbove) {
  Enemy& carrier = Spawn(64 + 26, 8 * 32 + 16, 14 * 32 + 16);
  Run(carrier);
  // The deck's top is 32 px above the carrier's centre.
  const double deckTop = carrier.Y - 32;
  struct Case {
    const char* where;
    double feet;
    bool solid;
  };
  // Only the mech's feet height changes between cases. At road level (480) and 12 px under the
  // deck top the deck is not solid; on the deck top or 90 px above it, it is. SolidOfEntry
  // returning non-null marks the deck as solid for that frame.
  for (const Case& c : {Case{"on the road beside it", 15 * 32, false}, Case{"just under the deck", deckTop + 12, false},
                        Case{"standing on the deck", deckTop, true}, Case{"jumping down onto it", deckTop - 90, true}}) {
    SCOPED_TRACE(c.where);
    player.Y = c.feet - player.BottomExtent;
    Run(carrier);
    EXPECT_EQ(SolidOfEntry(carrier.PlatformEntry) != nullptr, c.solid);
  }
}

}  // namespace
