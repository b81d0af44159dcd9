#include "enemy/walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/test_map.h"
#include "core/world_state.h"
#include "enemy/enemy_fixture.h"
#include "stage/stage_map.h"

namespace {

using test::BuildTestMap;
using test::EnemyFixture;

// Ten cells wide: a floor at y 96 over columns 0..4 (the step's edge at x 160) above a floor
// at y 128 across the map. A walker's feet are 24 pixels below its y.
std::vector<std::string> StepMap(char beyondEdge) {
  std::string upper = "#####.....";
  upper[5] = beyondEdge;
  return {"..........", "..........", "..........", upper, "##########", "##########"};
}

constexpr double UPPER_Y = 96 - 24;
constexpr double LOWER_Y = 128 - 24;

const std::vector<std::string> FLAT_MAP = {"..........", "..........", "..........",
                                           "..........", "##########", "##########"};

class WalkerTest : public EnemyFixture {
 protected:
  static WalkerGait Patrol(int direction, double speed, double jumpSpeed) {
    WalkerGait gait;
    gait.kind = 1;
    gait.direction = direction;
    gait.speed = speed;
    gait.jumpSpeed = jumpSpeed;
    return gait;
  }

  // A walker standing at (x, y), already walking right at full speed.
  static Enemy& WalkingRight(double x, double y) {
    Enemy& e = ActiveEnemy(x, y);
    e.FacingX = 1;
    e.VelX = 1;
    return e;
  }
};

// Probing 16 pixels ahead, a patrol turns back from a drop of 32 and walks down one of 31
// (the second map has a 45-degree slope beyond the edge, 31 pixels down at the probe).
TEST_F(WalkerTest, AnUnawarePatrolTurnsBackFromALedgeOf32AndWalksOnAtOf31) {
  struct Case {
    char beyondEdge;
    int16_t facingX;
    double x;
    int ledge;
  };
  const Case cases[] = {{'.', -1, 144, 1}, {'/', 1, 145, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beyondEdge);
    BuildTestMap(StepMap(c.beyondEdge));
    player.X = 10;  // behind it: it does not wait for the mech
    Enemy& e = WalkingRight(144, UPPER_Y);
    EXPECT_EQ(WalkerStep(e, Patrol(1, 1, 0)), c.ledge);
    EXPECT_EQ(e.FacingX, c.facingX);
    EXPECT_DOUBLE_EQ(e.X, c.x);
    EXPECT_EQ(e.BlockedRight, c.ledge);
  }
}

// A dip of 31 pixels (a 45-degree slope down to 128 at x 160, back up to 96 at x 192) is
// walked through, not turned back from.
TEST_F(WalkerTest, APatrolWalksThroughADipOf31) {
  BuildTestMap({"..........", "..........", "..........", "#####/####", "##########", "##########"});
  player.X = 10;
  Enemy& e = WalkingRight(144, UPPER_Y);
  for (int frame = 0; frame < 150; ++frame) {
    e.FacingX = 1;
    WalkerStep(e, Patrol(1, 1, 0));
    ASSERT_EQ(e.FacingX, 1) << "frame " << frame;
  }
  EXPECT_GT(e.X, 224);
  EXPECT_DOUBLE_EQ(e.Y, UPPER_Y);
  EXPECT_EQ(e.Airborne, 0);
}

// With the mech ahead, a patrol at a ledge stops and waits facing it instead of turning.
TEST_F(WalkerTest, APatrolWaitsAtALedgeWhenTheMechIsAhead) {
  BuildTestMap(StepMap('.'));
  player.X = 400;
  Enemy& e = WalkingRight(144, UPPER_Y);
  WalkerStep(e, Patrol(1, 1, 0));
  EXPECT_DOUBLE_EQ(e.X, 144);
  EXPECT_EQ(e.VelX, 0);
  EXPECT_EQ(e.BlockedDirection, 1);
}

// Marker 45 throws a walker up every time it has stood on it for a frame; a jump speed up to
// 0.1 is no jump at all.
TEST_F(WalkerTest, Marker45MakesAWalkerJumpEveryTimeItLands) {
  struct Case {
    double jumpSpeed;
    bool jumps;
  };
  for (const Case& c : {Case{4.0, true}, Case{0.1, false}, Case{-1.0, false}}) {
    SCOPED_TRACE(c.jumpSpeed);
    BuildTestMap(FLAT_MAP);
    stageMap.CellAttributes[4][2] = 45;
    Enemy& e = ActiveEnemy(80, LOWER_Y);
    int takeOffs = 0;
    for (int frame = 0; frame < 240; ++frame) {
      const bool wasAirborne = e.Airborne;
      WalkerStep(e, Patrol(0, 0, c.jumpSpeed));
      if (!wasAirborne && e.Airborne) ++takeOffs;
      if (!e.Airborne) {
        EXPECT_DOUBLE_EQ(e.Y, LOWER_Y);
      }
    }
    if (c.jumps) {
      EXPECT_GE(takeOffs, 3);
    } else {
      EXPECT_EQ(takeOffs, 0);
    }
  }
}

// Marker 38 turns a walker right, anchors it, and makes it refuse the left for 63 frames,
// however much its behaviour keeps asking to go left.
TEST_F(WalkerTest, Marker38TurnsAWalkerRightAndItRefusesTheLeftFor63Frames) {
  BuildTestMap(FLAT_MAP);
  stageMap.CellAttributes[4][5] = 38;
  Enemy& e = ActiveEnemy(160.5, LOWER_Y);
  e.FacingX = -1;
  e.VelX = -1;
  WalkerStep(e, Patrol(-1, 1, 0));
  EXPECT_EQ(e.FacingX, 1);
  EXPECT_EQ(e.BlockedDirection, -1);
  EXPECT_EQ(e.Anchored, 1);
  ASSERT_LT(e.X, 160);  // off the marker now

  const double drift = e.X - 0.5;  // the speed it had fades in one frame
  int refusedFrames = 0;
  for (int frame = 2; frame <= 100 && e.BlockedDirection != 0; ++frame) {
    e.FacingX = -1;
    WalkerStep(e, Patrol(-1, 1, 0));
    if (e.BlockedDirection != 0) {
      ++refusedFrames;
      EXPECT_GE(e.X, drift) << "frame " << frame;
    }
  }
  EXPECT_EQ(refusedFrames, 63);
  const double released = e.X;
  for (int frame = 0; frame < 10; ++frame) {
    e.FacingX = -1;
    WalkerStep(e, Patrol(-1, 1, 0));
  }
  EXPECT_LT(e.X, released - 5);
}

// An aware walker at a ledge on marker 37 jumps across and marks that it chose to drop; the
// tiered markers 67 and 74 do the same with 80 % and 60 % of its jump speed.
TEST_F(WalkerTest, TieredMarkersJumpLikeTheirBaseMarkerWithLessSpeed) {
  struct Case {
    int code;
    double scale;
  };
  const Case cases[] = {{37, 1.0}, {67, 0.8}, {74, 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    BuildTestMap(StepMap('.'));
    stageMap.CellAttributes[3][4] = int16_t(c.code);
    player.X = 10;
    Enemy& e = WalkingRight(144, UPPER_Y);
    Notice(e);
    WalkerStep(e, Patrol(1, 1, 5.0));
    EXPECT_EQ(e.Airborne, 1);
    EXPECT_EQ(e.Dropping, 1);
    EXPECT_NEAR(e.VelY, -5.0 * c.scale + WALKER_GRAVITY, 1e-9);
  }
}

// A map enemy buried in a wall slides out toward the mech: twice its speed while fully
// inside, its speed while half out, never less than a pixel a frame; shots reach it only
// once it is half out.
TEST_F(WalkerTest, ABuriedEnemySlidesOutOfItsWallAndIsHittableOnlyOnceHalfOut) {
  struct Case {
    double speed;
    double insideSpeed, halfOutSpeed;
  };
  const Case cases[] = {{1.5, 3.0, 1.5}, {0.3, 1.0, 1.0}, {0.0, 1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    BuildTestMap({"..#.......", "..#.......", "..#.......", "..#.......", "##########", "##########"});
    player.X = 400;
    Enemy& e = ActiveEnemy(80, LOWER_Y);
    FaceTargetOnce(e);
    ASSERT_EQ(e.WallEmerge, 2);
    EXPECT_FALSE(BodyHittable(e));
    bool sawHalfOut = false;
    int frames = 0;
    while (e.WallEmerge != 0 && frames < 100) {
      EXPECT_EQ(WalkerStep(e, Patrol(1, c.speed, 0)), 1);
      ++frames;
      if (e.WallEmerge == 2) {
        EXPECT_DOUBLE_EQ(e.VelX, c.insideSpeed);
        EXPECT_FALSE(BodyHittable(e));
      } else if (e.WallEmerge == 1) {
        sawHalfOut = true;
        EXPECT_DOUBLE_EQ(e.VelX, c.halfOutSpeed);
        EXPECT_TRUE(BodyHittable(e));
      }
      // The step that finds it free walks on as usual.
      if (e.WallEmerge == 1 && e.X - e.TerrainHalfWidth >= 96) break;
    }
    EXPECT_TRUE(sawHalfOut);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(WalkerStep(e, Patrol(1, c.speed, 0)), 0);
    EXPECT_EQ(e.WallEmerge, 0);
  }
}

// A falling enemy lands on the terrain (or on a given flat floor) and stops falling.
TEST_F(WalkerTest, AFallingEnemyLandsOnTheFloorBelow) {
  struct Case {
    double floorY;
    double landedMin, landedMax;
  };
  const Case cases[] = {{-1, LOWER_Y, LOWER_Y}, {100, 100, 105}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floorY);
    BuildTestMap(FLAT_MAP);
    Enemy& e = ActiveEnemy(80, 40);
    e.Angle = 100;
    int frames = 0;
    while (FallStep(e, false, false, c.floorY) != 0 && frames < 200) ++frames;
    EXPECT_LT(frames, 200);
    EXPECT_GE(e.Y, c.landedMin);
    EXPECT_LE(e.Y, c.landedMax);
    EXPECT_EQ(e.VelY, 0);
    EXPECT_EQ(e.Airborne, 0);
    EXPECT_EQ(e.Angle, 0);  // levelled upright on the way down
  }
}

// The stage's hazard kills walkers that land in it or near its surface, but only once the
// stage has placed it: before that its surface reads -1.
TEST_F(WalkerTest, LandingKillsAWalkerOnlyNearAPlacedHazard) {
  struct Case {
    double hazardY;
    bool required;
    int16_t state;
  };
  const Case cases[] = {
      {-1, false, ENEMY_ACTIVE},      // no hazard yet
      {140, false, ENEMY_DESTROYED},  // the floor at 128 lies less than 16 above it
      {200, false, ENEMY_ACTIVE},
      {140, true, ENEMY_ACTIVE},      // required enemies are spared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hazardY);
    BuildTestMap(FLAT_MAP);
    world.hazardY = c.hazardY;
    Enemy& e = ActiveEnemy(80, 66);
    e.Required = c.required;
    e.Airborne = 1;
    for (int frame = 0; frame < 60 && e.Airborne; ++frame) WalkerStep(e, Patrol(0, 0, 0));
    EXPECT_EQ(e.Airborne, 0);
    EXPECT_EQ(e.State, c.state);
  }
}

}  // namespace
