/*
 * Tests the camera against a 640 by 400 view, whose centre the pointer cases put at (320, 200):
 * the scroll it aims for, its movement and parallax layers, its eased scroll limits, its shake,
 * and the off-screen and map-wrap checks. SetUp seeds the random source, resets the game state,
 * takes stage 2's backdrop set and sets the limits to 0 to 5000 across and 0 to 800 down, so every
 * case starts from the same camera. The scroll is the negated left and top edge of the view, which
 * WorldToScreenX and WorldToScreenY add back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/angles.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/stage_display.h"
#include "core/test_map.h"
#include "core/world_state.h"
#include "platform/platform.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildAngleTables();
    platform::SeedRandom(7);
    state::ResetGameState();
    stageDisplay = StageBackdropSet(2);
    SetCameraLimits(0, 5000, 0, 800);
  }
};

TEST_F(CameraTest, TargetCentresTheMechHalfwayTowardThePointerWithinTheLimits) {
  struct Case {
    const char* what;
    int pointerX, pointerY;
    double x, y;
    double scrollX, scrollY;
  };
  // At the centre, mech (1000, 500) gives −(1000 − 320) = −680 and −(500 − 200) = −300. The
  // pointer at 600 is 280 right of centre, half of that is 140, giving −820. Offsets of 1 and −1
  // halve to 0. At the limits, the left edge clamps to 0, the right edge to 5000 − 640 = 4360 and
  // the bottom to 800 − 400 = 400.
  const Case cases[] = {
      {"pointer at the centre", 320, 200, 1000, 500, -680, -300},
      {"pointer ahead on the right", 600, 200, 1000, 500, -820, -300},
      {"pointer above", 320, 0, 1000, 500, -680, -200},
      {"odd offsets halve toward zero", 321, 199, 1000, 500, -680, -300},
      {"held at the left limit", 320, 200, 100, 500, 0, -300},
      {"held at the right limit", 320, 200, 4900, 500, -4360, -300},
      {"held at the top", 320, 200, 1000, 50, -680, 0},
      {"held at the bottom", 320, 200, 1000, 790, -680, -400},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CameraTargetX(c.pointerX, c.x), c.scrollX) << c.what;
    EXPECT_DOUBLE_EQ(CameraTargetY(c.pointerY, c.y), c.scrollY) << c.what;
  }
  // With the pointer at rest in the middle the mech stands in the middle of the view.
  camera.ScrollX = CameraTargetX(320, 1000);
  camera.ScrollY = CameraTargetY(200, 500);
  EXPECT_EQ(WorldToScreenX(1000), 320);
  EXPECT_EQ(WorldToScreenY(500), 200);
}

TEST_F(CameraTest, CameraFollowsTheMechAndFeedsTheParallaxLayers) {
  camera.ScrollX = -680;
  camera.ScrollY = -300;
  // A move of 16 to the right is followed in one frame, and each backdrop layer moves by that 16
  // divided by its own divisor.
  UpdateCamera(320, 200, 1016, 500, 1000, 500);
  EXPECT_DOUBLE_EQ(camera.ScrollX, -696);
  EXPECT_DOUBLE_EQ(camera.ScrollY, -300);
  EXPECT_DOUBLE_EQ(camera.FarBackdropX, -16.0 / stageDisplay.MapbDivisor);
  EXPECT_DOUBLE_EQ(camera.NearBackdropX, -16.0 / stageDisplay.Mapb2Divisor);
  EXPECT_DOUBLE_EQ(camera.SmokeX, -16.0 / stageDisplay.SmokeDivisor);
  EXPECT_DOUBLE_EQ(camera.TileX, -16);
  // A target more than 640 pixels away is reached over several frames.
  camera.ScrollX = 0;
  camera.LimitLeft = -5000;
  // A jump of 3000 is capped at 640 in a frame, so the limit is widened first to keep the clamp
  // out of the way.
  UpdateCamera(320, 200, 3000, 500, 3000, 500);
  EXPECT_DOUBLE_EQ(camera.ScrollX, -640);
}

TEST_F(CameraTest, HorizontalLimitsEaseSixteenPixelsAFrame) {
  camera.TargetLeft = 100;
  camera.TargetRight = 4950;
  // The limits start at 0 and 5000 and move 16 a frame toward their targets, stopping exactly on
  // them: 96 + 16 would pass 100.
  int expectedLeft[] = {16, 32, 48, 64, 80, 96, 100, 100};
  int expectedRight[] = {4984, 4968, 4952, 4950, 4950, 4950, 4950, 4950};
  for (int i = 0; i < 8; ++i) {
    EaseScrollLimits();
    EXPECT_EQ(camera.LimitLeft, expectedLeft[i]) << i;
    EXPECT_EQ(camera.LimitRight, expectedRight[i]) << i;
  }
}

TEST_F(CameraTest, ShakeGrowsLastsItsFramesAndSettles) {
  StartShake(16);
  // The amplitude rises by 2 a frame to 8 and stays there, with the offsets kept within half of
  // it; one frame past the 16 the shake ends with zero offsets.
  const int amplitudes[] = {2, 4, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  for (int frame = 0; frame < 16; ++frame) {
    UpdateShake();
    ASSERT_TRUE(shake.ShakeActive) << frame;
    EXPECT_EQ(shake.ShakeAmplitude, amplitudes[frame]);
    EXPECT_LE(std::abs(shake.ShakeX), amplitudes[frame] / 2) << frame;
    EXPECT_LE(std::abs(shake.ShakeY), amplitudes[frame] / 2) << frame;
  }
  UpdateShake();
  EXPECT_FALSE(shake.ShakeActive);
  EXPECT_EQ(shake.ShakeX, 0);
  EXPECT_EQ(shake.ShakeY, 0);
  for (int frame = 0; frame < 10; ++frame) UpdateShake();
  EXPECT_EQ(shake.ShakeAmplitude, 0);
}

TEST_F(CameraTest, FullShakeMovesTheViewSeveralPixels) {
  bool reached = false;
  // The offsets are random, so up to 20 full shakes are tried before deciding that 3 pixels is
  // never reached.
  for (int round = 0; round < 20 && !reached; ++round) {
    StartShake(16);
    for (int frame = 0; frame < 16; ++frame) {
      UpdateShake();
      reached |= std::abs(shake.ShakeX) >= 3 || std::abs(shake.ShakeY) >= 3;
    }
  }
  EXPECT_TRUE(reached);
}

TEST_F(CameraTest, VisibilityTests) {
  struct Case {
    const char* what;
    double x, y, margin;
    bool offScreen;
  };
  // With the camera as SetUp leaves it, a margin of 20 keeps x from −20 to 660 and y from −20 to
  // 420 on screen, both ends included.
  const Case cases[] = {
      {"a negative margin never culls", -5000, -5000, -1, false},
      {"inside", 320, 200, 0, false},
      {"exactly 640 plus the margin is on screen", 660, 200, 20, false},
      {"one past it is off", 661, 200, 20, true},
      {"left", -21, 200, 20, true},
      {"above", 320, -21, 20, true},
      {"below", 320, 421, 20, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOffScreen(c.x, c.y, c.margin), c.offScreen) << c.what;
  EXPECT_FALSE(IsBelowOrBeside(320, -500, 0)) << "above the view does not count";
  EXPECT_TRUE(IsBelowOrBeside(320, 500, 0));
  EXPECT_FALSE(IsOffScreenXY(700, 200, 100, 0));
  EXPECT_TRUE(IsOffScreenXY(700, 200, 0, 100));
  EXPECT_FALSE(IsOffScreenXY(700, 200, -1, 0));
}

TEST_F(CameraTest, WrappedScreenCoordinatesComeBackAroundTheMap) {
  // 100 tiles of 32 pixels make a map 3200 wide.
  test::BuildTestMap({std::string(100, '.')});  // 3200 pixels wide
  camera.TileX = -3000;
  // With TileX at −3000, 3100 appears at 100, and 100 appears at 100 − 3000 + 3200 = 300, one map
  // width on.
  EXPECT_EQ(WrappedScreenX(3100, 16), 100);
  EXPECT_EQ(WrappedScreenX(100, 16), 300);   // past the map's end, seen again
  camera.TileX = 0;
  // With TileX at 0, 3150 is shown at 3150 − 3200 = −50, just left of the view.
  EXPECT_EQ(WrappedScreenX(3150, 16), -50);  // the map's end, just left of the view
  EXPECT_FALSE(IsOffScreenWrapped(3150, 10, 60));
  EXPECT_TRUE(IsOutsideMap(3201, 10, 0));
  EXPECT_FALSE(IsOutsideMap(3201, 10, 1));
  EXPECT_FALSE(IsOutsideMap(-5000, 10, -1));
}

}  // namespace
