/*
 * Tests the limb rigs that animate an enemy's legs as chains of hip, knee and foot parts: the
 * three-segment leg, the simple leg and the two climber rigs. Each test attaches legs to a fresh
 * owner over a tile map built from strings, sets the owner's speed, and calls the rig once per
 * segment per frame, hip first, so each segment works from what its parent wrote that frame. Step
 * sounds get live handles and full volume so footfalls can be counted from sound requests and
 * screen shake; TearDown restores the handles and the stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "base/gait.h"
#include "base/settings.h"
#include "core/camera.h"
#include "core/test_map.h"
#include "enemy/enemy_fixture.h"
#include "enemy/enemy_sounds.h"
#include "media/sound.h"
#include "parts/limb_rigs.h"
#include "parts/part_pool.h"

namespace {

// Open ground: a floor whose top is at y = 192, with a 45-degree slope rising right standing
// on it in the fourth column (x 96..128).
const std::vector<std::string> SLOPED_GROUND = {
    "..........", "..........", "..........", "..........", "..........",
    ".../......", "##########", "##########",
};
// Eight rows of air: nothing is under the legs, so no foot finds ground.
const std::vector<std::string> NO_GROUND(8, "..........");

// A readable test name from a case's description: letters and digits, the rest as '_'.
std::string CaseName(const std::string& text) {
  std::string name;
  // The cast keeps isalnum defined for chars with the high bit set. A name such as "three-segment
  // shake 16" becomes three_segment_shake_16.
  for (char ch : text) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// One enemy with legs, its step sounds loaded and audible so that their requests can be heard.
class SegmentLegTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = test::FreshOwner(100, 100);
    ASSERT_NE(owner, nullptr);
    test::BuildTestMap(NO_GROUND);
    settings.seVolume = 100;
    // Every id from SE_ENEMY_STEP_LIGHT to SE_QUAKE_LONG gets handle 1. The loop and the size of
    // savedHandles rely on those ids running in one block.
    for (int id = SE_ENEMY_STEP_LIGHT; id <= SE_QUAKE_LONG; ++id) {
      savedHandles[id - SE_ENEMY_STEP_LIGHT] = seHandles[id];
      seHandles[id] = 1;
    }
  }
  void TearDown() override {
    for (int id = SE_ENEMY_STEP_LIGHT; id <= SE_QUAKE_LONG; ++id) {
      seHandles[id] = savedHandles[id - SE_ENEMY_STEP_LIGHT];
    }
    // Some tests set stage 42, which changes how a destroyed knee behaves.
    game.Stage = 0;
  }

  // A hip, its knee and its foot with the given roles, 40 pixels apart.
  struct Leg {
    EnemyPart* hip;
    EnemyPart* knee;
    EnemyPart* foot;
  };
  // Legs take consecutive list-B indices from nextIndex, so a second leg uses the next three. The
  // knee is parented to the hip and the foot to the knee. Attaching leaves parts spawned, so they
  // are made active.
  Leg AttachLeg(int hipRole, int kneeRole, int footRole) {
    const int first = nextIndex;
    nextIndex += 3;
    Leg leg;
    leg.hip = AttachPartB(*owner, first, 24, 0, 0, 0, nullptr, hipRole);
    leg.knee = AttachPartB(*owner, first + 1, 24, 40, 0, 0, leg.hip, kneeRole);
    leg.foot = AttachPartB(*owner, first + 2, 24, 40, 0, 0, leg.knee, footRole);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(leg.hip && leg.knee && leg.foot);
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) {
      if (p != nullptr) p->State = PART_ACTIVE;
    }
    return leg;
  }

  // Clears the last frame's sound requests and shake so that each frame is judged on its own.
  static void ClearFrame() {
    ClearSoundRequests();
    ResetShake();
  }

  Enemy* owner = nullptr;
  int nextIndex = 0;
  int savedHandles[SE_QUAKE_LONG - SE_ENEMY_STEP_LIGHT + 1] = {};
};

// ---- Every rig: footfalls -------------------------------------------------------------------

// How one rig is stepped in a test: its leg's roles, which speed drives its gait, which
// segment carries the bend and how far, and one frame of one segment.
struct RigRun {
  const char* name;
  int hip, knee, foot;
  bool vertical;
  // The simple rigs keep the bend on the foot, so the foot must be stepped as well.
  bool bendsFoot;
  // The bend argument each step lambda passes; the deepest bend seen must reach it.
  int bendGoal;
  std::function<void(EnemyPart&, int16_t)> step;
};

const RigRun THREE_SEGMENT = {"three-segment", 0, 1, 2, false, false, 64, [](EnemyPart& p, int16_t shake) {
                                ThreeSegmentLeg(p, 9, 448, 320, 32, 64, shake, 10, 0);
                              }};
const RigRun SIMPLE = {"simple", 0, 1, 2, false, true, 20,
                       [](EnemyPart& p, int16_t shake) { SimpleLeg(p, 9, 448, 320, 20, shake, 0, 0); }};
const RigRun CLIMBER = {"climber", 0, 2, 4, true, false, 32, [](EnemyPart& p, int16_t shake) {
                          ClimberLegs(p, 9, 448, 576, 32, 24, 100, shake);
                        }};
const RigRun CLIMBER_SIMPLE = {"light climber", 0, 2, 4, true, true, 20,
                               [](EnemyPart& p, int16_t shake) { ClimberLegsSimple(p, 9, 448, 576, 20, shake, 1); }};

struct FootfallCase {
  const RigRun* rig;
  int16_t stepShake;
  int sound;  // -1: silent
  bool shakes;
  int frames;  // at 10 phase units a frame, the whole steps that land within it
  int footfalls;
};

class RigFootfallTest : public SegmentLegTest, public ::testing::WithParamInterface<FootfallCase> {};

TEST_P(RigFootfallTest, OneFootfallPerStepWithItsSoundAndShake) {
  const FootfallCase& c = GetParam();
  const RigRun& rig = *c.rig;
  SCOPED_TRACE(rig.name);
  Leg leg = AttachLeg(rig.hip, rig.knee, rig.foot);
  EnemyPart& bent = rig.bendsFoot ? *leg.foot : *leg.knee;
  (rig.vertical ? owner->VelY : owner->VelX) = 1.5;  // 10 phase units a frame
  int footfalls = 0, shakes = 0, deepest = 0;
  for (int frame = 0; frame < c.frames; ++frame) {
    ClearFrame();
    rig.step(*leg.hip, c.stepShake);
    rig.step(*leg.knee, c.stepShake);
    if (rig.bendsFoot) rig.step(*leg.foot, c.stepShake);
    deepest = std::max(deepest, int(bent.WorkInt[LEG_BEND]));
    int heard = 0;
    // The range starts at SE_ENEMY_STEP_HEAVY, so the knee's light creak is not counted as a
    // footfall. Exactly one of the heavier sounds must come with each footfall.
    for (int id = SE_ENEMY_STEP_HEAVY; id <= SE_QUAKE_LONG; ++id) heard += soundState.seRequested[id] ? 1 : 0;
    if (heard > 0) {
      ++footfalls;
      EXPECT_EQ(heard, 1) << "frame " << frame;
      EXPECT_TRUE(c.sound >= 0 && soundState.seRequested[c.sound]) << "frame " << frame;
    }
    // A footfall's shake carries stepShake as its duration.
    if (shake.ShakeActive) {
      ++shakes;
      EXPECT_EQ(shake.ShakeDuration, c.stepShake) << "frame " << frame;
    }
  }
  EXPECT_EQ(deepest, rig.bendGoal) << "the bend reaches its goal while the foot is lifted";
  EXPECT_EQ(footfalls, c.footfalls);
  EXPECT_EQ(shakes, c.shakes ? c.footfalls : 0);
}

// With stepShake 16 the three-segment leg requests SE_QUAKE_SHORT and the others SE_QUAKE_LONG.
// With 0 it requests SE_ENEMY_STEP_HEAVY and the others SE_ENEMY_STEP_HUGE, both with shake. With
// a negative stepShake the three-segment leg still requests SE_ENEMY_STEP_HUGE without shaking,
// while the other rigs make no footfall at all.
INSTANTIATE_TEST_SUITE_P(
    Rigs, RigFootfallTest,
    ::testing::Values(
        // A long leg thuds quietly for a negative stepShake; it never steps silently.
        FootfallCase{&THREE_SEGMENT, 16, SE_QUAKE_SHORT, true, 350, 3},
        FootfallCase{&THREE_SEGMENT, 0, SE_ENEMY_STEP_HEAVY, true, 350, 3},
        FootfallCase{&THREE_SEGMENT, -1, SE_ENEMY_STEP_HUGE, false, 350, 3},
        FootfallCase{&SIMPLE, 16, SE_QUAKE_LONG, true, 300, 3},
        FootfallCase{&SIMPLE, 0, SE_ENEMY_STEP_HUGE, true, 300, 3}, FootfallCase{&SIMPLE, -1, -1, false, 300, 0},
        FootfallCase{&CLIMBER, 16, SE_QUAKE_LONG, true, 300, 3},
        FootfallCase{&CLIMBER, 0, SE_ENEMY_STEP_HUGE, true, 300, 3}, FootfallCase{&CLIMBER, -1, -1, false, 300, 0},
        FootfallCase{&CLIMBER_SIMPLE, 16, SE_QUAKE_LONG, true, 300, 3},
        FootfallCase{&CLIMBER_SIMPLE, 0, SE_ENEMY_STEP_HUGE, true, 300, 3},
        FootfallCase{&CLIMBER_SIMPLE, -1, -1, false, 300, 0}),
    [](const ::testing::TestParamInfo<FootfallCase>& info) {
      const int16_t shake = info.param.stepShake;
      const std::string kind = shake < 0 ? " negative" : " shake " + std::to_string(shake);
      return CaseName(info.param.rig->name + kind);
    });

// ---- Every rig: a segment whose owner or parent is gone stops -------------------------------

TEST_F(SegmentLegTest, ASegmentWhoseOwnerOrParentIsGoneStandsStill) {
  for (const RigRun* rig : {&THREE_SEGMENT, &SIMPLE, &CLIMBER, &CLIMBER_SIMPLE}) {
    SCOPED_TRACE(rig->name);
    Leg leg = AttachLeg(rig->hip, rig->knee, rig->foot);
    // Both speeds are set, so any rig would walk if the orphan check let it.
    owner->VelX = owner->VelY = 3;
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) {
      p->Phase = 200;
      p->Angle = 123;
      p->WorkInt[LEG_BEND] = 16;
    }
    leg.hip->Serial += 1;  // the knee's hip is another spawn now
    rig->step(*leg.knee, 5);
    EXPECT_EQ(leg.knee->Phase, 200) << "an orphaned knee does not walk as a hip";
    EXPECT_EQ(leg.knee->Angle, 123);
    EXPECT_EQ(leg.knee->WorkInt[LEG_BEND], 16);

    // A changed owner serial orphans the foot from its owner. The serial is put back so that the
    // next rig's leg belongs to the owner.
    owner->Serial += 1;
    rig->step(*leg.foot, 5);
    EXPECT_EQ(leg.foot->Angle, 123);
    EXPECT_EQ(leg.foot->WorkInt[LEG_BEND], 16);
    owner->Serial -= 1;
  }
}

// ---- Three-segment legs ---------------------------------------------------------------------

TEST_F(SegmentLegTest, ThreeSegmentKneeBendsOnlyInItsWindowAndCreaksOncePerStep) {
  Leg leg = AttachLeg(0, 1, 2);
  owner->VelX = 1.5;
  int creaks = 0;
  for (int frame = 0; frame < 350; ++frame) {
    ClearFrame();
    const int before = leg.knee->WorkInt[LEG_BEND];
    ThreeSegmentLeg(*leg.hip, 9, 448, 320, 32, 64, 16, 10, 0);
    ThreeSegmentLeg(*leg.knee, 9, 448, 320, 32, 64, 16, 10, 0);
    const int bend = leg.knee->WorkInt[LEG_BEND];
    // The bend grows only while the knee's phase lies strictly between 576 and 960. When it
    // shrinks, a walking knee loses 6 a frame and stops at 0.
    if (bend > before) {
      EXPECT_TRUE(leg.knee->Phase > 576 && leg.knee->Phase < 960) << "phase " << leg.knee->Phase;
    } else if (bend < before) {
      EXPECT_EQ(before - bend, std::min(before, 6)) << "a walking knee straightens by 6";
    }
    if (soundState.seRequested[SE_ENEMY_STEP_LIGHT]) {
      ++creaks;
      // The creak comes on the first frame of bending, when the bend has grown once, to KNEE_GROW.
      EXPECT_EQ(bend, KNEE_GROW) << "the knee creaks as it starts to bend";
    }
    // The knee's angle is the hip's angle plus the hip-side offset of 32 plus its bend,
    // normalised.
    EXPECT_EQ(leg.knee->Angle, NormalizeAngleReal(leg.hip->Angle + 32 + bend));
  }
  EXPECT_EQ(creaks, 3);
}

// The first leg lifts in the second half of the step, the other in the first; a standing
// knee straightens more slowly; a knee set out backward bends backward.
TEST_F(SegmentLegTest, ThreeSegmentKneeWindowsAndBendDirection) {
  struct Case {
    const char* name;
    int legIndex;
    int16_t phase;
    double velX;
    int16_t hipSide;
    int32_t bendBefore, bendAfter;
    double angleFromHip;
  };
  // A VelX of 0.01 moves the phase one unit, keeping it in its half. The first leg bends at 700
  // and the other leg at 200. Growth takes 8 to 12; a walking knee straightens it to 2, a standing
  // one only to 4. The angle from the hip is 32 plus the bend, and with a hip side of -32 it is
  // negated: -44.
  const Case cases[] = {
      {"first leg, second half", 0, 700, 0.01, 32, 8, 12, 44},
      {"first leg, first half", 0, 200, 0.01, 32, 8, 2, 34},
      {"other leg, first half", 1, 200, 0.01, 32, 8, 12, 44},
      {"other leg, second half", 1, 700, 0.01, 32, 8, 2, 34},
      {"standing, outside the window", 0, 200, 0, 32, 8, 4, 36},
      {"set out backward", 0, 700, 0.01, -32, 8, 12, -44},
  };
  Leg first = AttachLeg(0, 1, 2);
  Leg other = AttachLeg(3, 4, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Leg& leg = c.legIndex == 0 ? first : other;
    owner->VelX = c.velX;
    leg.hip->Phase = c.phase;
    leg.knee->WorkInt[LEG_BEND] = c.bendBefore;
    ThreeSegmentLeg(*leg.hip, 9, 448, 320, c.hipSide, 64, 0, 10, 0);
    ThreeSegmentLeg(*leg.knee, 9, 448, 320, c.hipSide, 64, 0, 10, 0);
    EXPECT_EQ(leg.knee->WorkInt[LEG_BEND], c.bendAfter);
    EXPECT_EQ(leg.knee->Angle, NormalizeAngleReal(leg.hip->Angle + c.angleFromHip));
  }
}

TEST(HalfStepSnapTest, SnapsTheGaitThatCrossedAHalfStep) {
  struct Case {
    int before, after, snapped;
  };
  // HalfStepSnap gives 512 for the half step, 0 for the full step, else -1. Forward, 505 to 767
  // snaps but 505 to 768 does not, and across the wrap 900 to 0 snaps but 896 to 6 does not.
  // Backward, 520 to 257 snaps but 520 to 256 does not, and across the wrap 127 to 769 snaps but 6
  // to 768 and 128 to 1020 do not.
  const Case cases[] = {
      {505, 515, 512}, {500, 512, 512}, {505, 767, 512}, {505, 768, -1},  // forward through the half step
      {520, 510, 512}, {520, 512, 512}, {520, 257, 512}, {520, 256, -1},  // back through it
      {1020, 6, 0},    {900, 0, 0},     {1020, 255, 0},  {896, 6, -1},    // forward through the full step
      {6, 1020, 0},    {1, 0, 0},       {127, 769, 0},   {6, 768, -1},    // back through it
      {128, 1020, -1}, {0, 1014, -1},   {512, 512, -1},  {300, 310, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalfStepSnap(c.before, c.after), c.snapped) << c.before << " -> " << c.after;
  }
}

// Phase 505 plus 10 crosses 512, so the hip snaps to 512, sets Busy to the 7 passed as the eighth
// argument and stands at its far angle of 320. On the next frame the phase moves on to 522 and
// Busy counts down to 6.
TEST_F(SegmentLegTest, ThreeSegmentHipHoldsAtTheHalfStepAndCountsDown) {
  Leg leg = AttachLeg(0, 1, 2);
  owner->VelX = 1.5;  // 10 units a frame
  leg.hip->Phase = 505;
  ThreeSegmentLeg(*leg.hip, 9, 448, 320, 32, 64, 0, 7, 0);
  EXPECT_EQ(leg.hip->Phase, 512);
  EXPECT_EQ(leg.hip->Busy, 7);
  EXPECT_EQ(leg.hip->Angle, 320) << "the swing stands at its far angle";
  ThreeSegmentLeg(*leg.hip, 9, 448, 320, 32, 64, 0, 7, 0);
  EXPECT_EQ(leg.hip->Phase, 522);
  EXPECT_EQ(leg.hip->Busy, 6);
}

// Facing 3 mirrors about 512: the hip's 448 becomes 64, and the knee's 448 + 32 becomes 32.
// Facings 1 and 2 count as turning: even at VelX 3 the phase stays 0 and Busy stays 3.
TEST_F(SegmentLegTest, ThreeSegmentLegMirrorsWithTheFacingAndRestsWhileTurning) {
  Leg leg = AttachLeg(0, 1, 2);
  owner->VelX = 0;
  owner->Facing4 = 3;
  ThreeSegmentLeg(*leg.hip, 9, 448, 320, 32, 64, 0, 7, 0);
  EXPECT_EQ(leg.hip->Angle, 512 - 448);
  ThreeSegmentLeg(*leg.knee, 9, 448, 320, 32, 64, 0, 7, 0);
  EXPECT_EQ(leg.knee->Angle, 512 - (448 + 32)) << "the knee is the mirror image too";
  for (int16_t turning : {1, 2}) {
    owner->Facing4 = turning;
    owner->VelX = 3;
    leg.hip->Busy = 3;
    ThreeSegmentLeg(*leg.hip, 9, 448, 320, 32, 64, 0, 7, 0);
    EXPECT_EQ(leg.hip->Phase, 0);
    EXPECT_EQ(leg.hip->Busy, 3) << "not even the hold counts down";
  }
}

TEST_F(SegmentLegTest, ThreeSegmentKneeKeepsItsBendWhileTheWalkerDiesOnStage42) {
  struct Case {
    int16_t stage;
    int16_t partState;
    int32_t bendAfter;
  };
  // Only on stage 42 does a destroyed knee keep its bend of 32. An active knee, or a destroyed one
  // on stage 41, straightens by 6 to 26.
  const Case cases[] = {{42, PART_DESTROYED, 32}, {42, PART_ACTIVE, 26}, {41, PART_DESTROYED, 26}};
  Leg leg = AttachLeg(0, 1, 2);
  owner->VelX = 0.01;
  for (const Case& c : cases) {
    game.Stage = c.stage;
    leg.knee->State = c.partState;
    leg.hip->Phase = 200;  // outside the first leg's window
    leg.knee->WorkInt[LEG_BEND] = 32;
    ThreeSegmentLeg(*leg.knee, 9, 448, 320, 32, 64, 0, 7, 0);
    EXPECT_EQ(leg.knee->WorkInt[LEG_BEND], c.bendAfter) << "stage " << c.stage << " state " << c.partState;
  }
}

// The foot's reach is 16 and the floor is at 192, so a foot standing on it has its Y at 176.
struct ThreeSegmentPlacementCase {
  const char* name;
  double footX, footShift, footY;
  int32_t kneeBend;
  int footDy, kneeDy, hipDy;
  double angle;  // after one turn from straight down
};

class ThreeSegmentPlacementTest : public SegmentLegTest,
                                  public ::testing::WithParamInterface<ThreeSegmentPlacementCase> {};

TEST_P(ThreeSegmentPlacementTest, StandsOnTheGroundUnderIt) {
  const ThreeSegmentPlacementCase& c = GetParam();
  test::BuildTestMap(SLOPED_GROUND);
  Leg leg = AttachLeg(0, 1, 2);
  leg.knee->Y = 150;
  leg.knee->WorkInt[LEG_BEND] = c.kneeBend;
  leg.foot->X = c.footX;
  leg.foot->Y = c.footY;
  leg.foot->Angle = 0;  // pointing nowhere near the ground: it starts from straight down
  leg.foot->WorkReal[LEG_REACH] = 16;
  ThreeSegmentLeg(*leg.foot, 9, 448, 320, 32, 64, 0, 7, c.footShift);
  EXPECT_EQ(leg.foot->HitYOffset, c.footDy);
  EXPECT_EQ(leg.knee->HitYOffset, c.kneeDy);
  EXPECT_EQ(leg.hip->HitYOffset, c.hipDy);
  EXPECT_EQ(leg.foot->Angle, c.angle);
}

// The knee takes two thirds and the hip one third of the foot's move, cut toward zero: -10 gives
// -6 and -3, and 20 gives 13 and 6. A foot reaches down at most twice its reach (20 below is
// reached, 40 is not), and a bent knee stops it reaching down but not up. On the slope the foot
// tilts from 256 to 248. footShift moves where the ground is probed, and both probed cases still
// stand the foot on the flat, at 176.
INSTANTIATE_TEST_SUITE_P(
    Placements, ThreeSegmentPlacementTest,
    ::testing::Values(
        ThreeSegmentPlacementCase{"ground 10 above", 80, 0, 186, 0, -10, -6, -3, 256},
        ThreeSegmentPlacementCase{"ground 10 above, knee bent", 80, 0, 186, 32, -10, -6, -3, 256},
        ThreeSegmentPlacementCase{"ground 20 below, within twice the reach", 80, 0, 156, 0, 20, 13, 6, 256},
        ThreeSegmentPlacementCase{"ground 20 below, knee bent: lifted", 80, 0, 156, 32, 0, 0, 0, 256},
        ThreeSegmentPlacementCase{"ground 40 below: out of reach", 80, 0, 136, 0, 0, 0, 0, 256},
        // The slope at x 104 is 8 below its top: the foot stands 168 there, square to it.
        ThreeSegmentPlacementCase{"on the slope", 104, 0, 170, 0, -2, -1, 0, 248},
        ThreeSegmentPlacementCase{"probed ahead onto the slope: stands on the flat under it", 80, 24, 170, 0, 6, 4,
                                  2, 256},
        ThreeSegmentPlacementCase{"on the slope, probed back onto the flat", 112, -32, 170, 0, 6, 4, 2, 256}),
    [](const ::testing::TestParamInfo<ThreeSegmentPlacementCase>& info) { return CaseName(info.param.name); });

TEST_F(SegmentLegTest, ThreeSegmentFootKeepsTheBodyAboveTheLeg) {
  struct Case {
    int16_t ownerState;
    int16_t bodyBefore, stagger, bodyAfter;
  };
  // Hip at 100, foot at 160 with a reach of 16: the leg spans 76, the box reaches 24 down.
  const Case cases[] = {
      {ENEMY_ACTIVE, 0, 0, -52},      {ENEMY_ACTIVE, -60, 0, -60},   {ENEMY_ACTIVE, 0, 5, -47},
      {ENEMY_DESTROYED, 0, 5, -47}, {ENEMY_DYING, 0, 5, 0},
  };
  // The body is pulled up so the box's bottom meets the leg: 76 - 24 gives -52. A body already
  // higher, at -60, is left there. A StaggerTimer of 5 lowers it to -47, even for a destroyed
  // owner, while a dying owner's body is not moved at all.
  Leg leg = AttachLeg(0, 1, 2);
  leg.hip->Y = 100;
  leg.foot->Y = 160;
  leg.foot->WorkReal[LEG_REACH] = 16;
  owner->TerrainDown = 24;
  for (const Case& c : cases) {
    owner->State = c.ownerState;
    owner->BodyOffsetY = c.bodyBefore;
    owner->StaggerTimer = c.stagger;
    ThreeSegmentLeg(*leg.knee, 9, 448, 320, 32, 64, 0, 7, 0);
    ThreeSegmentLeg(*leg.foot, 9, 448, 320, 32, 64, 0, 7, 0);
    EXPECT_EQ(leg.knee->WorkReal[LEG_HIP_Y], 100);
    EXPECT_EQ(owner->BodyOffsetY, c.bodyAfter) << "state " << c.ownerState << ", body " << c.bodyBefore;
    if (c.ownerState != ENEMY_DYING) {
      EXPECT_EQ(leg.foot->WorkReal[LEG_FOOT_SPAN], 76);
    }
  }
}

// ---- Simple legs ----------------------------------------------------------------------------

TEST_F(SegmentLegTest, SimpleFootLiftsWhileSteppingAndPointsDown) {
  Leg leg = AttachLeg(0, 1, 2);
  for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) p->FrameCounter = 1;  // they follow their parents
  owner->VelX = 1.5;
  int highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const int before = leg.foot->WorkInt[LEG_BEND];
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) SimpleLeg(*p, 9, 448, 320, 20, 0, 0, 0);
    const int lift = leg.foot->WorkInt[LEG_BEND];
    const bool lifting = leg.foot->Phase > 64 && leg.foot->Phase < 384;
    // While the foot's phase is strictly between 64 and 384, the lift grows by 2 a frame up to 20;
    // otherwise it drops by 8 a frame down to 0.
    EXPECT_EQ(lift, lifting ? std::min(before + 2, 20) : std::max(before - 8, 0)) << "phase " << leg.foot->Phase;
    highest = std::max(highest, lift);
    // FollowParent on a copy gives the foot's unlifted place without touching the real foot, so
    // the lift shows as the difference in Y.
    EnemyPart unlifted = *leg.foot;
    FollowParent(unlifted);
    EXPECT_EQ(leg.foot->Y, unlifted.Y - lift);
    // A simple foot points straight down, and the knee mirrors the hip's angle about 512.
    EXPECT_EQ(leg.foot->Angle, 256);
    EXPECT_EQ(leg.knee->Angle, NormalizeAngleReal(512 - leg.hip->Angle));
  }
  EXPECT_EQ(highest, 20);
}

TEST_F(SegmentLegTest, SimpleLegsStepInTurn) {
  Leg first = AttachLeg(0, 1, 2);
  Leg other = AttachLeg(3, 4, 5);
  owner->VelX = 0.01;  // one unit a frame
  for (const Leg* leg : {&first, &other}) leg->hip->Phase = 200;
  for (const Leg* leg : {&first, &other}) {
    for (EnemyPart* p : {leg->hip, leg->knee, leg->foot}) SimpleLeg(*p, 9, 448, 320, 20, 0, 0, 0);
  }
  // From phase 200, one unit on, the first leg lifts by 2 while the other stays down and swings
  // its range mirrored about 512.
  EXPECT_EQ(first.foot->WorkInt[LEG_BEND], 2);
  EXPECT_EQ(other.foot->WorkInt[LEG_BEND], 0) << "the other leg lifts in the second half";
  EXPECT_EQ(first.hip->Angle, GaitSwing(448, 320, 201));
  EXPECT_EQ(other.hip->Angle, GaitSwing(512 - 320, 512 - 448, 201)) << "and swings the mirrored range";
}

// In the air the leg is drawn up: all the way while rising, half way while falling, the hip a
// third and the knee two thirds as far as the foot.
TEST_F(SegmentLegTest, SimpleLegDrawsUpInTheAir) {
  struct Case {
    double velY;
    int frames;
    int hipUp, kneeUp, footUp;
  };
  // Rising, the foot draws up 3 on the first frame and stops at its reach of 30; falling, it stops
  // at half, 15. The offsets count from the owner's HeadOffsetY of -5.
  const Case cases[] = {{-2, 1, 1, 2, 3}, {-2, 20, 10, 20, 30}, {3, 20, 5, 10, 15}};
  for (const Case& c : cases) {
    Leg leg = AttachLeg(0, 1, 2);
    leg.foot->WorkReal[LEG_REACH] = 30;
    owner->Airborne = 1;
    owner->VelY = c.velY;
    owner->HeadOffsetY = -5;
    for (int frame = 0; frame < c.frames; ++frame) {
      for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) SimpleLeg(*p, 9, 448, 320, 20, 0, 0, 0);
    }
    SCOPED_TRACE(testing::Message() << "vy " << c.velY << ", " << c.frames << " frames");
    EXPECT_EQ(leg.hip->HitYOffset, -5 - c.hipUp);
    EXPECT_EQ(leg.knee->HitYOffset, -5 - c.kneeUp);
    EXPECT_EQ(leg.foot->HitYOffset, -5 - c.footUp);
  }
}

// The floor is at 192 and the foot's reach 16: standing on it, the foot's Y is 176.
TEST_F(SegmentLegTest, SimpleFootStandsOnTheGroundWithinItsLimit) {
  struct Case {
    const char* name;
    double footY, reach;
    double velX;  // with the phase in the lifting half, a walking foot lifts by 2
    int footDy, kneeDy, hipDy;
  };
  // A limit of 0 lets the foot reach down twice its reach; a limit of 12 stops the 20-below case
  // but not the 10-above one. A lifted foot only moves up: at 190 the ground is 14 above, and the
  // lift of 2 leaves -12; at 158, 18 below, the ground is not sought.
  const Case cases[] = {
      {"ground 10 above", 186, 0, 0, -10, -6, -3},
      {"ground 20 below, within twice the reach", 156, 0, 0, 20, 13, 6},
      {"ground 20 below, past a limit of 12", 156, 12, 0, 0, 0, 0},
      {"ground 10 above, within a limit of 12", 186, 12, 0, -10, -6, -3},
      {"ground below a lifted foot", 158, 100, 0.01, 0, 0, 0},
      {"ground above a lifted foot", 190, 100, 0.01, -12, -8, -4},
  };
  test::BuildTestMap(SLOPED_GROUND);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Leg leg = AttachLeg(0, 1, 2);
    owner->VelX = c.velX;
    leg.hip->Phase = 200;
    leg.knee->Y = 150;
    leg.foot->X = 40;
    leg.foot->Y = c.footY;
    leg.foot->WorkReal[LEG_REACH] = 16;
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) SimpleLeg(*p, 9, 448, 320, 20, 0, c.reach, 0);
    EXPECT_EQ(leg.foot->HitYOffset, c.footDy);
    EXPECT_EQ(leg.knee->HitYOffset, c.kneeDy);
    EXPECT_EQ(leg.hip->HitYOffset, c.hipDy);
  }
}

// ---- Climbers -------------------------------------------------------------------------------

// A knee folds back across the wall: about 1536 when its hip points above 512, else about 512.
TEST_F(SegmentLegTest, ClimberKneeFoldsAcrossTheWall) {
  struct Case {
    double hipAngle;
    int kneeRole;
    double angle;
    int32_t joint;
  };
  // The knees' bend has relaxed from 24 to 16 by then.
  const Case cases[] = {
      {600, LEG_KNEE_NEAR, 920, 936}, {600, LEG_KNEE_FAR, 952, 936}, {400, LEG_KNEE_NEAR, 96, 112},
      {400, LEG_KNEE_FAR, 128, 112},  {512, LEG_KNEE_NEAR, 1008, 0}, {1000, LEG_KNEE_FAR, 552, 536},
  };
  // The joint copy is 1536 minus the hip angle above 512, else 512 minus it: 600 gives 936, 400
  // gives 112 and 512 gives 0. The near knee sits 16 below it and the far knee 16 above, so a hip
  // of 512 puts the near knee at -16, wrapped to 1008.
  Leg nearLeg = AttachLeg(LEG_HIP_NEAR, LEG_KNEE_NEAR, LEG_FOOT_NEAR);
  Leg farLeg = AttachLeg(LEG_HIP_FAR, LEG_KNEE_FAR, LEG_FOOT_FAR);
  for (const Case& c : cases) {
    const Leg& leg = c.kneeRole == LEG_KNEE_NEAR ? nearLeg : farLeg;
    leg.knee->WorkInt[LEG_BEND] = 24;
    // Passing the hip's angle as both ends of the swing holds the hip there whatever the phase.
    ClimberLegs(*leg.hip, 9, c.hipAngle, c.hipAngle, 32, 24, 100, 0);
    ClimberLegs(*leg.knee, 9, c.hipAngle, c.hipAngle, 32, 24, 100, 0);
    EXPECT_EQ(leg.knee->Angle, c.angle) << "hip " << c.hipAngle << ", knee " << c.kneeRole;
    EXPECT_EQ(leg.knee->WorkInt[LEG_JOINT_COPY], c.joint);
  }
}

TEST_F(SegmentLegTest, ClimberStepsWithItsVerticalSpeedOnly) {
  Leg leg = AttachLeg(LEG_HIP_NEAR, LEG_KNEE_NEAR, LEG_FOOT_NEAR);
  auto frame = [&] {
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) ClimberLegs(*p, 9, 448, 576, 32, 24, 100, 0);
  };
  owner->VelX = 3;
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(leg.hip->Phase, 0) << "running sideways moves no climber's legs";
  owner->VelX = 0;
  owner->VelY = 1.5;  // the feet bend with the knees
  int deepestFoot = 0;
  for (int i = 0; i < 60; ++i) {
    frame();
    deepestFoot = std::max(deepestFoot, int(leg.foot->WorkInt[LEG_BEND]));
    // The foot keeps the hip's phase and points at 100 plus its bend, which reaches its deepest at
    // the 24 passed in.
    EXPECT_EQ(leg.foot->Phase, leg.hip->Phase);
    EXPECT_EQ(leg.foot->Angle, 100 + leg.foot->WorkInt[LEG_BEND]);
  }
  EXPECT_EQ(deepestFoot, 24);
}

TEST_F(SegmentLegTest, LightClimberFeetPointAtTheWallAndSlideAlongIt) {
  struct Case {
    int mode;
    double hipAngle, kneeAngle, footAngle, footX;
  };
  // The gait one unit into the lifting half: the hip swings to 139 and the foot lifts by 2.
  const Case cases[] = {{1, 373, 139, 512, 102}, {0, 139, 373, 0, 98}, {2, 139, 373, 0, 98}};
  // Mode 1 swaps the hip and knee angles (373 is 512 minus 139), points the foot at 512 and slides
  // it 2 right. Modes 0 and 2 point it at 0 and slide it 2 left, so the lift of 2 goes into X.
  for (const Case& c : cases) {
    Leg leg = AttachLeg(LEG_HIP_NEAR, LEG_KNEE_NEAR, LEG_FOOT_NEAR);
    owner->VelY = 0.01;
    leg.hip->Phase = 200;
    leg.foot->X = 100;
    for (EnemyPart* p : {leg.hip, leg.knee, leg.foot}) ClimberLegsSimple(*p, 9, 100, 200, 20, 0, c.mode);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    EXPECT_EQ(leg.hip->Angle, c.hipAngle);
    EXPECT_EQ(leg.knee->Angle, c.kneeAngle);
    EXPECT_EQ(leg.foot->Angle, c.footAngle);
    EXPECT_EQ(leg.foot->X, c.footX);
  }
}

}  // namespace
