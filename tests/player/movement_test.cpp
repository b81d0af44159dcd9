#include <gtest/gtest.h>

#include <cmath>

#include "base/game_state.h"
#include "core/camera.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/player_fixture.h"

namespace {

using test::KEY_A;
using test::KEY_D;
using test::KEY_S;
using test::KEY_SPACE;

class MovementTest : public test::PlayerField {};

TEST_F(MovementTest, StandingStillKeepsItsHeight) {
  double y = player.Y;
  for (int i = 0; i < 100; ++i) {
    Frame();
    ASSERT_EQ(player.Y, y) << "frame " << i;
    ASSERT_EQ(player.AirState, AIR_GROUNDED);
  }
}

TEST_F(MovementTest, OpeningFramesHoldTheMechStill) {
  game.stageFrames = 0;
  Key(KEY_D, true);
  double x = player.X;
  Frames(29);
  EXPECT_EQ(player.X, x);
  Frames(5);
  EXPECT_GT(player.X, x);
}

// The jump's arc ends when its upward speed is used up: 29 frames while the jump is held,
// much sooner once it is let go (a release on the second frame stops the rise 6 frames on).
TEST_F(MovementTest, JumpHeightFollowsTheHold) {
  struct Case {
    const char* name;
    int holdFrames;
    int topFrame;  // the frame on which the mech stops rising
  };
  const Case cases[] = {{"held", 1000, 29}, {"released on the second frame", 1, 7},
                        {"released on the third frame", 2, 8}};
  for (const Case& c : cases) {
    SetUp();
    int top = -1;
    double previous = player.Y;
    for (int frame = 1; frame <= 40 && top < 0; ++frame) {
      Key(KEY_SPACE, frame <= c.holdFrames);
      Frame();
      if (frame == 1) {
        EXPECT_DOUBLE_EQ(player.VY, -double(6.8f) + double(0.24f)) << c.name;
      }
      ASSERT_LT(player.Y, previous) << c.name << " frame " << frame;
      previous = player.Y;
      if (player.AirState == AIR_AIRBORNE) top = frame;
    }
    EXPECT_EQ(top, c.topFrame) << c.name;
    EXPECT_EQ(player.VY, 0) << c.name;
    if (c.holdFrames < 1000) {
      Frame();
      EXPECT_GE(player.Y, previous) << c.name;
    }
  }
}

// Walking starts the frame after the press and ramps up by 0.8 to 3 pixels a frame.
TEST_F(MovementTest, WalkingRampsUpFromTheFrameAfterThePress) {
  Frames(2);
  Key(KEY_D, true);
  const double expected[] = {0, 0.8, 1.6, 2.4, 3, 3};
  for (double step : expected) {
    double x = player.X;
    Frame();
    EXPECT_NEAR(player.X - x, step, 1e-9);
  }
  // On the ground letting go stops the mech at once.
  Key(KEY_D, false);
  double x = player.X;
  Frame();
  EXPECT_EQ(player.X, x);
}

// In the air the mech drifts one more frame after the direction is let go, then no further.
TEST_F(MovementTest, ReleasingInTheAirStopsTheDriftAFrameLater) {
  Frames(2);
  Key(KEY_D, true);
  Frames(6);
  Key(KEY_SPACE, true);
  Frames(3);
  ASSERT_NE(player.AirState, AIR_GROUNDED);
  Key(KEY_D, false);
  double x = player.X;
  Frame();
  EXPECT_NEAR(player.X - x, 3 - 0.4, 1e-9);
  EXPECT_NE(player.VX, 0);
  x = player.X;
  Frames(3);
  EXPECT_EQ(player.X, x);
}

TEST_F(MovementTest, ReversingDoesNotKeepMomentum) {
  Key(KEY_D, true);
  Frames(10);
  Key(KEY_D, false);
  Key(KEY_A, true);
  Frame();
  EXPECT_LE(player.VX, 0);
  EXPECT_GE(player.VX, -0.8);
}

// A 45-degree slope under both feet slows each step to 0.7 x 0.7 of the flat walk.
TEST_F(MovementTest, WalkingUpA45DegreeSlopeIsSlower) {
  UseMap({
             "##########################",
             "#........................#",
             "#........................#",
             "#........................#",
             "#........................#",
             "#........................#",
             "#.............../#########",
             "#............../##########",
             "#............./###########",
             "#............/############",
             "#.........../#############",
             "#........../##############",
             "##########################",
         },
         200, 300);
  Key(KEY_D, true);
  double slopeStep = 0;
  for (int i = 0; i < 120; ++i) {
    double x = player.X;
    Frame();
    // On the ramp: the cells under both feet are slopes.
    if (player.X > 11 * 32 + 8 && player.X < 15 * 32 - 8) slopeStep = player.X - x;
  }
  EXPECT_NEAR(slopeStep, 3 * 0.7 * 0.7, 1e-9);
  EXPECT_EQ(player.AirState, AIR_GROUNDED);
  EXPECT_LT(player.Y, 300);
}

TEST_F(MovementTest, WallsStopTheMech) {
  Key(KEY_D, true);
  Frames(200);
  double x = player.X;
  EXPECT_GT(x, 19 * 32 - player.HalfWidth - 3);
  EXPECT_LE(x, 19 * 32 - player.HalfWidth);
  Frames(10);
  EXPECT_EQ(player.X, x);
  EXPECT_EQ(player.VX, 0);
  Key(KEY_D, false);
  Key(KEY_A, true);
  Frames(300);
  EXPECT_LT(player.X, 32 + player.HalfWidth + 3);
  EXPECT_GE(player.X, 32 + player.HalfWidth);
}

// The thrust holds at 2.4 pixels a frame upward for 48 frames an airtime; landing renews it.
TEST_F(MovementTest, VernierThrustIsLimitedPerAirtime) {
  Key(KEY_SPACE, true);
  Frame();
  double fastestThrust = 0;
  int thrustFrames = 0;
  for (int i = 0; i < 200 && player.AirState != AIR_GROUNDED; ++i) {
    int16_t before = player.BoostFrames;
    Frame();
    if (player.BoostFrames > before) {
      ++thrustFrames;
      fastestThrust = std::min(fastestThrust, player.VY);
    }
  }
  EXPECT_EQ(thrustFrames, 48);
  EXPECT_EQ(fastestThrust, -2.4);
  Frames(200);
  ASSERT_EQ(player.AirState, AIR_GROUNDED);
  EXPECT_EQ(player.BoostFrames, 0);
  Key(KEY_SPACE, false);
  Frames(30);
  Key(KEY_SPACE, true);
  Frames(40);
  EXPECT_GT(player.BoostFrames, 0);
}

TEST_F(MovementTest, CrouchingSinksAndStopsTheWalk) {
  Key(KEY_S, true);
  Frames(3);
  EXPECT_EQ(player.Crouch, 21);
  Key(KEY_D, true);
  double x = player.X;
  Frames(5);
  EXPECT_EQ(player.X, x);
  EXPECT_GT(HitCircleY(0), player.Y + player.HitOffsetY[0]);
  Key(KEY_S, false);
  Frames(3);
  EXPECT_EQ(player.Crouch, 0);
}

TEST_F(MovementTest, TurningFollowsTheAim) {
  PointAt(40, 200);
  int frames = 0;
  while (player.Facing != FACING_LEFT && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(player.Facing, FACING_LEFT);
  EXPECT_LE(frames, 16);
  PointAt(600, 200);
  Frames(20);
  EXPECT_EQ(player.Facing, FACING_RIGHT);
}

// Falling below the view kills without a wreck: game over 64 frames later.
TEST_F(MovementTest, FallingOutOfTheMapEndsTheGame) {
  UseMap({
             "####################",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#..................#",
             "#......#########...#",
             "#......#########...#",
         },
         400, 200);
  Key(KEY_D, true);
  int deathFrame = -1;
  for (int frame = 0; frame < 400 && !game.leaveStage; ++frame) {
    Frame();
    if (deathFrame < 0 && game.DeathCounter != 0) {
      deathFrame = frame;
      EXPECT_EQ(player.Facing, FACING_GONE);
      EXPECT_EQ(game.hp, 0);
    }
    if (game.leaveStage) {
      EXPECT_EQ(frame - deathFrame, 64);
    }
  }
  EXPECT_TRUE(game.leaveStage);
  EXPECT_EQ(game.exitReason, STAGE_EXIT_GAME_OVER);
}

// A mech destroyed by damage leaves a wreck that lies 65 frames on the ground, then blows up.
TEST_F(MovementTest, WreckExplodesAfterLyingOnTheGround) {
  DamagePlayer(INSTANT_KILL, false);
  ASSERT_EQ(game.DeathCounter, 1);
  ASSERT_NE(player.Facing, FACING_GONE);
  int groundFrames = 0;
  for (int frame = 0; frame < 200 && player.Facing != FACING_GONE; ++frame) {
    bool grounded = player.AirState == AIR_GROUNDED;
    Frame();
    if (grounded) ++groundFrames;
  }
  EXPECT_EQ(player.Facing, FACING_GONE);
  EXPECT_EQ(groundFrames, 65);
  // The wreck sinks onto the floor: its box has no height any more.
  EXPECT_EQ(player.Y, 12 * 32);
  Frames(63);
  EXPECT_FALSE(game.leaveStage);
  Frame();
  EXPECT_TRUE(game.leaveStage);
}

}  // namespace
