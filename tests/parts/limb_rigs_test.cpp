#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/angles.h"
#include "base/gait.h"
#include "base/game_state.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_pool.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

struct GaitCase {
  int stride;
  int16_t phase;
  double speed;
  int16_t expected;
};

class AdvanceGaitTest : public ::testing::TestWithParam<GaitCase> {};

TEST_P(AdvanceGaitTest, StepsThePhaseWithTheSpeed) {
  const GaitCase& c = GetParam();
  EXPECT_EQ(AdvanceGait(c.stride, c.phase, c.speed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Gaits, AdvanceGaitTest,
    ::testing::Values(
        // The mech's stride: 20/9 taken in whole numbers, as the mech has always walked.
        GaitCase{MECH_STRIDE, 0, 1.5, 10}, GaitCase{MECH_STRIDE, 0, -1.5, 1014},
        GaitCase{MECH_STRIDE, 1020, 1.5, 6},  // wraps round the circle
        GaitCase{MECH_STRIDE, 300, 0, 300},   // standing still keeps the feet where they are
        GaitCase{4, 0, 3, 46},                // a short stride cycles faster
        GaitCase{30, 0, 3, 1},                // a stride past 20 creeps one unit a frame
        // Strides of 0 or less walk like stride 1 instead of dividing by zero.
        GaitCase{0, 0, 1.5, 91}, GaitCase{-5, 0, 1.5, 91}));

TEST(GaitSwingTest, ATriangleWaveBetweenTheTwoAngles) {
  const int phases[] = {0, 256, 512, 768};
  const double expected[] = {200, 250, 300, 250};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GaitSwing(200, 300, phases[i]), expected[i]) << "phase " << phases[i];
  EXPECT_EQ(GaitSwing(448, 320, 100), 448 + std::trunc(-128.0 / 512 * 100)) << "truncated toward zero";
}

// An enemy standing on open ground with a pair of legs: hips, knees and feet.
class TwoLegRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = test::FreshOwner(100, 100);
    ASSERT_NE(owner, nullptr);
    hip = AttachPartB(*owner, 0, 24, 0, 0, 0, nullptr, LEG_HIP_NEAR);
    knee = AttachPartB(*owner, 1, 24, 40, 0, 0, hip, LEG_KNEE_NEAR);
    foot = AttachPartB(*owner, 2, 24, 40, 0, 0, knee, LEG_FOOT_NEAR);
    ASSERT_TRUE(hip && knee && foot);
    for (EnemyPart* p : {hip, knee, foot}) p->State = PART_ACTIVE;
    // The footfall and knee sounds, loaded and audible, so their requests can be heard.
    settings.seVolume = 100;
    for (int id = FIRST_LEG_SOUND; id <= LAST_LEG_SOUND; ++id) {
      savedHandles[id - FIRST_LEG_SOUND] = seHandles[id];
      seHandles[id] = 1;
    }
  }
  void TearDown() override {
    for (int id = FIRST_LEG_SOUND; id <= LAST_LEG_SOUND; ++id) seHandles[id] = savedHandles[id - FIRST_LEG_SOUND];
  }
  static constexpr int FIRST_LEG_SOUND = 37, LAST_LEG_SOUND = 42;
  int savedHandles[LAST_LEG_SOUND - FIRST_LEG_SOUND + 1] = {};

  void ClearFrame() {
    ClearSoundRequests();
    ResetShake();
  }

  Enemy* owner = nullptr;
  EnemyPart* hip = nullptr;
  EnemyPart* knee = nullptr;
  EnemyPart* foot = nullptr;
};

struct FootfallCase {
  int16_t stepShake;
  int sound;  // -1: silent
};

class TwoLegFootfallTest : public TwoLegRigTest, public ::testing::WithParamInterface<FootfallCase> {};

TEST_P(TwoLegFootfallTest, OneFootfallPerStep) {
  const FootfallCase& c = GetParam();
  TwoLegSetup setup;
  setup.swingFrom = 448;
  setup.swingTo = 320;
  setup.kneeBend = 64;
  setup.stepShake = c.stepShake;
  owner->VelX = 1.5;  // 10 phase units a frame: about 103 frames a step
  int footfalls = 0, shakes = 0, bent = 0;
  for (int frame = 0; frame < 310; ++frame) {
    ClearFrame();
    TwoLegRig(*hip, setup);
    TwoLegRig(*knee, setup);
    for (EnemyPart* p : {hip, knee}) p->FrameCounter++;
    bent = std::max(bent, int(knee->WorkInt[LEG_BEND]));
    if (soundState.seRequested[FOOTFALL_SOUND_QUIET] || soundState.seRequested[FOOTFALL_SOUND_SHAKING]) {
      ++footfalls;
      EXPECT_TRUE(soundState.seRequested[c.sound]) << "frame " << frame;
    }
    if (shake.ShakeActive) {
      ++shakes;
      EXPECT_EQ(shake.ShakeDuration, c.stepShake);
    }
  }
  EXPECT_EQ(bent, 64) << "the knee bends all the way while the foot is lifted";
  const int expected = c.sound < 0 ? 0 : 3;
  EXPECT_EQ(footfalls, expected);
  EXPECT_EQ(shakes, expected);
}

INSTANTIATE_TEST_SUITE_P(StepShakes, TwoLegFootfallTest,
                         ::testing::Values(FootfallCase{16, FOOTFALL_SOUND_SHAKING},
                                           FootfallCase{0, FOOTFALL_SOUND_QUIET},
                                           FootfallCase{-1, -1}));  // top bit: a silent walker

TEST_F(TwoLegRigTest, KneesBendOnlyWhileTheOwnerWalks) {
  TwoLegSetup setup;
  setup.kneeBend = 64;
  hip->Phase = 200;  // inside the near knee's lifting window
  owner->VelX = 0;
  for (int frame = 0; frame < 5; ++frame) {
    TwoLegRig(*hip, setup);
    TwoLegRig(*knee, setup);
  }
  EXPECT_EQ(knee->WorkInt[LEG_BEND], 0);
  EXPECT_EQ(knee->Phase, 200);
  setup.upsideDown = true;
  owner->VelX = 0.1;
  TwoLegRig(*hip, setup);
  TwoLegRig(*knee, setup);
  EXPECT_EQ(knee->WorkInt[LEG_BEND], -KNEE_GROW) << "legs hung from a ceiling bend the other way";
}

TEST_F(TwoLegRigTest, LandingStaggersTheOwnerAndTheAirPoseFollowsTheClimb) {
  TwoLegSetup setup;
  owner->Airborne = 1;
  owner->VelY = -2;
  hip->Angle = 384;
  TwoLegRig(*hip, setup);
  EXPECT_EQ(hip->Phase, 768) << "the near leg takes the air phase on take-off";
  EXPECT_EQ(hip->Angle, 384) << "rising: the near hip already holds its pose";
  owner->WasAirborne = 1;
  owner->VelY = 2;
  TwoLegRig(*hip, setup);
  EXPECT_NEAR(hip->Angle, 396.8, 1e-9) << "falling: it turns toward 448 by 12.8";
  owner->Airborne = 0;
  TwoLegRig(*hip, setup);
  EXPECT_EQ(owner->StaggerTimer, LANDING_STAGGER);
}

// The toe probes the ground; a step of ground within the limit moves the whole leg.
struct PlacementCase {
  const char* name;
  double footY;      // the ground is at 192
  double limit;      // 0: the foot's own reach (16)
  int32_t kneeBend;  // the knee's bend at the time
  int footDy, kneeDy, hipDy;
};

class FootPlacementTest : public TwoLegRigTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(FootPlacementTest, SpreadsTheCorrectionOverTheLeg) {
  const PlacementCase& c = GetParam();
  test::BuildTestMap({
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "##########",
      "##########",
  });
  TwoLegSetup setup;
  setup.footBase = 0;  // the foot points straight ahead: its toe is level with it
  setup.reach = c.limit;
  knee->Y = 150;
  knee->WorkInt[LEG_BEND] = c.kneeBend;
  foot->X = 100;
  foot->Y = c.footY;
  foot->WorkReal[LEG_REACH] = 16;
  TwoLegRig(*foot, setup);  // on its first frame it stays where it was put
  EXPECT_EQ(foot->HitYOffset, c.footDy) << c.name;
  EXPECT_EQ(knee->HitYOffset, c.kneeDy) << c.name;
  EXPECT_EQ(hip->HitYOffset, c.hipDy) << c.name;
  EXPECT_EQ(owner->LedgeProbe, 16) << "never shorter than 16";
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FootPlacementTest,
    ::testing::Values(PlacementCase{"ground 10 above, limit 11", 202, 11, 0, -10, -6, -3},
                      PlacementCase{"ground 10 above, limit 10", 202, 10, 0, 0, 0, 0},
                      PlacementCase{"ground 10 above, the foot's own reach", 202, 0, 0, -10, -6, -3},
                      PlacementCase{"a bent knee still lifts the foot", 202, 11, 32, -10, -6, -3},
                      PlacementCase{"ground 9 below, knee straight", 183, 11, 0, 9, 6, 3},
                      PlacementCase{"ground 9 below, knee bent: the foot stays lifted", 183, 11, 32, 0, 0, 0}));

TEST_F(TwoLegRigTest, APartWhoseOwnerIsGoneStandsStill) {
  TwoLegSetup setup;
  owner->VelX = 3;
  owner->Serial += 1;  // its slot now holds another spawn
  hip->Angle = 123;
  TwoLegRig(*hip, setup);
  EXPECT_EQ(hip->Phase, 0);
  EXPECT_EQ(hip->Angle, 123);
}

// The arm swings from 0 toward 100; with an interval of 0 (taken as 1) it speeds up every frame.
TEST(SwingToAngleTest, TurnsSlowlyThenFaster) {
  BuildAngleTables();
  EnemyPart arm;
  arm.X = 50;
  arm.Y = 60;
  std::vector<double> angles;
  for (int frame = 0; frame <= 8; ++frame) {
    arm.FrameCounter = frame;
    SwingToAngle(arm, 10, 0, 100, false);
    if (frame >= 2) angles.push_back(arm.Angle);
  }
  EXPECT_EQ(angles, (std::vector<double>{0, 1, 2, 3, 4, 6, 9}));
  EXPECT_NEAR(arm.X, 50 - 10 * (CosA(9) - 1), 1e-9);
  EXPECT_NEAR(arm.Y, 60 + 10 * SinA(9), 1e-9);
}

TEST(SwingToAngleTest, KeepsOneUnitEveryFourFramesWhileItHasNotSpedUp) {
  BuildAngleTables();
  EnemyPart arm;
  arm.Angle = 1000;
  for (int frame = 0; frame <= 13; ++frame) {
    arm.FrameCounter = frame;
    SwingToAngle(arm, 10, 1000, 990, false);
  }
  EXPECT_EQ(arm.Angle, 997) << "turns at frames 4, 8 and 12, the short way round";
}

}  // namespace
