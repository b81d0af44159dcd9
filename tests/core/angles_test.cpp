/*
 * Tests the angle, geometry and balance helpers on a circle of 1024 steps, where 256 is a right
 * angle and 512 a half turn. The fixture builds the sine and cosine tables, resets and blends the
 * balance, and puts the globals game.Stage, game.Difficulty and ControlMode back to stage 2,
 * difficulty 1 and normal control before every test, because several tests change them. Expected
 * values are worked by hand in the cases, so each one pins down a rounding, wrap or clamping rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "base/settings.h"

namespace {

class AnglesTest : public ::testing::Test {
 protected:
  // The tables must be built before any test reads SineTable, CosineTable or an angle helper.
  void SetUp() override {
    BuildAngleTables();
    ResetBalanceDefaults();
    ComputeBalanceBlend();
    game.Stage = 2;
    game.Difficulty = 1;
    ControlMode = CONTROL_NORMAL;
  }
};

TEST_F(AnglesTest, TablesAreExactWhereTheyMustBe) {
  // The axis points must be exact zeros, not merely tiny values.
  EXPECT_EQ(SineTable[0], 0.0);
  EXPECT_EQ(SineTable[512], 0.0);
  EXPECT_EQ(CosineTable[256], 0.0);
  EXPECT_EQ(CosineTable[768], 0.0);
  EXPECT_NEAR(SineTable[256], 1.0, 1e-12);
  EXPECT_NEAR(CosineTable[512], -1.0, 1e-12);
}

TEST_F(AnglesTest, AngleArithmetic) {
  struct IntCase { int in; int out; };
  // 65535 is 64 × 1024 − 1, so it wraps to 1023 like −1.
  for (IntCase c : {IntCase{-1, 1023}, {1024, 0}, {2050, 2}, {0, 0}, {-1024, 0}, {65535, 1023}}) {
    EXPECT_EQ(NormalizeAngle(c.in), c.out) << c.in;
  }
  struct DeltaCase { double a, b, out; };
  // The delta is a minus b taken the short way round: 10 − 1000 = −990, plus 1024 gives 34; a half
  // turn comes out as −512, not +512.
  for (DeltaCase c : {DeltaCase{10, 1000, 34}, {1000, 10, -34}, {0, 512, -512}, {100.5, 0, 100.5}}) {
    EXPECT_DOUBLE_EQ(AngleDelta(c.a, c.b), c.out) << c.a << "," << c.b;
  }
  EXPECT_EQ(AngleDeltaInt(10, 1000), 34);
  struct TurnCase { double target, current, step, out; };
  // From 0 toward 1000 the short way is backward, so one step of 8 gives 1016; a target within one
  // step, like 5, is reached exactly.
  for (TurnCase c : {TurnCase{100, 0, 8, 8}, {1000, 0, 8, 1016}, {5, 0, 8, 5}}) {
    EXPECT_DOUBLE_EQ(TurnToward(c.target, c.current, c.step), c.out);
  }
}

TEST_F(AnglesTest, AngleToTruncatesAndAvoidsTheVerticals) {
  struct Case { double x, y; int out; };
  // The results are truncated, so straight down gives 255 rather than 256, straight up 769 rather
  // than 768, and the diagonal 127; a zero vector gives 0.
  for (Case c : {Case{10, 0, 0}, {0, 10, 255}, {-10, 0, 512}, {0, -10, 769}, {10, 10, 127}, {0, 0, 0}}) {
    EXPECT_EQ(AngleTo(0, 0, c.x, c.y), c.out) << c.x << "," << c.y;
  }
}

TEST_F(AnglesTest, NonFiniteInputStaysHarmless) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN and infinity collapse to 0, and even −1e300 lands in [0, 1024).
  EXPECT_EQ(NormalizeAngleReal(nan), 0.0);
  EXPECT_EQ(NormalizeAngleReal(inf), 0.0);
  double v = NormalizeAngleReal(-1e300);
  EXPECT_GE(v, 0.0);
  EXPECT_LT(v, 1024.0);
  EXPECT_GE(AngleTo(0, 0, nan, 1), 0);
  EXPECT_TRUE(std::isfinite(RotateOffsetX(0, 10, 0, nan)));
  EXPECT_EQ(BallisticRange(3, 100, inf), 0.0);
}

TEST_F(AnglesTest, ClampAngleToArc) {
  // An angle outside the arc from 320 to 512 goes to the nearer end: 600 is 88 from 512, and 1000
  // is 344 from 320 but 488 from 512.
  EXPECT_DOUBLE_EQ(ClampAngleToArc(600, 320, 512, 0), 512);
  EXPECT_DOUBLE_EQ(ClampAngleToArc(1000, 320, 512, 0), 320);
  EXPECT_DOUBLE_EQ(ClampAngleToArc(400, 320, 512, 0), 400);
  // An arc that wraps past 1023.
  EXPECT_DOUBLE_EQ(ClampAngleToArc(10, 900, 100, 0), 10);
  EXPECT_DOUBLE_EQ(ClampAngleToArc(300, 900, 100, 0), 100);
}

TEST_F(AnglesTest, ReflectAngleMirrorsAcrossTheLine) {
  // The result is twice the line minus the angle, wrapped: 0 − 100 gives 924, and 512 − 100 gives
  // 412.
  EXPECT_EQ(ReflectAngle(100, 0), 924);     // off a horizontal line
  EXPECT_EQ(ReflectAngle(100, 256), 412);   // off a vertical line
  EXPECT_EQ(ReflectAngle(0, 0), 0);
}

TEST_F(AnglesTest, RotateOffsetMatchesTheRotationFormula) {
  for (int angle : {0, 100, 256, 700}) {
    // Converts steps to radians: 1024 steps are 2π.
    double a = angle * 2 * M_PI / 1024;
    EXPECT_NEAR(RotateOffsetX(5, 10, 3, angle), 5 + 10 * std::cos(a) - 3 * std::sin(a), 1e-9);
    EXPECT_NEAR(RotateOffsetY(5, 10, -3, angle), 5 + 10 * std::sin(a) - 3 * std::cos(a), 1e-9);
  }
}

TEST_F(AnglesTest, CirclesAndSegments) {
  // The centres are 10 apart and the radii add up to 10, so contact alone is a miss.
  EXPECT_FALSE(CirclesOverlap(0, 0, 4, 10, 0, 6)) << "touching is not overlapping";
  EXPECT_TRUE(CirclesOverlap(0, 0, 4, 9.99, 0, 6));
  // The circle at (5,3) of radius 3 just touches the segment along y = 0 and counts, unlike the
  // strict test of CirclesOverlap.
  EXPECT_TRUE(SegmentWithinRadius(0, 0, 10, 0, 5, 3, 3));
  EXPECT_FALSE(SegmentWithinRadius(0, 0, 10, 0, 5, 3.5, 3));
  EXPECT_FALSE(SegmentWithinRadius(2, 2, 2, 2, 2, 2, 100)) << "a zero-length segment hits nothing";
  double x = 0, y = 0;
  EXPECT_TRUE(ClipSegmentToCircle(&x, &y, 10, 0, 5, 2, 3));
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 0);
  x = y = 3;
  EXPECT_FALSE(ClipSegmentToCircle(&x, &y, 3, 3, 3, 3, 5));
  EXPECT_EQ(x, 3);
}

TEST_F(AnglesTest, ApproachNeverOvershoots) {
  double v = 0;
  // Steps of 0.5 toward 1.2 give 0.5 and 1.0, then stop at 1.2 instead of 1.5, and stay there.
  v = ApproachValue(v, 0.5, 1.2);
  EXPECT_DOUBLE_EQ(v, 0.5);
  v = ApproachValue(v, 0.5, 1.2);
  EXPECT_DOUBLE_EQ(v, 1.0);
  v = ApproachValue(v, 0.5, 1.2);
  EXPECT_DOUBLE_EQ(v, 1.2);
  EXPECT_DOUBLE_EQ(ApproachValue(v, 0.5, 1.2), 1.2);
  EXPECT_DOUBLE_EQ(ApproachValue(5, 3, 5), 5);
  EXPECT_EQ(ApproachInt(10, 3, 0), 7);
  // 1 − 3 would pass the target 0, so the result stops on it.
  EXPECT_EQ(ApproachInt(1, -3, 0), 0);
  EXPECT_EQ(ApproachShort(-5, 2, 0), -3);
}

TEST_F(AnglesTest, BallisticAimLandsOnTheTarget) {
  for (int difficulty = 0; difficulty < 4; ++difficulty) {
    game.Difficulty = int16_t(difficulty);
    double speed = 0;
    int16_t angle = BallisticAim(300, 50, 0, 100, 60, &speed);
    // These are the flight frames and gravity the test expects: difficulty 0 gives 90 frames at
    // 0.12, and difficulty 3 gives 60 frames at 0.24.
    int n = 60 * (9 - difficulty) / 6;
    double g = (difficulty + 3) * double(0.24f) / 6;
    double vx = speed * std::cos(angle * 2 * M_PI / 1024), vy = speed * std::sin(angle * 2 * M_PI / 1024);
    EXPECT_NEAR(vx * n, 300, 8);
    EXPECT_NEAR(vy * n + 0.5 * g * n * n, -50, 8);
  }
  double speed = -1;
  BallisticAim(10, 10, 0, 0, 0, &speed);
  EXPECT_TRUE(std::isfinite(speed)) << "a flight of no frames is guarded";
}

TEST_F(AnglesTest, DifficultyScaling) {
  game.Difficulty = 3;
  EXPECT_EQ(ScaleInterval(2, 0, false), 4) << "never below four frames";
  game.Difficulty = 0;
  // 60 × 6859 / 1000 is 411.54, truncated to 411; 6859 is the first default in the balance table
  // test.
  EXPECT_EQ(ScaleInterval(60, 0, false), 411);
  EXPECT_EQ(ScaleInterval(0, 0, false), 0);
  EXPECT_EQ(ScaleInterval(60, 0, true), 60 * 5500 / 1000) << "index 0 promoted to 1";
  game.Stage = 11;  // a hard-balance stage reads the blended row
  EXPECT_EQ(ScaleInterval(60, 0, false), 60 * 4222 / 1000);
  game.Stage = 2;
  ControlMode = CONTROL_SCRIPTED;  // scripted control plays on the INSANE row
  // The INSANE row's factor of 1000 leaves the interval at 60.
  EXPECT_EQ(ScaleInterval(60, 0, false), 60);
  ControlMode = CONTROL_NORMAL;
  game.Stage = 42;  // the last stage raises EASY to NORMAL (and reads the blend)
  EXPECT_EQ(BalanceRow(), 1);
  EXPECT_EQ(EasyBoost(14), 19);
  game.Difficulty = 2;
  EXPECT_EQ(EasyBoost(14), 14);
  game.Stage = 2;
  game.Difficulty = 3;
  // 4 × 1000/850 × 1.25 is about 5.88, while 100 would scale to about 147, so the expected 16 is a
  // cap.
  EXPECT_DOUBLE_EQ(ScaleSpeed(4, 0), 4 * 1000.0 / 850 * 1.25);
  EXPECT_DOUBLE_EQ(ScaleSpeed(100, 0), 16.0);
  EXPECT_DOUBLE_EQ(UnscaleInterval(10, 0), 10.0);
}

TEST_F(AnglesTest, StageNumbering) {
  // Index 0 is unused; the rest are the stage numbers within each area for stages 1 to 43.
  const int expected[44] = {-1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10,
                            1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 10, 1, 2, 3, 4, 5, 6, 6};
  for (int stage = 1; stage <= 43; ++stage) {
    EXPECT_EQ(StageNumberInArea(int16_t(stage)), expected[stage]) << stage;
    // Twelve stages per area: stages 1 to 12 are area 1, and 37 to 43 are area 4.
    EXPECT_EQ(AreaNumber(int16_t(stage)), (stage - 1) / 12 + 1);
  }
  EXPECT_EQ(StageNumberInArea(44), -1);
  EXPECT_EQ(AreaNumber(44), -1);
  game.Stage = 30;
  // A stage of −1 reads the current game.Stage, 30, which is in area 3.
  EXPECT_EQ(AreaNumber(-1), 3);
}

TEST_F(AnglesTest, AddScoreCapsBothScores) {
  game.score = 99999990;
  game.areaDestructionScore = 5;
  // 99999990 + 100 is held at 99999999, while the area score simply rises from 5 to 105.
  EXPECT_EQ(AddScore(100), 99999999);
  EXPECT_EQ(game.areaDestructionScore, 105);
  game.areaDestructionScore = 99999999;
  AddScore(1);
  EXPECT_EQ(game.areaDestructionScore, 99999999);
}

}  // namespace
