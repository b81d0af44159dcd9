/*
 * Exercises the terrain and moving-solid collision queries against small maps built from text
 * rows, where each character is one 32-pixel cell. The tile shape and slope tests check the
 * per-code tables directly. The point, segment, ray, ground-probe and box-mover tests build a map
 * first, then compare stop positions with edges worked out from cell coordinates. SolidsTest adds
 * bodies to the global PlatformTable through RegisterPlatform. Each fixture rebuilds the angle
 * tables and empties that table in SetUp, so no case sees bodies left by another test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/angles.h"
#include "base/game_state.h"
#include "core/collision.h"
#include "core/solids.h"
#include "core/test_map.h"
#include "player/player.h"
#include "stage/stage_map.h"

namespace {

class CollisionTest : public ::testing::Test {
 protected:
  // Angle tables are built before any query that derives a surface angle. The platform table is
  // emptied so solids registered by an earlier test cannot block these maps.
  void SetUp() override {
    BuildAngleTables();
    ResetPlatformTable();
  }
};

TEST_F(CollisionTest, ShapesAndSurfaceAnglesPerCode) {
  // Each row pairs a collision code with three things: whether TileShape reports a shape, the four
  // line heights it fills, and the angle SurfaceAngle derives from the two floor heights.
  struct Case {
    int code;
    bool solid;
    TileLines lines;
    int angle;
  };
  // Codes 33, 35 and 47 carry the same lines as 1, 3 and 15, and 1002 keeps the lines of 2. Codes
  // 0, 16, 17, 32, 48, 1017 and the negatives report no shape at all.
  const Case cases[] = {
      {0, false, {}, 0},
      {1, true, {0, 0, 32, 32}, 0},
      {2, true, {32, 0, 32, 32}, 896},
      {3, true, {0, 32, 32, 32}, 128},
      {4, true, {32, 16, 32, 32}, 960},
      {6, true, {0, 16, 32, 32}, 64},
      {11, true, {8, 0, 32, 32}, 984},
      {15, true, {24, 32, 32, 32}, 40},
      {16, false, {}, 0},
      {17, false, {}, 0},  // no shape: empty space
      {18, true, {0, 0, 0, 32}, 0},
      {23, true, {0, 0, 16, 0}, 0},
      {31, true, {0, 0, 8, 0}, 0},
      {32, false, {}, 0},
      {33, true, {0, 0, 32, 32}, 0},   // one-way copies of the floors
      {35, true, {0, 32, 32, 32}, 128},
      {47, true, {24, 32, 32, 32}, 40},
      {48, false, {}, 0},
      {1002, true, {32, 0, 32, 32}, 896},  // a marked slope keeps its shape
      {1017, false, {}, 0},
      {-1, false, {}, 0},
      {-2, false, {}, 0},
  };
  for (const Case& c : cases) {
    // lines is zeroed per case so nothing carries over, and only codes that report a shape have
    // their lines compared.
    TileLines lines{};
    ASSERT_EQ(TileShape(c.code, &lines), c.solid) << c.code;
    if (!c.solid) continue;
    EXPECT_EQ(lines.fl, c.lines.fl) << c.code;
    EXPECT_EQ(lines.fr, c.lines.fr) << c.code;
    EXPECT_EQ(lines.cl, c.lines.cl) << c.code;
    EXPECT_EQ(lines.cr, c.lines.cr) << c.code;
    EXPECT_EQ(SurfaceAngle(lines.fl, lines.fr), c.angle) << c.code;
  }
  EXPECT_EQ(SurfaceAngle(0, 5), 0);  // a rise with no angle of its own counts as flat
}

TEST_F(CollisionTest, SlopeSlowdownPerFoot) {
  struct Case {
    int fl, fr;
    double factor;
  };
  // The full-height slope in either direction gives 0.7, the 16-pixel rise 0.9, the 8-pixel rise
  // 0.96, and flat ground leaves the factor at 1.
  for (Case c : {Case{32, 0, 0.7}, {0, 32, 0.7}, {32, 16, 0.9}, {8, 0, 0.96}, {0, 0, 1.0}}) {
    // Starting from 1 makes each expected value the whole slowdown for one foot; the box mover
    // test later expects 0.7 applied twice.
    double factor = 1.0;
    SlopeSlowdown(c.fl, c.fr, &factor);
    EXPECT_DOUBLE_EQ(factor, c.factor) << c.fl << "," << c.fr;
  }
}

TEST_F(CollisionTest, PointQueriesStayInsideTheGrid) {
  test::BuildTestMap({
      "#...",
      "m#..",
  });
  // column and row start at 99 so each check shows CodeAtPoint wrote them. At x 200 it reports
  // column 6, past the four-column map, and returns 0.
  int column = 99, row = 99;
  // Truncation toward zero: a point just left of the map still reads column 0.
  EXPECT_EQ(CodeAtPoint(-10, 40, &column, &row), 1001);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(CodeAtPoint(200, 10, &column, &row), 0);
  EXPECT_EQ(column, 6);
  // Huge and NaN coordinates both read as code 0 instead of indexing the grid.
  EXPECT_EQ(CodeAtPoint(-1e300, 1e300, &column, &row), 0);
  EXPECT_EQ(CodeAtPoint(std::numeric_limits<double>::quiet_NaN(), 0, &column, &row), 0);
  // CollisionCodeAt takes column then row. It returns -1 for any cell off the four-by-two grid,
  // and 1 for the plain block at column 1 row 1.
  EXPECT_EQ(CollisionCodeAt(-1, 0), -1);
  EXPECT_EQ(CollisionCodeAt(4, 0), -1);
  EXPECT_EQ(CollisionCodeAt(0, 2), -1);
  EXPECT_EQ(CollisionCodeAt(1, 1), 1);

  // IsBlockAt takes the horizontal motion first. The point (10, 10) lies in the block at column 0
  // row 0, and (40, 10) lies in the empty cell beside it.
  EXPECT_TRUE(IsBlockAt(1, 10, 10));
  EXPECT_FALSE(IsBlockAt(0, 10, 10));     // no motion, no wall
  EXPECT_TRUE(IsBlockAt(-1, 10, 40));     // a marked block is still a block
  EXPECT_FALSE(IsBlockAt(1, 500, 10));    // outside the map
  EXPECT_FALSE(IsBlockAt(1, 40, 10));
}

TEST_F(CollisionTest, RisingWallsIncludeTheFullHeightEdgeOfSlopes) {
  // The single row holds a rising slope, a falling slope, a block and an empty cell, starting at x
  // 0, 32, 64 and 96.
  test::BuildTestMap({"/\\#."});
  struct Case {
    double dx, x;
    bool blocked;
  };
  // Each slope blocks a rising box in only one horizontal direction, opposite for the two slopes.
  // The block stops both directions and the empty cell stops neither.
  for (Case c : {Case{1, 10, false}, {-1, 10, true}, {1, 40, true}, {-1, 40, false},
                 {1, 70, true}, {-1, 70, true}, {1, 100, false}}) {
    EXPECT_EQ(IsBlockWhileRising(c.dx, c.x, 10), c.blocked) << c.dx << " at " << c.x;
  }
}

TEST_F(CollisionTest, SegmentAgainstTerrain) {
  // With 32-pixel cells, the block at column 2 row 1 spans x 64 to 96 and y 32 to 64. The slope
  // beside it spans x 96 to 128, and the marked block below spans y 64 to 96.
  test::BuildTestMap({
      ".....",
      "..#/=",
      "..m..",
  });
  struct Case {
    const char* what;
    double x0, y0, x1, y1;
    bool marksEmpty;
    int result;
    double endX, endY;
    int side;
  };
  // The segment runs from (x0, y0) to (x1, y1), and a hit moves the end back to the face it first
  // touched: x 64 from the left, y 32 from above. At x 112, halfway across the slope, its line
  // lies 16 below the cell top of 32, so the end becomes y 48. At x 100 the line is at y 60, below
  // the end at 40, so nothing is hit.
  const Case cases[] = {
      {"block from the left", 50, 40, 70, 40, false, 768, 64, 40, SIDE_FROM_LEFT},
      {"block from the right", 110, 40, 90, 40, false, 768, 96, 40, SIDE_FROM_RIGHT},
      {"block from above", 80, 20, 80, 40, false, 0, 80, 32, SIDE_FROM_ABOVE},
      {"block from below", 80, 70, 80, 60, false, 0, 80, 64, SIDE_FROM_BELOW},
      {"inside a block", 70, 40, 80, 50, false, 1768, 80, 50, 0},
      {"slope crossed from above", 112, 30, 112, 50, false, 896, 112, 48, SIDE_FROM_ABOVE},
      {"slope missed above its line", 100, 30, 100, 40, false, -1, 100, 40, 0},
      {"one-way platform", 144, 20, 144, 40, false, -1, 144, 40, 0},
      {"one-way platform from below", 144, 70, 144, 40, false, -1, 144, 40, 0},
      {"marked block", 80, 60, 80, 70, false, 0, 80, 64, SIDE_FROM_ABOVE},
      {"marked block taken as empty", 80, 60, 80, 70, true, -1, 80, 70, 0},
      {"outside the map", -40, 40, -40, 40, false, -1, -40, 40, 0},
  };
  for (const Case& c : cases) {
    // SegmentHitsTerrain reads the segment's end from x and y and writes the clipped end back into
    // them.
    double x = c.x1, y = c.y1;
    int side = 0;
    EXPECT_EQ(SegmentHitsTerrain(&x, &y, c.x0, c.y0, c.marksEmpty, &side), c.result) << c.what;
    EXPECT_DOUBLE_EQ(x, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(y, c.endY) << c.what;
    EXPECT_EQ(side, c.side) << c.what;
  }
}

TEST_F(CollisionTest, RayMarches) {
  test::BuildTestMap({
      "........",
      "....#...",
      "........",
  });
  // The block at column 4 row 1 covers x 128 to 160 and y 32 to 64, so only lines at y 48 that
  // reach x 128 cross it.
  EXPECT_TRUE(LineBlocked(16, 48, 240, 48));
  EXPECT_FALSE(LineBlocked(16, 16, 240, 16));
  EXPECT_FALSE(LineBlocked(16, 48, 100, 48));  // stops short of the wall
  double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN end coordinate yields an unblocked path rather than a hit.
  EXPECT_FALSE(PathBlocked(0, 16, 48, nan, 48));
  // LineToPlayerBlocked runs from the given point to the global player's position. Angle 0 points
  // toward growing x, as the march below shows.
  player.X = 240;
  player.Y = 48;
  EXPECT_TRUE(LineToPlayerBlocked(0, 16, 48));
  player.Y = 16;
  EXPECT_FALSE(LineToPlayerBlocked(AngleTo(16, 16, 240, 16), 16, 16));

  double x = 16, y = 48;
  // Marching at angle 0 from x 16 stops on the block's left face at x 128. It returns the same
  // value SegmentHitsTerrain gives for a side hit.
  EXPECT_EQ(MarchToContact(0, &x, &y, false, false), 768);
  EXPECT_DOUBLE_EQ(x, 128);
  x = 16, y = 16;
  // With nothing in the way the march returns MARCH_CLEAR, ending in the last column at or before
  // the map's right edge at 256.
  EXPECT_EQ(MarchToContact(0, &x, &y, false, true), MARCH_CLEAR);
  EXPECT_LE(x, 256);
  EXPECT_GT(x, 240);

  x = 16, y = 48;
  double length = 300;
  // MarchWithin treats length as a limit. Hitting the face at 128 rewrites length to the 112
  // pixels travelled, while a limit of 50 stops at x 66 and leaves length unchanged.
  MarchWithin(0, &x, &y, &length);
  EXPECT_DOUBLE_EQ(x, 128);
  EXPECT_DOUBLE_EQ(length, 112);
  x = 16, y = 48;
  length = 50;
  MarchWithin(0, &x, &y, &length);
  EXPECT_DOUBLE_EQ(x, 66);
  EXPECT_DOUBLE_EQ(length, 50);
}

TEST_F(CollisionTest, GroundProbesAtLedgesSlopesAndPlatforms) {
  // The floor row's top is y 128, and the one-way platform at column 3 spans x 96 to 128 with its
  // top at 64. The slope at column 4 row 3 climbs from y 128 at its left edge to 96 at its right.
  test::BuildTestMap({
      "......",
      "......",
      "...=..",
      "..../.",
      "#####.",
  });
  struct Case {
    const char* what;
    double x;
    int halfWidth;
    bool oneWay;
    double ground;
    int row;
  };
  // Each result is the surface height minus the 32 passed in: 128 - 32 = 96 on the floor, and 64 -
  // 32 = 32 on the platform. At x 160 the feet at 152 and 168 straddle the edge; the left one is
  // 24 into the slope cell, where the surface is 104, giving 72. At x 136 the surface is 120,
  // giving 88. With no ground the result is 160, the map's height, and row is -1.
  const Case cases[] = {
      {"flat floor", 16, 0, false, 96, 4},
      {"one foot over a platform", 100, 8, false, 32, 2},
      {"platform ignored", 100, 8, true, 96, 4},
      {"one foot over the edge", 160, 8, false, 72, 3},
      {"slope at the probe", 136, 0, false, 88, 3},
      {"nothing below", 176, 0, false, 160, -1},
      {"off the map", -100, 0, false, 160, -1},
  };
  for (const Case& c : cases) {
    int row = 99;
    EXPECT_DOUBLE_EQ(GroundBelow(c.x, 0, c.halfWidth, 32, &row, c.oneWay), c.ground) << c.what;
    EXPECT_EQ(row, c.row) << c.what;
  }
  int row = 0;
  // Probing up from y 120 finds the platform's underside at 96 and returns 96 + 24. With one-way
  // cells ignored nothing lies above, so the result is 0 and row is -1.
  EXPECT_DOUBLE_EQ(CeilingAbove(100, 120, 0, 24, &row, false), 120);
  EXPECT_EQ(row, 2);
  EXPECT_DOUBLE_EQ(CeilingAbove(100, 120, 0, 24, &row, true), 0);
  EXPECT_EQ(row, -1);

  int angle = -1;
  // The same slope probe also reports the angle SurfaceAngle gave code 2.
  EXPECT_DOUBLE_EQ(GroundBelowWithAngle(136, 0, 0, 32, &angle, false), 88);
  EXPECT_EQ(angle, 896);
}

TEST_F(CollisionTest, GroundProbeWithAngleSkipsMarkedCells) {
  // A marked block sits on top of a plain block in column 0.
  test::BuildTestMap({
      "..",
      "m.",
      "#.",
  });
  int angle = -1, row = 0;
  // GroundBelowWithAngle passes over the marked cell down to the plain block's top at 64, giving
  // 32. GroundBelow stops on the marked cell's top at 32, giving 0.
  EXPECT_DOUBLE_EQ(GroundBelowWithAngle(16, 0, 0, 32, &angle, false), 32);
  EXPECT_DOUBLE_EQ(GroundBelow(16, 0, 0, 32, &row, false), 0);
}

// One box-mover case holds the position tried this frame, the position before it, the rising and
// dead flags, and the expected result, clipped position and side.
struct MoveCase {
  const char* what;
  double x, y, prevX, prevY;
  bool rising, dead;
  int result;
  double endX, endY;
  int side;
};

// Every case uses the same extents 2, 24 and 32. Side starts at 9, so a case expecting 0 shows the
// mover wrote it.
void RunMoves(const MoveCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const MoveCase& c = cases[i];
    double x = c.x, y = c.y, factor = 1.0;
    int angle = -1, side = 9;
    EXPECT_EQ(MoveBoxAgainstTerrain(&x, &y, c.rising, c.dead, 2, 24, 32, c.prevX, c.prevY, &factor,
                                    &angle, &side, false),
              c.result)
        << c.what;
    EXPECT_DOUBLE_EQ(x, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(y, c.endY) << c.what;
    EXPECT_EQ(side, c.side) << c.what;
  }
}

TEST_F(CollisionTest, BoxMoverOnFlatGroundWallsAndCeilings) {
  // A box standing on the floor row, whose top is y 128, has y 96. The wall in column 5 spans x
  // 160 to 192, the ceiling block at column 2 row 1 has its underside at 64, and the one-way
  // platform in column 7 has its top at 64.
  test::BuildTestMap({
      "..........",
      "..#.......",
      ".....#.=..",
      ".....#....",
      "##########",
  });
  // At x 158 the box's right side would reach the wall face at 160, so x stays at the previous 155
  // and side is -1; from the right it stays at 194. The head stops at 64 + 24 = 88. The dead flag
  // lets the box fall through the one-way platform instead of landing at 32.
  const MoveCase cases[] = {
      {"walking on flat ground", 103, 96, 100, 96, false, false, 1, 103, 96, 0},
      {"walking into a wall", 158, 96, 155, 96, false, false, 1, 155, 96, -1},
      {"walking into a wall from the right", 190, 96, 194, 96, false, false, 1, 194, 96, 1},
      {"ground following pulls the feet down", 103, 90, 100, 96, false, false, 1, 103, 96, 0},
      {"landing from a fall", 100, 100, 100, 90, true, false, 1, 100, 96, 0},
      {"floor far above the previous feet", 100, 110, 100, 102, true, false, 0, 100, 110, 0},
      {"head against a ceiling", 80, 85, 80, 95, true, false, -1, 80, 88, 0},
      {"rising through a one-way platform", 240, 90, 240, 100, true, false, 0, 240, 90, 0},
      {"landing on a one-way platform", 240, 34, 240, 28, true, false, 1, 240, 32, 0},
      {"a wreck falls through it", 240, 34, 240, 28, true, true, 0, 240, 34, 0},
      {"rising beside a wall reports nothing yet", 158, 45, 155, 50, true, false, 0, 155, 45, 0},
      {"landing beside that wall reports it", 158, 100, 155, 90, true, false, 1, 155, 96, -1},
  };
  RunMoves(cases, std::size(cases));
}

TEST_F(CollisionTest, BoxMoverClimbsSlopesSlowly) {
  test::BuildTestMap({
      "..........",
      "..........",
      "...../####",
      "..../#####",
      ".../######",
      "../#######",
      "##########",
  });
  // The slope's surface here is y = 256 - x.
  double x = 103, y = 124, factor = 1.0;
  int angle = 0, side = 0;
  // Moving to x 103 puts the right side at 105, where the surface is 256 - 105 = 151, so y ends 32
  // above it. The expected factor is this slope's 0.7 applied twice, and the angle is code 2's.
  ASSERT_EQ(MoveBoxAgainstTerrain(&x, &y, false, false, 2, 24, 32, 100, 124, &factor, &angle, &side,
                                  false),
            1);
  EXPECT_DOUBLE_EQ(y, 256 - 105 - 32);  // the higher foot carries the box
  EXPECT_DOUBLE_EQ(factor, 0.7 * 0.7);
  EXPECT_EQ(angle, 896);
  EXPECT_EQ(side, 0);
  // A whole run of slope cells: every step snaps to the slope.
  for (int step = 0; step < 40; ++step) {
    double prevX = x, prevY = y;
    x += 2;
    factor = 1.0;
    ASSERT_EQ(MoveBoxAgainstTerrain(&x, &y, false, false, 2, 24, 32, prevX, prevY, &factor, &angle,
                                    &side, false),
              1);
    ASSERT_DOUBLE_EQ(y, 256 - (x + 2) - 32) << "at x " << x;
  }
}

TEST_F(CollisionTest, InvertedBoxMoverWalksOnCeilings) {
  // The ceiling row's underside is at y 32, so a box hanging from it at y 64 keeps the same
  // 32-pixel gap a standing box keeps from the floor. The final argument, true, is what differs
  // from the floor cases.
  test::BuildTestMap({
      "########",
      "........",
      "........",
  });
  // A ceiling walker hangs with its feet on the ceiling at y 32.
  double x = 103, y = 64, factor = 1.0;
  int angle = 0, side = 0;
  // A two-pixel step along the ceiling keeps y at 64.
  EXPECT_EQ(MoveBoxAgainstTerrain(&x, &y, false, false, 2, 24, 32, 100, 64, &factor, &angle, &side,
                                  true),
            1);
  EXPECT_DOUBLE_EQ(y, 64);
}

class SolidsTest : public CollisionTest {
 protected:
  // Registers under id 400 plus the count in use, so each body gets a distinct id, then fills that
  // entry's body from the arguments. It also stores x - vx and y - vy, the position one velocity
  // step back, and returns the table entry.
  int AddSolid(double x, double y, int halfWidth, int up, int down, double vx = 0, double vy = 0) {
    int entry = RegisterPlatform(int16_t(400 + PlatformTable.used));
    SolidBody& body = PlatformTable.bodies[entry];
    body = {true, x, y, x - vx, y - vy, vx, vy, int16_t(halfWidth), int16_t(up), int16_t(down)};
    return entry;
  }
};

TEST_F(SolidsTest, TableFillsAndFrees) {
  // Ids equal to the index fill every entry in order, and one more is refused with -1. After entry
  // 5 is released it is the next one handed out, bringing the count in use back to the table size.
  for (int i = 0; i < PLATFORM_TABLE_SIZE; ++i) ASSERT_EQ(RegisterPlatform(int16_t(i)), i);
  EXPECT_EQ(RegisterPlatform(99), -1);
  ReleasePlatform(5);
  EXPECT_EQ(RegisterPlatform(99), 5);
  EXPECT_EQ(PlatformTable.used, PLATFORM_TABLE_SIZE);
  // SolidOfEntry gives null for entries outside 0 to PLATFORM_TABLE_SIZE - 1.
  EXPECT_EQ(SolidOfEntry(-1), nullptr);
  EXPECT_EQ(SolidOfEntry(PLATFORM_TABLE_SIZE), nullptr);
  EXPECT_EQ(SolidOfEntry(3), nullptr);  // registered but without a body yet
}

TEST_F(SolidsTest, SegmentAgainstOneSolid) {
  // The solid at (100, 100), with half-width 20 and 10 up and down, spans x 80 to 120 and y 90 to
  // 110. Those are the faces the clipped ends land on.
  int entry = AddSolid(100, 100, 20, 10, 10);
  struct Case {
    const char* what;
    double x0, y0, x1, y1;
    int result;
    double endX, endY;
  };
  const Case cases[] = {
      {"both left of it", 60, 100, 70, 100, -1, 70, 100},
      {"from the left", 60, 100, 90, 100, 768, 80, 100},
      {"from the right", 140, 100, 110, 100, 768, 120, 100},
      {"from above", 100, 80, 100, 95, 0, 100, 90},
      {"from below", 100, 130, 100, 105, 0, 100, 110},
      {"inside", 95, 100, 105, 100, 1768, 105, 100},
      {"leaving it", 95, 100, 130, 100, -1, 130, 100},
  };
  for (const Case& c : cases) {
    double x = c.x1, y = c.y1;
    EXPECT_EQ(SegmentHitsSolid(entry, &x, &y, c.x0, c.y0), c.result) << c.what;
    EXPECT_DOUBLE_EQ(x, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(y, c.endY) << c.what;
  }
  // SegmentHitsSolids goes over the registered bodies, and clearing this one's active flag removes
  // the hit.
  EXPECT_EQ(SegmentHitsSolids(90, 100, 60, 100), 768);
  PlatformTable.bodies[entry].active = false;
  EXPECT_EQ(SegmentHitsSolids(90, 100, 60, 100), -1);
}

TEST_F(SolidsTest, WalkerLandsRidesBumpsAndStops) {
  struct Case {
    const char* what;
    double x, y, prevX, prevY;
    bool airborne;
    int16_t standingOn;
    double vx;
    int result;
    double endX, endY;
    int side;
    int16_t endStandingOn;
  };
  // The solid spans x 160 to 240 and y 192 to 208, and the box reaches 32 above and below y and 2
  // to each side. Landing puts the feet on 192 at y 160, the head stops under 208 at y 240, and
  // the walls hold x at 158 or 242. standingOn ends as 0 when the box rests on this entry and -1
  // otherwise. The lift moving 4 per frame carries the box from 200 to 204.
  const Case cases[] = {
      {"landing on top", 200, 165, 200, 150, true, -1, 0, 1, 200, 160, 0, 0},
      // Set down last frame where a solid that speeds up as it sinks would have been.
      {"resting a pixel inside a sinking top", 200, 165, 200, 161, true, -1, 0, 1, 200, 160, 0, 0},
      // Jumping off a solid that sinks away faster: left behind in the air, not caught inside.
      {"a sinking solid drops away", 200, 150, 200, 161, true, 0, 0, 0, 200, 150, 0, -1},
      {"riding a moving lift", 200, 160, 200, 160, false, 0, 4, 1, 204, 160, 0, 0},
      {"head against its bottom", 200, 235, 200, 250, true, -1, 0, -1, 200, 240, 0, -1},
      {"walking into its left side", 162, 200, 150, 200, false, -1, 0, 0, 158, 200, -1, -1},
      {"walking into its right side", 238, 200, 250, 200, false, -1, 0, 0, 242, 200, 1, -1},
      {"just inside is put back", 160, 200, 161, 200, false, -1, 0, 0, 158, 200, -1, -1},
      {"far away", 400, 200, 400, 200, false, -1, 0, 0, 400, 200, 0, -1},
  };
  game.stageFrames = 100;  // the machinery has settled: a box caught inside a solid is crushed
  for (const Case& c : cases) {
    // A fresh table per case makes the solid entry 0, with that case's horizontal speed.
    ResetPlatformTable();
    AddSolid(200, 200, 40, 8, 8, c.vx);
    double x = c.x, y = c.y;
    int side = 9;
    // crushed starts true so every case shows the mover clears it.
    bool crushed = true, carried = false;
    int16_t standingOn = c.standingOn;
    EXPECT_EQ(MoveBoxAgainstSolids(&x, &y, c.airborne, 2, 32, 32, c.prevX, c.prevY, &side, &crushed,
                                   &standingOn, &carried),
              c.result)
        << c.what;
    EXPECT_DOUBLE_EQ(x, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(y, c.endY) << c.what;
    EXPECT_EQ(side, c.side) << c.what;
    EXPECT_EQ(standingOn, c.endStandingOn) << c.what;
    EXPECT_FALSE(crushed) << c.what;
  }
}

TEST_F(SolidsTest, TwoSolidsClosingInCrushTheWalker) {
  // The solids span x 80 to 120 and 124 to 164 and each closes by 4 per frame. The 4-pixel gap
  // holds the box at 122 exactly, leaving it no room as both move in.
  AddSolid(100, 200, 20, 40, 40, 4);
  AddSolid(144, 200, 20, 40, 40, -4);
  double x = 122, y = 200;
  int side = 0;
  bool crushed = false, carried = false;
  int16_t standingOn = -1;
  MoveBoxAgainstSolids(&x, &y, false, 2, 32, 32, 122, 200, &side, &crushed, &standingOn, &carried);
  EXPECT_TRUE(crushed);
}

TEST_F(SolidsTest, PushOutOfSolids) {
  struct Case {
    const char* what;
    double x0, y0, x, y;
    int result;
    double endX, endY;
    int side;
  };
  // The solid spans 80 to 120 on both axes, and this box reaches 4 to each side and 8 above and
  // below. From the left it is pushed to 76, and from above to 72. A start point (x0, y0) already
  // inside gives HIT_CRUSHED and leaves the box where it is.
  const Case cases[] = {
      {"into its left side", 70, 100, 80, 100, 768, 76, 100, SIDE_FROM_LEFT},
      {"onto its top", 100, 60, 100, 80, 0, 100, 72, SIDE_FROM_ABOVE},
      {"clear of it", 40, 100, 50, 100, -1, 50, 100, 0},
      {"stuck inside", 100, 100, 101, 100, HIT_CRUSHED, 101, 100, 0},
  };
  for (const Case& c : cases) {
    ResetPlatformTable();
    AddSolid(100, 100, 20, 20, 20);
    double x = c.x, y = c.y;
    int side = 0;
    EXPECT_EQ(PushOutOfSolids(&x, &y, c.x0, c.y0, 4, 8, 8, &side), c.result) << c.what;
    EXPECT_DOUBLE_EQ(x, c.endX) << c.what;
    EXPECT_DOUBLE_EQ(y, c.endY) << c.what;
    EXPECT_EQ(side, c.side) << c.what;
  }
}

TEST_F(SolidsTest, PushedFromBothSidesIsCrushed) {
  AddSolid(110, 100, 20, 20, 20, 20);   // driving right into the box
  AddSolid(150, 100, 20, 20, 20, -20);  // and another driving left
  // The box at 130 sits on the shared face of both solids, which span x 90 to 130 and 130 to 170
  // and each move 20 into it.
  double x = 130, y = 100;
  int side = 0;
  EXPECT_EQ(PushOutOfSolids(&x, &y, 130, 100, 4, 8, 8, &side), HIT_CRUSHED);
}

}  // namespace
