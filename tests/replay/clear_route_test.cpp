/*
 * Checks the replay route helpers on small maps drawn as rows of text, where '#' is solid and '.'
 * open. NextRouteCell gives the first step toward a zone or reports that there is none, CellInZone
 * tells when a walk has arrived, and CellOfMech turns a mech's position into a cell. The helpers
 * take no map argument, so every case calls test::BuildTestMap first, and the map it builds is
 * what they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clear_route.h"
#include "core/test_map.h"
#include "stage/stage_map.h"

namespace {

constexpr int FEET = 32;  // the mech's bottom extent

// The zone over cells left..right, top..bottom, as the map loader builds it.
MapRect ZoneOfCells(int left, int right, int top, int bottom) {
  // The right and bottom edges sit one cell past the last cell: ZoneOfCells(5, 6, 1, 2) runs from
  // 5 to 7 tiles across and from 1 to 3 tiles down, so it covers two cells each way.
  return {left * TILE_SIZE, (right + 1) * TILE_SIZE, top * TILE_SIZE, (bottom + 1) * TILE_SIZE};
}

struct RouteCase {
  const char* name;
  std::vector<std::string> map;
  replay::RouteCell from;
  MapRect zone;
  bool found;
  replay::RouteCell next;  // when found
};

TEST(ClearRoute, TakesTheFirstStepOfAShortestWayOrNamesNone) {
  // The two refused cases differ only in the wall at column 4. When it reaches the roof it blocks
  // outright, and leaving a single open row below it still blocks, so a gap one cell high is too
  // low to pass.
  const RouteCase cases[] = {
      {"along a floor", {"########", "#......#", "#......#", "########"}, {1, 2}, ZoneOfCells(5, 6, 1, 2), true, {2, 2}},
      {"already in the zone", {"########", "#......#", "#......#", "########"}, {5, 2}, ZoneOfCells(5, 6, 1, 2), true,
       {5, 2}},
      {"up over a low wall",
       {"########", "#......#", "#......#", "#..#...#", "########"},
       {2, 3},
       ZoneOfCells(5, 6, 2, 3),
       true,
       {2, 2}},
      {"down a shaft",
       {"######", "#....#", "#....#", "###..#", "#....#", "#....#", "######"},
       {1, 2},
       ZoneOfCells(1, 1, 4, 5),
       true,
       {2, 2}},
      {"up through a walkway",
       {"#######", "#.....#", "#.....#", "###=###", "#.....#", "#.....#", "#######"},
       {1, 5},
       ZoneOfCells(1, 1, 1, 2),
       true,
       {2, 5}},
      {"up a slope",
       {"#######", "#.....#", "#.....#", "###/###", "#.....#", "#.....#", "#######"},
       {1, 5},
       ZoneOfCells(1, 1, 1, 2),
       true,
       {2, 5}},
      {"a wall to the roof", {"########", "#...#..#", "#...#..#", "########"}, {1, 2}, ZoneOfCells(5, 6, 1, 2), false,
       {}},
      {"a gap one cell high", {"########", "#...#..#", "#......#", "########"}, {1, 2}, ZoneOfCells(5, 6, 1, 2), false,
       {}},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::BuildTestMap(c.map);
    replay::RouteCell next;
    // ASSERT ends the whole test on a wrong found value, so the later cases are skipped; the trace
    // names the case that failed.
    ASSERT_EQ(replay::NextRouteCell(c.from, c.zone, FEET, &next), c.found);
    if (!c.found) continue;
    EXPECT_EQ(next.column, c.next.column);
    EXPECT_EQ(next.row, c.next.row);
  }
}

TEST(ClearRoute, FollowingTheStepsReachesTheZone) {
  test::BuildTestMap(
      {"##########", "#........#", "#........#", "#..#.....#", "#..#..#..#", "#..#..#..#", "##########"});
  const MapRect zone = ZoneOfCells(7, 8, 4, 5);
  replay::RouteCell at{1, 5};
  // Forty steps bound the walk, so a route that loops ends at the final check instead of hanging.
  // The walk starts at {1, 5} and must climb the walls in columns 3 and 6 to reach the zone in
  // columns 7 and 8.
  for (int step = 0; step < 40 && !replay::CellInZone(at, zone, FEET); ++step) {
    replay::RouteCell next;
    ASSERT_TRUE(replay::NextRouteCell(at, zone, FEET, &next));
    ASSERT_EQ(std::abs(next.column - at.column) + std::abs(next.row - at.row), 1) << "one cell a step";
    at = next;
  }
  EXPECT_TRUE(replay::CellInZone(at, zone, FEET));
}

TEST(ClearRoute, FindsTheCellOfAMechWhereverItsFeetAre) {
  test::BuildTestMap({"######", "#....#", "#....#", "#.a..#", "######"});
  struct {
    const char* name;
    double x, y;
    replay::RouteCell cell;
  } cases[] = {
      {"standing on the floor", 112, 96, {3, 3}},
      {"feet sunk a little while settling", 112, 98, {3, 3}},
      {"in the air", 112, 54, {3, 2}},
      {"standing on a half slope", 80, 80, {2, 3}},
      {"pushed down into the floor", 80, 104, {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const replay::RouteCell cell = replay::CellOfMech(c.x, c.y, FEET);
    EXPECT_EQ(cell.column, c.cell.column);
    EXPECT_EQ(cell.row, c.cell.row);
  }
}

}  // namespace
