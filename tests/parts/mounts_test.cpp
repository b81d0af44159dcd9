/*
 * Tests where MountAdjust puts a mounted part, how KeepOnFacingSide mirrors a part's angles onto
 * its owner's facing half, and the frame, blend and sound sequences of two flame effects. Every
 * test starts from MountTest's owner at (100, 100), with body offset -20, head offset -30 and one
 * active list-B part, so expected positions are read against those offsets.
 */
#include <gtest/gtest.h>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_pool.h"
#include "media/sound.h"
#include "parts/jet_flames.h"
#include "parts/mounts.h"
#include "parts/part_pool.h"

namespace {

class MountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = test::FreshOwner(100, 100);
    ASSERT_NE(owner, nullptr);
    owner->BodyOffsetY = -20;
    owner->HeadOffsetY = -30;
    // Attaching leaves a part spawned, so the part is made active here before the tests use it.
    gun = AttachPartB(*owner, 0, 5, 0, 0, 0, nullptr, 0);
    ASSERT_NE(gun, nullptr);
    gun->State = PART_ACTIVE;
  }
  Enemy* owner = nullptr;
  EnemyPart* gun = nullptr;
};

// One MountAdjust call: its inputs, and in dx and dy the expected move away from (100, 100).
struct MountCase {
  const char* name;
  double pull;
  int16_t angle2;  // the body's gait angle
  int16_t facing;
  double recoil;
  double targetAngle;
  bool head;
  double dx, dy;
};

class MountAdjustTest : public MountTest, public ::testing::WithParamInterface<MountCase> {};

// Recoil moves the part against its aim, with 0 aiming right and 256 down: a recoil of 4 aimed at
// 0 gives dx -4, and aimed at 256 gives dy -4 on top of the body's -20.
TEST_P(MountAdjustTest, PlacesThePartWithBobAndRecoil) {
  const MountCase& c = GetParam();
  owner->Angle2 = c.angle2;
  gun->Facing = c.facing;
  gun->Recoil = c.recoil;
  gun->TargetAngle = c.targetAngle;
  gun->X = 100;
  gun->Y = 100;
  MountAdjust(c.pull, *gun, c.head);
  EXPECT_NEAR(gun->X, 100 + c.dx, 1e-6) << c.name;
  EXPECT_NEAR(gun->Y, 100 + c.dy, 1e-6) << c.name;
}

// With a pull of 8, gait angle 0 lifts the part 16, to -36, while gait angle 256 moves it 8
// sideways against the facing: -8 for facing 3, +8 for facing 0.
INSTANTIATE_TEST_SUITE_P(
    Mounts, MountAdjustTest,
    ::testing::Values(MountCase{"at the body centre", 0, 0, 0, 0, 0, false, 0, -20},
                      MountCase{"at the head", 0, 0, 0, 0, 0, true, 0, -30},
                      MountCase{"recoil against an aim to the right", 0, 0, 0, 4, 0, false, -4, -20},
                      MountCase{"recoil against an aim downward", 0, 0, 0, 4, 256, false, 0, -24},
                      MountCase{"bob at the top of the gait", 8, 0, 3, 0, 0, false, 0, -36},
                      MountCase{"bob swung back, facing right", 8, 256, 3, 0, 0, false, -8, -20},
                      MountCase{"bob swung back, facing left", 8, 256, 0, 0, 0, false, 8, -20}));

struct FacingCase {
  int16_t ownerFacing;
  double angle, expected;
};

class KeepOnFacingSideTest : public MountTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(KeepOnFacingSideTest, MirrorsAnglesFromTheOtherHalf) {
  const FacingCase& c = GetParam();
  owner->Facing4 = c.ownerFacing;
  gun->Angle = gun->TargetAngle = c.angle;
  KeepOnFacingSide(*gun);
  EXPECT_EQ(gun->Angle, c.expected);
  EXPECT_EQ(gun->TargetAngle, c.expected);
}

// Facings 3 and 2 keep the right half and 0 the left; an angle from the other half becomes 512
// minus it, or 1536 minus it past 768, so 300 turns into 212 and 900 into 636, while 256 and 768
// stay put.
INSTANTIATE_TEST_SUITE_P(Facings, KeepOnFacingSideTest,
                         ::testing::Values(FacingCase{3, 300, 212}, FacingCase{3, 100, 100}, FacingCase{3, 256, 256},
                                           FacingCase{2, 600, 936}, FacingCase{0, 100, 412},
                                           FacingCase{0, 900, 636}, FacingCase{0, 768, 768},
                                           FacingCase{1, 500, 500}));

// Frame enters as the flame's size and ends up in ScalePercent. While climbing, the frames run 0
// to 3 and then loop 2, 3; with VelY at 0 they run on to 4 and 5 and then read -1.
TEST_F(MountTest, TheBodyJetBurnsWhileClimbingAndDiesOut) {
  gun->Frame = 80;  // its size
  gun->State = PART_SPAWNED;
  owner->Airborne = 1;
  owner->VelY = -2;
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    BodyJetFlame(*gun);
    frames.push_back(gun->Frame);
  }
  owner->VelY = 0;
  for (int i = 0; i < 4; ++i) {
    BodyJetFlame(*gun);
    frames.push_back(gun->Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 3, 4, 5, -1, -1}));
  EXPECT_EQ(gun->ScalePercent, 80);
  EXPECT_EQ(gun->BlendMode, 1);
  EXPECT_EQ(gun->Y, 100 - 20) << "at the body centre";
}

// The first frame requests sound 49 and starts BlendAlpha at 32. Once knock-back ends, a frame
// requests 51 and takes 16 off the alpha, and the next frame does not request 51 again.
TEST_F(MountTest, TheDashBoosterFadesAndRoarsOnItsStage) {
  game.Stage = 11;
  gun->State = PART_SPAWNED;
  gun->Frame = 100;
  owner->KnockedBack = 1;
  // The stage's own sounds, loaded and audible.
  settings.seVolume = 100;
  // Handle 1 marks the three sounds as loaded; the saved handles are put back at the end for later
  // tests.
  const int savedHandles[3] = {seHandles[49], seHandles[50], seHandles[51]};
  seHandles[49] = seHandles[50] = seHandles[51] = 1;
  ClearSoundRequests();
  DashBoosterFlame(*gun);
  EXPECT_TRUE(soundState.seRequested[49]) << "the ignition";
  EXPECT_EQ(gun->BlendAlpha, 32);
  EXPECT_EQ(gun->Y, 100) << "at the owner's own level";
  for (int i = 0; i < 10; ++i) DashBoosterFlame(*gun);
  EXPECT_EQ(gun->BlendAlpha, 255);
  owner->KnockedBack = 0;
  ClearSoundRequests();
  DashBoosterFlame(*gun);
  EXPECT_TRUE(soundState.seRequested[51]) << "the cut-off";
  EXPECT_EQ(gun->BlendAlpha, 255 - 16);
  ClearSoundRequests();
  DashBoosterFlame(*gun);
  EXPECT_FALSE(soundState.seRequested[51]) << "once";
  for (int i = 0; i < 3; ++i) seHandles[49 + i] = savedHandles[i];
}

}  // namespace
