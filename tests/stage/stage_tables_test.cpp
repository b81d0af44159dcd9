// The per-stage choices of the stage loader, checked stage by stage.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "stage/stage_tables.h"

namespace {

// Only the listed stages use the easy map, and only on difficulties 0 and 1; difficulties 2 and 3
// never do.
TEST(UsesEasyMap, OnlyListedStagesOnEasyAndNormal) {
  // These are 24 stages, 12 in each line.
  const std::set<int> easyStages = {2,  3,  4,  5,  6,  8,  10, 14, 16, 18, 19, 20,
                                    23, 25, 26, 27, 30, 31, 32, 33, 34, 38, 40, 41};
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    bool listed = easyStages.count(stage) > 0;
    EXPECT_EQ(UsesEasyMap(stage, 0), listed) << "EASY, stage " << stage;
    EXPECT_EQ(UsesEasyMap(stage, 1), listed) << "NORMAL, stage " << stage;
    EXPECT_FALSE(UsesEasyMap(stage, 2)) << "HARD, stage " << stage;
    EXPECT_FALSE(UsesEasyMap(stage, 3)) << "INSANE, stage " << stage;
  }
  // Stage numbers 0 and 44 lie outside the table and never use the easy map.
  EXPECT_FALSE(UsesEasyMap(0, 0));
  EXPECT_FALSE(UsesEasyMap(44, 0));
}

// Row 0 is filler so the table can be indexed by stage number. Every stage with track -1, 11, 12
// or 13 has MusicRestart -1, and the rest have 0.
TEST(StageMusic, TrackAndRestartOfEveryStage) {
  // [stage] = {track, MusicRestart}
  const int expected[STAGE_COUNT + 1][2] = {
      {0, 0},
      {-1, -1}, {1, 0},   {2, 0},   {2, 0},   {2, 0},   {1, 0},   {11, -1}, {1, 0},   {11, -1},  // 1..9
      {2, 0},   {12, -1}, {-1, -1}, {-1, -1}, {3, 0},   {11, -1}, {3, 0},   {11, -1}, {4, 0},    // 10..18
      {10, 0},  {4, 0},   {11, -1}, {12, -1}, {10, 0},  {-1, -1}, {10, 0},  {5, 0},   {5, 0},    // 19..27
      {-1, -1}, {10, 0},  {6, 0},   {7, 0},   {11, -1}, {7, 0},   {6, 0},   {12, -1}, {-1, -1},  // 28..36
      {10, 0},  {8, 0},   {11, -1}, {9, 0},   {9, 0},   {13, -1}, {-1, -1},                      // 37..43
  };
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    StageMusicChoice music = StageMusic(stage);
    EXPECT_EQ(music.track, expected[stage][0]) << "stage " << stage;
    EXPECT_EQ(music.musicRestart, expected[stage][1]) << "stage " << stage;
  }
}

// Each Row field is checked against the StageDisplay field in the same order; StageEffectFlag is
// expected to be 0 on every stage.
TEST(StageBackdropSet, DisplayParametersOfEveryStage) {
  struct Row {
    int stage, set, farDiv, nearDiv, smokeDiv, shift, shift2, threshold;
    double drift;
    int angle, farOn, nearOn, smokeOn, backdropMode, effectMode, class0, class3;
  };
  // Stages 19, 25, 29, 37 and 42 have backdrop set -1. The other stages use set 1, 13, 25 or 37.
  const Row rows[] = {
      {1, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {2, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {3, 1, 2, 6, 4, 0, 0, 384, 4.8, 512, 1, 0, 0, 0, 0, 188, 600},
      {4, 1, 3, 2, 2, 40, 30, 384, 0.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {5, 1, 3, 2, 4, 0, 0, 384, 4.8, 512, 1, 1, 0, 0, 0, 188, 568},
      {6, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {7, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {8, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 1, 150, 568},
      {9, 1, 3, 2, 2, 40, 30, 384, 0.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {10, 1, 8, 6, 4, 0, 0, 384, 1.6, 768, 1, 1, 1, 0, 0, 188, 600},
      {11, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {12, 1, 8, 6, 4, 0, 0, 384, 4.8, 512, 1, 1, 1, 0, 0, 188, 600},
      {13, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {14, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 14, 188, 600},
      {15, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {16, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {17, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {18, 13, 8, 2, 3, 0, 0, 384, 2.0, 768, 0, 1, 0, 0, 1, 188, 600},
      {19, -1, 8, 6, 4, 0, 0, 512, 24.0, 512, 1, 1, 1, 0, 0, 188, 600},
      {20, 13, 8, 2, 3, 0, 0, 384, 2.0, 768, 0, 1, 0, 0, 1, 188, 600},
      {21, 13, 8, 2, 3, 0, 0, 384, 2.0, 768, 0, 1, 0, 0, 1, 188, 600},
      {22, 13, 8, 2, 3, 0, 0, 384, 2.0, 768, 0, 1, 0, 0, 1, 188, 600},
      {23, 13, 8, 2, 3, 0, 0, 384, 2.0, 768, 0, 1, 0, 0, 1, 188, 568},
      {24, 13, 8, 4, 3, 0, 0, 384, 2.0, 768, 1, 1, 1, 0, 0, 188, 600},
      {25, -1, 8, 6, 4, 0, 0, 512, 24.0, 512, 1, 1, 1, 0, 0, 188, 600},
      {26, 25, 8, 2, 3, 0, 0, 384, 2.6, 512, 0, 1, 0, 0, 0, 188, 568},
      {27, 25, 8, 2, 3, 0, 0, 384, 2.6, 512, 0, 1, 0, 0, 0, 188, 568},
      {28, 25, 8, 4, 3, 0, 0, 384, 2.6, 512, 1, 1, 1, 1, 0, 188, 600},
      {29, -1, 8, 6, 4, 0, 0, 512, 24.0, 512, 1, 1, 1, 0, 0, 188, 600},
      {30, 25, 8, 4, 3, 0, 0, 384, 2.6, 512, 1, 1, 1, 0, 0, 188, 600},
      {31, 25, 2, 4, 2, 0, 0, 384, 0.8, 768, 1, 0, 1, 0, 0, 188, 600},
      {32, 25, 2, 4, 2, 0, 0, 384, 0.8, 768, 1, 0, 1, 0, 0, 188, 600},
      {33, 25, 2, 4, 2, 0, 0, 384, 0.8, 768, 1, 0, 1, 0, 0, 188, 600},
      {34, 25, 8, 4, 3, 0, 0, 384, 2.6, 512, 1, 1, 1, 0, 0, 188, 568},
      {35, 25, 8, 4, 3, 0, 0, 384, 2.6, 512, 1, 1, 1, 0, 0, 188, 600},
      {36, 25, 8, 4, 3, 0, 0, 384, 2.6, 512, 1, 1, 1, 0, 0, 188, 600},
      {37, -1, 8, 6, 4, 0, 0, 512, 24.0, 512, 1, 1, 1, 0, 0, 188, 600},
      {38, 37, 8, 6, 4, 0, 0, 384, 1.6, 512, 1, 1, 1, 0, 0, 150, 600},
      {39, 37, 8, 6, 4, 0, 0, 384, 1.6, 512, 1, 1, 1, 0, 0, 150, 600},
      {40, 37, 2, 2, 4, 0, 0, 384, 1.6, 512, 0, 1, 0, 0, 0, 188, 600},
      {41, 37, 2, 6, 4, 0, 0, 384, 1.6, 512, 1, 0, 0, 0, 0, 188, 600},
      {42, -1, 4, 2, 3, 0, 0, 384, 0.0, 256, 1, 1, 0, -1, 0, 188, 600},
      {43, 37, 8, 6, 4, 0, 0, 384, 1.6, 512, 1, 1, 1, 2, 0, 188, 600},
  };
  for (const Row& r : rows) {
    StageDisplay d = StageBackdropSet(r.stage);
    // The trace adds the stage number to every failure in this pass.
    SCOPED_TRACE("stage " + std::to_string(r.stage));
    EXPECT_EQ(d.BackdropSet, r.set);
    EXPECT_EQ(d.MapbDivisor, r.farDiv);
    EXPECT_EQ(d.Mapb2Divisor, r.nearDiv);
    EXPECT_EQ(d.SmokeDivisor, r.smokeDiv);
    EXPECT_EQ(d.MapbShiftX, r.shift);
    EXPECT_EQ(d.Mapb2ShiftX, r.shift2);
    EXPECT_EQ(d.FrontTileThreshold, r.threshold);
    // The drift speed is compared within a few units in the last place rather than bit for bit.
    EXPECT_DOUBLE_EQ(d.DriftSpeed, r.drift);
    EXPECT_EQ(d.DriftAngle, r.angle);
    EXPECT_EQ(d.MapbLayerOn, r.farOn);
    EXPECT_EQ(d.Mapb2LayerOn, r.nearOn);
    EXPECT_EQ(d.SmokeLayerOn, r.smokeOn);
    EXPECT_EQ(d.BackdropMode, r.backdropMode);
    EXPECT_EQ(d.StageEffectMode, r.effectMode);
    EXPECT_EQ(d.StageEffectFlag, 0);
    EXPECT_EQ(d.Class0AltStart, r.class0);
    EXPECT_EQ(d.Class3AltStart, r.class3);
  }
}

}  // namespace
