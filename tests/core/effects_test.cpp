/*
 * Checks the pooled visual effects and warning markers. Effects live in one array split into three
 * bands with fixed slot ranges. SpawnEffect takes the first free slot in the requested band, and
 * UpdateEffects advances one band per call, so RunFrames updates every band once per frame.
 * Warning markers have their own pool of WARNING_MARKER_COUNT entries, advanced by
 * UpdateWarningMarkers. The fixture resets game, effect, marker, platform and world state, then
 * builds a map for stage 2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/test_map.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "player/player.h"

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildAngleTables();
    state::ResetGameState();
    ResetEffects();
    ResetWarningMarkers();
    ResetPlatformTable();
    ResetWorldState();
    game.Stage = 2;
    // Thirteen rows of twenty cells, with the bottom row solid and one block at row 8 column 15.
    std::vector<std::string> rows(13, std::string(20, '.'));
    rows[12] = std::string(20, '#');
    rows[8][15] = '#';
    test::BuildTestMap(rows);
  }

  // One frame means one UpdateEffects call for each band, in band order.
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      for (int band = 0; band < EFFECT_BAND_COUNT; ++band) UpdateEffects(band);
    }
  }

  // Sums CountLiveEffects over all bands.
  int LiveEffects() {
    int live = 0;
    for (int band = 0; band < EFFECT_BAND_COUNT; ++band) live += CountLiveEffects(band);
    return live;
  }
};

TEST_F(EffectsTest, EachBandHoldsItsShareAndRefusesMore) {
  struct Case {
    int band;
    int capacity;
  };
  // Capacities are 256, 344 and 40, and slots run consecutively from each band's
  // EFFECT_BAND_FIRST. A full band returns -1 rather than borrowing a slot from another band, and
  // band 3, band -1 and type 33 are refused outright.
  for (Case c : {Case{EFFECT_BAND_BACK, 256}, {EFFECT_BAND_MIDDLE, 344}, {EFFECT_BAND_FRONT, 40}}) {
    ResetEffects();
    for (int i = 0; i < c.capacity; ++i) {
      int slot = SpawnEffect(EFFECT_SPARK, 100, 100, 0, 0, 0, c.band, 1.0);
      ASSERT_EQ(slot, EFFECT_BAND_FIRST[c.band] + i) << "band " << c.band;
    }
    EXPECT_EQ(SpawnEffect(EFFECT_SPARK, 100, 100, 0, 0, 0, c.band, 1.0), -1) << "band " << c.band;
    EXPECT_EQ(LiveEffects(), c.capacity) << "nothing spilled into another band";
  }
  EXPECT_EQ(SpawnEffect(EFFECT_SPARK, 0, 0, 0, 0, 0, 3, 1.0), -1);
  EXPECT_EQ(SpawnEffect(EFFECT_SPARK, 0, 0, 0, 0, 0, -1, 1.0), -1);
  EXPECT_EQ(SpawnEffect(33, 0, 0, 0, 0, 0, 0, 1.0), -1);
}

TEST_F(EffectsTest, SpawnClearsTheRecordAndReadsTheDecelerationFlag) {
  // Slot 256 is the first slot of the middle band. Its Alpha and Accel are set to other values
  // first, so the test shows spawning resets them to 255 and 0.
  Effects[256].Alpha = 3;
  Effects[256].Accel = 9;
  // Adding DECELERATING_TYPE sets Decelerating and leaves Type as the plain type.
  int slot = SpawnEffect(DECELERATING_TYPE + EFFECT_MEDIUM_EXPLOSION, 10, 20, 1030, 256, 6.4,
                         EFFECT_BAND_MIDDLE, 2.0);
  ASSERT_EQ(slot, 256);
  const Effect& e = Effects[slot];
  EXPECT_EQ(e.State, 1);
  EXPECT_EQ(e.Type, EFFECT_MEDIUM_EXPLOSION);
  EXPECT_TRUE(e.Decelerating);
  EXPECT_DOUBLE_EQ(e.Decel, 0.2);
  EXPECT_EQ(e.Alpha, 255);
  EXPECT_EQ(e.Accel, 0);
  EXPECT_EQ(e.DrawAngle, 6);
  EXPECT_DOUBLE_EQ(e.Scale, 2.0);
  EXPECT_NEAR(e.VY, 6.4, 1e-12);
}

TEST_F(EffectsTest, EveryTypeFreesItself) {
  // Each type is spawned three times per band, with and without the deceleration offset and at
  // varied angles and speeds, plus two composed explosions. After 1000 frames no band may hold a
  // live effect.
  for (int type = 0; type < EFFECT_TYPE_COUNT; ++type) {
    for (int band = 0; band < EFFECT_BAND_COUNT; ++band) {
      SpawnEffect(type, 300, 200, type * 37, 640 + type * 8, 3.0, band, 1.0);
      SpawnEffect(type + DECELERATING_TYPE, 320, 150, 0, 200, 5.0, band, 1.0);
      SpawnEffect(type, 480, 250, 0, 512, 0.0, band, 1.0);
    }
  }
  ExplodeLarge(200, 200, true, EFFECT_BAND_MIDDLE, 8);
  ExplodeBright(400, 300, true);
  ASSERT_GT(LiveEffects(), 0);
  RunFrames(1000);
  EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(EffectsTest, DeceleratingEffectStopsRestsAndDriftsBack) {
  // Starts at speed 4 in the middle band.
  int slot = SpawnEffect(DECELERATING_TYPE + EFFECT_LARGE_EXPLOSION, 100, 100, 0, 0, 4.0,
                         EFFECT_BAND_MIDDLE, 1.0);
  std::vector<double> xs;
  for (int age = 1; age <= 59; ++age) {
    UpdateEffects(EFFECT_BAND_MIDDLE);
    ASSERT_EQ(Effects[slot].State, 2) << "age " << age;
    xs.push_back(Effects[slot].X);
  }
  // xs[i] is the position after the update at age i + 1.
  EXPECT_DOUBLE_EQ(xs[1] - xs[0], 4.0);
  EXPECT_DOUBLE_EQ(xs[2] - xs[1], 3.875);
  for (int age = 34; age <= 57; ++age) EXPECT_DOUBLE_EQ(xs[age - 1] - xs[age - 2], 0.0) << age;
  EXPECT_DOUBLE_EQ(xs[57] - xs[56], -0.0625);
  EXPECT_DOUBLE_EQ(xs[58] - xs[57], -0.125);
  UpdateEffects(EFFECT_BAND_MIDDLE);
  EXPECT_EQ(Effects[slot].State, 0) << "the animation ends after twelve frames";
}

TEST_F(EffectsTest, FloatingEffectsFollowTheDriftUnlessTold) {
  // Three updates move the drifting effect by only two drift steps, 25.6 pixels. The effect from
  // SpawnEffectNoDrift stays at 300.
  world.EffectDriftX = -12.8;
  int drifting = SpawnEffect(EFFECT_SMALL_EXPLOSION, 300, 100, 0, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
  int anchored = SpawnEffectNoDrift(EFFECT_SMALL_EXPLOSION, 300, 100, 0, 0, 0, EFFECT_BAND_MIDDLE, 1);
  RunFrames(3);
  EXPECT_DOUBLE_EQ(Effects[drifting].X, 300 - 2 * 12.8);
  EXPECT_DOUBLE_EQ(Effects[anchored].X, 300);
}

TEST_F(EffectsTest, ComposersSpawnTheirFlamesCentreAndSmoke) {
  struct Case {
    const char* what;
    void (*explode)(double, double, bool);
    int withSmoke, withoutSmoke;
  };
  // Each entry gives the expected count of middle-band effects with and without smoke. The small
  // explosion's lambda drops the smoke flag, so both of its counts are 6.
  const Case cases[] = {
      {"large", [](double x, double y, bool s) { ExplodeLarge(x, y, s, EFFECT_BAND_MIDDLE, 8); }, 21, 11},
      {"medium A", ExplodeMediumA, 18, 10},
      {"medium B", ExplodeMediumB, 18, 10},
      {"player wreck", ExplodePlayerWreck, 18, 10},
      {"hit", ExplodeHit, 12, 6},
      {"small", [](double x, double y, bool) { ExplodeSmall(x, y); }, 6, 6},
      {"bright", ExplodeBright, 21, 11},
      {"bright medium", ExplodeBrightMedium, 18, 10},
      {"bright small", ExplodeBrightSmall, 12, 6},
  };
  for (const Case& c : cases) {
    ResetEffects();
    c.explode(200, 200, true);
    EXPECT_EQ(CountLiveEffects(EFFECT_BAND_MIDDLE), c.withSmoke) << c.what;
    ResetEffects();
    c.explode(200, 200, false);
    EXPECT_EQ(CountLiveEffects(EFFECT_BAND_MIDDLE), c.withoutSmoke) << c.what;
  }
  // Into a full band an explosion simply spawns nothing.
  ResetEffects();
  // Fills the middle band until SpawnEffect refuses, leaving the composer no free slot, so the
  // count stays at 344.
  while (SpawnEffect(EFFECT_SPARK, 0, 0, 0, 0, 0, EFFECT_BAND_MIDDLE, 1.0) >= 0) {
  }
  ExplodeLarge(200, 200, true, EFFECT_BAND_MIDDLE, 8);
  EXPECT_EQ(CountLiveEffects(EFFECT_BAND_MIDDLE), 344);
}

TEST_F(EffectsTest, FramesPastASheetDrawNothing) {
  // Frames past a type's sheet, unknown types and negative frames all give handle 0.
  EXPECT_EQ(EffectFrameHandle(EFFECT_LARGE_EXPLOSION, 12), 0);
  EXPECT_EQ(EffectFrameHandle(EFFECT_SMOKE_HEAVY, 6), 0);
  EXPECT_EQ(EffectFrameHandle(EFFECT_HIT_VULNERABLE, 11), 0);
  EXPECT_EQ(EffectFrameHandle(EFFECT_AREA_PUFF, 40), 0);
  EXPECT_EQ(EffectFrameHandle(-1, 0), 0);
  EXPECT_EQ(EffectFrameHandle(EFFECT_TYPE_COUNT, 0), 0);
  EXPECT_EQ(EffectFrameHandle(EFFECT_SPARK, -1), 0);
}

class MarkersTest : public EffectsTest {};

TEST_F(MarkersTest, PoolOfTwentyFour) {
  // Kind -1 is refused before any slot is taken. The pool then hands out slots 0 to
  // WARNING_MARKER_COUNT - 1 in order and refuses one more.
  EXPECT_EQ(SpawnWarningMarker(-1, 0, 0, 0, -1, -1, false, false), -1);
  for (int i = 0; i < WARNING_MARKER_COUNT; ++i) {
    ASSERT_EQ(SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, -1, -1, false, false), i);
  }
  EXPECT_EQ(SpawnWarningMarker(WARNING_BOSS, 0, 0, 0, -1, -1, false, false), -1);
}

TEST_F(MarkersTest, SignBringsItsCompanionAndBothExpire) {
  struct Case {
    int direction;
    double dx, dy;
  };
  // Direction 0 puts the companion 28 left of the sign and 512 puts it 28 right; 256 puts it 4
  // above and 768 puts it 4 below. After 60 more updates the sign in slot 0 and its companion in
  // slot 1 are both free.
  for (Case c : {Case{0, -28, 0}, {512, 28, 0}, {256, 0, -4}, {768, 0, 4}}) {
    ResetWarningMarkers();
    SpawnWarningMarker(WARNING_SIGN, 300, 200, c.direction, -1, -1, false, false);
    UpdateWarningMarkers();
    ASSERT_EQ(WarningMarkers[1].State, 2) << c.direction;
    EXPECT_EQ(WarningMarkers[1].Kind, WARNING_SIGN_PLAIN);
    EXPECT_DOUBLE_EQ(WarningMarkers[1].X, 300 + c.dx);
    EXPECT_DOUBLE_EQ(WarningMarkers[1].Y, 200 + c.dy);
    for (int i = 0; i < 60; ++i) UpdateWarningMarkers();
    EXPECT_EQ(WarningMarkers[0].State, 0) << c.direction;
    EXPECT_EQ(WarningMarkers[1].State, 0) << c.direction;
  }
}

TEST_F(MarkersTest, SignPinnedToTheScreenMovesWithTheView) {
  // With the seventh argument true, a ScrollX of -50 shifts the marker's X by +50 on the next
  // update, while Y stays put.
  SpawnWarningMarker(WARNING_SIGN_PLAIN, 300, 200, 0, -1, -1, true, false);
  UpdateWarningMarkers();
  camera.ScrollX = -50;  // the view moved 50 pixels right
  UpdateWarningMarkers();
  EXPECT_DOUBLE_EQ(WarningMarkers[0].X, 350);
  EXPECT_DOUBLE_EQ(WarningMarkers[0].Y, 200);
}

TEST_F(MarkersTest, ArrowSitsOnTheScreenEdgeAndLeavesWhenTheThreatIsNear) {
  player = Player{};
  player.X = 320;
  player.Y = 216;  // first hit circle at (320, 200)
  // Both arrows point at a threat at x 2000, far right of the player. The near arrow settles at
  // 608 and the far one at 576, 32 and 64 in from x 640, at the threat's height. Moving the player
  // to 1900 frees both.
  SpawnWarningMarker(WARNING_ARROW_NEAR, 2000, 200, 0, -1, -1, false, false);
  SpawnWarningMarker(WARNING_ARROW_FAR, 2000, 200, 0, -1, -1, false, false);
  UpdateWarningMarkers();
  EXPECT_NEAR(WarningMarkers[0].X, 640 - 32, 1e-9);
  EXPECT_NEAR(WarningMarkers[1].X, 640 - 64, 1e-9);
  EXPECT_NEAR(WarningMarkers[0].Y, 200, 1e-9);
  player.X = 1900;
  UpdateWarningMarkers();
  EXPECT_EQ(WarningMarkers[0].State, 0);
  EXPECT_EQ(WarningMarkers[1].State, 0);
}

}  // namespace
