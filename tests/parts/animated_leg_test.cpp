#include <gtest/gtest.h>

#include "enemy/enemy_fixture.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

class AnimatedLegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = test::FreshOwner(400, 300);
    ASSERT_NE(owner, nullptr);
    nearFoot = AttachPartB(*owner, 0, 0, 0, 8, 768, nullptr, 0);
    farFoot = AttachPartA(*owner, 0, 0, 0, 8, 256, nullptr, 0);
    ASSERT_TRUE(nearFoot && farFoot);
    for (EnemyPart* foot : {nearFoot, farFoot}) {
      foot->State = PART_ACTIVE;
      foot->Phase = int16_t(foot->Angle);
    }
  }
  Enemy* owner = nullptr;
  EnemyPart* nearFoot = nullptr;
  EnemyPart* farFoot = nullptr;
};

// Standing still, the picture comes from the phase: the leg under the body at the quarter
// steps, forward or back in between, mirrored with the body's facing.
TEST_F(AnimatedLegTest, ThePhasePicksTheWalkingPicture) {
  struct Case {
    int phase, facing, frame;
  };
  const Case cases[] = {{256, 0, 6}, {768, 3, 6}, {500, 0, 5}, {500, 3, 7}, {900, 0, 7}, {900, 3, 5}, {100, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    owner->Facing4 = int16_t(c.facing);
    nearFoot->Phase = int16_t(c.phase);
    nearFoot->Frame = 0;
    AnimatedLeg(*nearFoot, 5, 8, 1);
    EXPECT_EQ(nearFoot->Frame, c.frame);
    EXPECT_EQ(nearFoot->Phase, c.phase) << "a still owner does not advance the gait";
  }
}

TEST_F(AnimatedLegTest, TakeOffTucksTheLegsAndALandingSquatsAndStaggers) {
  owner->Airborne = 1;
  owner->WasAirborne = 0;
  owner->VelY = -4;
  AnimatedLeg(*nearFoot, 5, 8, 1);
  AnimatedLeg(*farFoot, 5, 8, 1);
  EXPECT_EQ(nearFoot->Phase, 768);
  EXPECT_EQ(farFoot->Phase, 256);
  owner->WasAirborne = 1;
  owner->VelY = 3;  // falling: the legs stretch for the landing
  for (int i = 0; i < 24; ++i) {
    AnimatedLeg(*nearFoot, 5, 8, 1);
    nearFoot->FrameCounter++;
  }
  EXPECT_EQ(nearFoot->Frame, 4);

  owner->Airborne = 0;
  AnimatedLeg(*nearFoot, 5, 8, 1);
  AnimatedLeg(*farFoot, 5, 8, 1);
  EXPECT_EQ(owner->StaggerTimer, 20);
  EXPECT_EQ(nearFoot->Phase, 0);
  EXPECT_EQ(farFoot->Phase, 512);
  EXPECT_GE(nearFoot->Frame, 9) << "the squat pictures first";
}

// A walking owner's foot circles with the gait and rises in its stepping half, up to three
// times the lift, and comes down in the other half.
TEST_F(AnimatedLegTest, AStepLiftsTheFootAndTheNextHalfSetsItDown) {
  int highest = 0;
  bool cameDown = false;
  for (int frame = 0; frame < 120; ++frame) {
    owner->PrevX = owner->X;
    owner->X += 2;
    owner->VelX = 2;
    AnimatedLeg(*nearFoot, 5, 8, 1);
    highest = std::max<int>(highest, nearFoot->Lift);
    if (highest == 3 && nearFoot->Lift == 0) cameDown = true;
    nearFoot->FrameCounter++;
  }
  EXPECT_EQ(highest, 3);
  EXPECT_TRUE(cameDown);
}

}  // namespace
