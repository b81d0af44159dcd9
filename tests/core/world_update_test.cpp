/*
 * Checks the order in which a world frame runs its passes, and a few effects of a single frame.
 * BuildPassOrder is tested on its own through Order, for every mix of backdrop mode, effect mode
 * and flag. Then WorldUpdate is run with a pass observer that records each pass as it runs, so the
 * order is checked in a real frame. The frame tests share one prepared stage: a 40-by-13 room with
 * a solid floor row, the mech standing above it, and the effect, marker, platform, shot and item
 * tables emptied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/test_map.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "core/world_update.h"
#include "player/player.h"
#include "player/player_frame.h"
#include "support/harness.h"

namespace {

// The order of a frame with the default modes, as the game's overview lists it.
const std::vector<WorldPass> DEFAULT_ORDER = {
    PASS_FAR_BACKDROP, PASS_CLASS0_NORMAL, PASS_NEAR_BACKDROP, PASS_CLASS0_FLAGGED, PASS_SMOKE,
    PASS_BACK_WALLS_AND_TERRAIN_BEHIND, PASS_ITEMS, PASS_EFFECT_DRIFT, PASS_EFFECTS_BACK,
    PASS_CLASS1, PASS_MISSILES_LOW, PASS_PLAYER, PASS_CLASS2, PASS_MISSILES_HIGH, PASS_BULLETS_LOW,
    PASS_BULLETS_HIGH, PASS_BULLET_CLEAR_TIMER, PASS_SHOTS_LOW, PASS_STAGE_CLOCK,
    PASS_CLASS3_NORMAL, PASS_CLASS3_FLAGGED, PASS_EFFECTS_MIDDLE, PASS_TERRAIN_IN_FRONT,
    PASS_EFFECTS_FRONT, PASS_ITEMS_FRONT, PASS_HAZARD_OVERLAY, PASS_SHOTS_HIGH, PASS_WEAPON_LABEL,
    PASS_WARNING_MARKERS,
};

// BuildPassOrder fills a fixed buffer and returns how many entries it wrote, so only that front
// part is copied.
std::vector<WorldPass> Order(int backdropMode, int effectMode, bool flag) {
  WorldPass passes[PASS_COUNT];
  int count = BuildPassOrder(backdropMode, effectMode, flag, passes);
  return std::vector<WorldPass>(passes, passes + count);
}

// Returns order.size() when the pass is absent, so a missing pass compares as later than every
// pass that is present.
int IndexOf(const std::vector<WorldPass>& order, WorldPass pass) {
  return int(std::find(order.begin(), order.end(), pass) - order.begin());
}

TEST(PassOrder, EveryPassRunsExactlyOnceInEveryMode) {
  // Includes -1 and effect mode 14, which the ordering cases below treat as special. Each
  // combination must still be a permutation of all PASS_COUNT passes.
  for (int backdropMode : {-1, 0, 1, 2}) {
    for (int effectMode : {0, 1, 14}) {
      for (bool flag : {false, true}) {
        std::vector<WorldPass> order = Order(backdropMode, effectMode, flag);
        std::string mode = "backdrop " + std::to_string(backdropMode) + ", effect mode " +
                           std::to_string(effectMode) + ", flag " + std::to_string(flag);
        for (int pass = 0; pass < PASS_COUNT; ++pass) {
          // Counting each pass rules out both a dropped pass and a doubled one.
          EXPECT_EQ(std::count(order.begin(), order.end(), WorldPass(pass)), 1)
              << "pass " << pass << " with " << mode;
        }
        // Whatever moves, the front of the frame stays the front.
        EXPECT_EQ(order.back(), PASS_WARNING_MARKERS) << mode;
        EXPECT_LT(IndexOf(order, PASS_PLAYER), IndexOf(order, PASS_TERRAIN_IN_FRONT)) << mode;
        EXPECT_LT(IndexOf(order, PASS_EFFECT_DRIFT), IndexOf(order, PASS_EFFECTS_MIDDLE)) << mode;
      }
    }
  }
}

TEST(PassOrder, DefaultModesFollowTheOverview) { EXPECT_EQ(Order(0, 0, false), DEFAULT_ORDER); }

// Each case names two passes whose relative order the given modes fix. Only that relation is
// checked, so other moves in the list leave these cases intact.
TEST(PassOrder, ModesMoveTheirPasses) {
  struct Case {
    const char* what;
    int backdropMode, effectMode;
    bool flag;
    WorldPass before, after;
  };
  const Case cases[] = {
      {"backdrops over the class-3 enemies", 2, 0, false, PASS_NEAR_BACKDROP, PASS_CLASS3_NORMAL},
      {"backdrops over the actors", 1, 0, false, PASS_CLASS3_NORMAL, PASS_NEAR_BACKDROP},
      {"map over the actors", 1, 0, false, PASS_PLAYER, PASS_BACK_WALLS_AND_TERRAIN_BEHIND},
      {"sky first on the last climb", -1, 0, false, PASS_SMOKE, PASS_NEAR_BACKDROP},
      {"class 0 in front of the near backdrop", 0, 1, false, PASS_NEAR_BACKDROP,
       PASS_CLASS0_NORMAL},
      {"class 0 in front of the smoke", 0, 14, false, PASS_SMOKE, PASS_CLASS0_NORMAL},
      {"class 0 behind the map", 0, 14, false, PASS_CLASS0_FLAGGED,
       PASS_BACK_WALLS_AND_TERRAIN_BEHIND},
      {"class 0 behind the late map", 2, 14, false, PASS_CLASS0_FLAGGED,
       PASS_BACK_WALLS_AND_TERRAIN_BEHIND},
      {"flag sends class 1 behind the map", 0, 0, true, PASS_CLASS1,
       PASS_BACK_WALLS_AND_TERRAIN_BEHIND},
      {"flag sends back effects behind the map", 0, 0, true, PASS_EFFECTS_BACK, PASS_ITEMS},
      {"flag puts the smoke behind class 1", 0, 0, true, PASS_SMOKE, PASS_CLASS1},
  };
  for (const Case& c : cases) {
    std::vector<WorldPass> order = Order(c.backdropMode, c.effectMode, c.flag);
    EXPECT_LT(IndexOf(order, c.before), IndexOf(order, c.after)) << c.what;
  }
}

class WorldFrameTest : public ::testing::Test {
 protected:
  // The observer lambda captures nothing, so it reaches the current frame's list through this
  // static pointer.
  static std::vector<WorldPass>* seen;

  void SetUp() override {
    test::StartHeadlessPlatform();
    BuildAngleTables();
    state::ResetGameState();
    game.Stage = 2;
    game.stageFrames = 100;
    // Rows 0 to 11 are empty and row 12 is solid, giving a floor across the whole width.
    std::vector<std::string> rows(13, std::string(40, '.'));
    rows[12] = std::string(40, '#');
    test::BuildTestMap(rows);
    ResetWorldState();
    stageDisplay = StageBackdropSet(2);
    // Limits match the map at 32 pixels a cell: 0 to 1280 across and 0 to 416 down.
    SetCameraLimits(0, 40 * 32, 0, 13 * 32);
    ResetEffects();
    ResetWarningMarkers();
    ResetPlatformTable();
    ResetPlayerShots();
    ResetItems();
    player.X = 300;
    // 13 * 32 - 32 - 32 = 352, which is 32 pixels above the top of the floor row at 384.
    player.Y = 13 * 32 - 32 - 32;
  }

  // Clears the observer however the test ended, so none outlives it.
  void TearDown() override { SetWorldPassObserver(nullptr); }

  std::vector<WorldPass> RunFrame() {
    std::vector<WorldPass> passes;
    // passes lives in this call, and the observer is removed before returning, so seen is never
    // followed after passes is gone.
    seen = &passes;
    SetWorldPassObserver([](WorldPass pass) { seen->push_back(pass); });
    WorldUpdate();
    SetWorldPassObserver(nullptr);
    return passes;
  }
};

std::vector<WorldPass>* WorldFrameTest::seen = nullptr;

TEST_F(WorldFrameTest, FrameRunsThePassesOfTheStageModes) {
  struct Case {
    int backdropMode, effectMode;
    bool flag;
  };
  // Each mode set runs as a real frame on the same fixture and must give exactly the list
  // BuildPassOrder builds for it.
  for (Case c : {Case{0, 0, false}, {2, 0, false}, {1, 14, true}, {-1, 1, false}}) {
    stageDisplay.BackdropMode = int16_t(c.backdropMode);
    stageDisplay.StageEffectMode = int16_t(c.effectMode);
    stageDisplay.StageEffectFlag = c.flag;
    EXPECT_EQ(RunFrame(), Order(c.backdropMode, c.effectMode, c.flag)) << c.backdropMode;
  }
}

TEST_F(WorldFrameTest, EffectsSpawnedInAFrameAreDrawnFromTheNextAndEndInTime) {
  // The effect is spawned before any frame. One frame moves it to State 2, and 60 more are enough
  // for a small explosion in the middle band to end.
  int slot = SpawnEffect(EFFECT_SMALL_EXPLOSION, 300, 200, 0, 0, 0, EFFECT_BAND_MIDDLE, 1.0);
  RunFrame();
  EXPECT_EQ(Effects[slot].State, 2);
  for (int i = 0; i < 60; ++i) RunFrame();
  EXPECT_EQ(CountLiveEffects(EFFECT_BAND_MIDDLE), 0);
}

TEST_F(WorldFrameTest, StageClockRunsOnlyWhileThePlayerSteers) {
  // Trace: in a plain frame the timer goes from 2 to 1. A nonzero clearCounter holds it at 1. With
  // clearCounter back at 0 it drops to 0, while BulletClearTimer counts down from 2 to 1 in the
  // same frame.
  game.stageTimer = 2;
  RunFrame();
  EXPECT_EQ(game.stageTimer, 1);
  game.clearCounter = 5;
  RunFrame();
  EXPECT_EQ(game.stageTimer, 1);
  game.clearCounter = 0;
  world.BulletClearTimer = 2;
  RunFrame();
  EXPECT_EQ(game.stageTimer, 0);
  EXPECT_EQ(world.BulletClearTimer, 1);
}

}  // namespace
