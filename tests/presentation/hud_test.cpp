/*
 * Checks the HUD's numbers and drawing on a headless platform. Pure helpers such as the bar
 * lengths, the stage-start cover and the pause help are called directly. DrawHud, DrawShakeBars
 * and DrawHazardOverlay draw over a back buffer that Paint first fills with one colour, and Pixel
 * then samples the result. SetUp places play on stage 5, 100 frames in, with the panel cover at 0
 * and normal control.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/play_modes.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "core/hazard_overlay.h"
#include "core/world_state.h"
#include "media/hud_state.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "shell/session.h"
#include "support/harness.h"

namespace {

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartHeadlessPlatform();
    BuildAngleTables();
    state::ResetGameState();
    game.Stage = 5;
    game.stageFrames = 100;
    hud.hudBarFade = 0;
    ControlMode = CONTROL_NORMAL;
  }

  // Paints the whole back buffer one colour, so what a drawing touched shows.
  static void Paint(uint32_t rgb) {
    platform::ResetDrawArea();
    platform::SetBlend(platform::BLEND_NONE, 255);
    platform::FillTarget(rgb);
  }
  static uint32_t Pixel(int x, int y) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    platform::ReadTargetPixels(0, &pixels, &w, &h);
    // The pixels are read row by row, so (x, y) sits at y*w + x; the caller keeps x and y inside
    // the target.
    return pixels[size_t(y) * w + x];
  }
};

// The HP bar is hp*96/200 rounded down, so 199 gives 95. The ammo bar is 55 at full and scales
// down, so 300 of 600 gives 27. Both keep at least 1 for any positive count, for example 3 hp or
// 12 of 600 ammo, and give 0 for zero or less.
TEST_F(HudTest, BarLengths) {
  struct HpCase { int32_t hp; int length; };
  for (HpCase c : {HpCase{200, 96}, {100, 48}, {199, 95}, {3, 1}, {1, 1}, {0, 0}}) {
    EXPECT_EQ(HpBarLength(c.hp), c.length) << c.hp << " hp";
  }
  struct AmmoCase { int32_t ammo, maximum; int length; };
  for (AmmoCase c : {AmmoCase{600, 600, 55}, {300, 600, 27}, {1, 600, 1}, {10, 600, 1}, {11, 600, 1},
                     {12, 600, 1}, {0, 600, 0}, {-1, 600, 0}, {40, 40, 55}}) {
    EXPECT_EQ(AmmoBarLength(c.ammo, c.maximum), c.length) << c.ammo << "/" << c.maximum;
  }
}

// Stage 1 stays fully covered through frame 16. The cover then drops 8 per frame, from 247 at
// frame 17 to 7 at 47 and 0 at 48. Stage 30 shifts all of this 32 frames later.
TEST_F(HudTest, StageStartFade) {
  struct Case { int stage; int32_t frames; int cover; };
  const Case cases[] = {
      {1, 0, 255}, {1, 15, 255}, {1, 16, 255}, {1, 17, 247}, {1, 47, 7}, {1, 48, 0},
      // Stage 30 stays black for 48 frames instead of 16.
      {30, 47, 255}, {30, 48, 255}, {30, 49, 247}, {30, 79, 7}, {30, 80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageStartCover(int16_t(c.stage), c.frames), c.cover) << "stage " << c.stage << " frame " << c.frames;
  }
}

// With the alarm on, flashLevel swings between 32 and 192 after the first update. Once the alarm
// is off, each update lowers it by 16 and clamps at 0: 40, 24, 8, then 0.
TEST_F(HudTest, AlarmGlowPulsesAndFades) {
  hud.alarmOn = 1;
  int16_t lowest = 255, highest = 0;
  for (int i = 0; i < 400; ++i) {
    UpdateAlarmGlow();
    if (i > 0) lowest = std::min(lowest, hud.flashLevel);
    highest = std::max(highest, hud.flashLevel);
  }
  EXPECT_EQ(hud.alarmShown, 1);
  EXPECT_EQ(lowest, 32);
  EXPECT_EQ(highest, 192);
  hud.alarmOn = 0;
  hud.flashLevel = 40;
  UpdateAlarmGlow();
  EXPECT_EQ(hud.flashLevel, 24);
  UpdateAlarmGlow();
  UpdateAlarmGlow();
  EXPECT_EQ(hud.flashLevel, 0);
  EXPECT_EQ(hud.flashStep, 1);
}

// On stage 2 the row number is the help file. Stages 1 and 43 show a two-row menu whose row 1 uses
// file 5. Rows outside the menu give -1.
TEST_F(HudTest, PauseHelpFollowsTheItemNotTheRow) {
  struct Case { int stage; int row; int file; };
  const Case cases[] = {
      {2, 0, 0}, {2, 1, 1}, {2, 5, 5},
      // The short menu's second row is RETURN: its help is that of the sixth file.
      {1, 0, 0}, {1, 1, 5}, {43, 1, 5},
      // A pointer over no row, or past the last row, shows no help.
      {2, -1, -1}, {1, -1, -1}, {1, 2, -1}, {2, 6, -1},
  };
  for (const Case& c : cases) {
    game.Stage = int16_t(c.stage);
    EXPECT_EQ(PauseHelpFile(c.row), c.file) << "stage " << c.stage << " row " << c.row;
  }
}

// A counter of 160 is left alone. At 161 the view goes black and the counter jumps to 9920, while
// 9950 stays black and unchanged.
TEST_F(HudTest, ClearedStageGoesBlackAndJumpsTheCounter) {
  struct Case { int32_t counter; int32_t after; bool black; };
  for (Case c : {Case{160, 160, false}, {161, 9920, true}, {9950, 9950, true}}) {
    game.clearCounter = c.counter;
    Paint(platform::Rgb(255, 255, 255));
    DrawHud();
    EXPECT_EQ(game.clearCounter, c.after) << c.counter;
    EXPECT_EQ(Pixel(320, 200) == platform::Rgb(0, 0, 0), c.black) << c.counter;
  }
}

// At 100 frames, hudBarFade falls 16 per frame in normal play. It rises 16 on a cleared stage or
// under scripted control. At 10 frames, during the black start, it stays where it is.
TEST_F(HudTest, PanelCoverFollowsPlay) {
  struct Case {
    const char* name;
    int32_t frames, clearCounter;
    ControlModeValue mode;
    int16_t before, after;
  };
  const Case cases[] = {
      {"play lifts the cover 16 a frame", 100, 0, CONTROL_NORMAL, 255, 239},
      {"the black start keeps it", 10, 0, CONTROL_NORMAL, 255, 255},
      {"a cleared stage brings it back", 100, 3, CONTROL_NORMAL, 0, 16},
      {"a scripted walk brings it back", 100, 0, CONTROL_SCRIPTED, 100, 116},
  };
  for (const Case& c : cases) {
    SetUp();
    game.stageFrames = c.frames;
    game.clearCounter = c.clearCounter;
    ControlMode = c.mode;
    hud.hudBarFade = c.before;
    DrawHud();
    EXPECT_EQ(hud.hudBarFade, c.after) << c.name;
  }
}

// A scene leaves the screen under a black veil; the stage after it must start without it,
// and without anything the last stage left on the overlay.
TEST_F(HudTest, AStageStartsWithACleanOverlay) {
  hud.fadeLevel = 255;
  hud.flashLevel = 120;
  hud.alarmShown = 1;
  hud.hudBarFade = 0;
  hud.trappedReveal = 130;
  std::snprintf(hud.hudCaption, sizeof hud.hudCaption, "& CORE");
  game.timeUpPulse = 17;
  ResetStageForPlay();
  EXPECT_EQ(hud.fadeLevel, 0);
  EXPECT_EQ(hud.flashLevel, 0);
  EXPECT_EQ(hud.alarmShown, 0);
  EXPECT_EQ(hud.hudBarFade, 255);
  EXPECT_EQ(hud.trappedReveal, TRAPPED_INACTIVE);
  EXPECT_STREQ(hud.hudCaption, "");
  EXPECT_EQ(game.timeUpPulse, 0);
}

// Two draws, one of them while paused, take the banner from 160 to 158.
TEST_F(HudTest, WeaponBannerCountsDownWheneverTheHudIsDrawn) {
  game.weaponBanner = 160;
  DrawHud();
  game.paused = true;
  DrawHud();
  EXPECT_EQ(game.weaponBanner, 158);
}

TEST_F(HudTest, TrappedMessageTypesOnStage3Only) {
  struct Case { int stage; int32_t before, after; };
  // Only stage 3 moves trappedReveal, from TRAPPED_START to -61; TRAPPED_INACTIVE stays put.
  for (Case c : {Case{3, TRAPPED_START, -61}, {3, TRAPPED_INACTIVE, TRAPPED_INACTIVE}, {4, TRAPPED_START, TRAPPED_START}}) {
    game.Stage = int16_t(c.stage);
    hud.trappedReveal = c.before;
    DrawHud();
    EXPECT_EQ(hud.trappedReveal, c.after) << "stage " << c.stage << " from " << c.before;
  }
}

// The black strip is as wide as the shift: ShakeX 3 blackens columns 0 to 2 and leaves column 3
// white. Vertical bars stay within the 400-row view, so row 400 is untouched under an up shift.
TEST_F(HudTest, ShakeBarsCoverTheUncoveredEdges) {
  const uint32_t white = platform::Rgb(255, 255, 255), black = platform::Rgb(0, 0, 0);
  struct Case {
    const char* name;
    int sx, sy;
    std::vector<std::pair<int, int>> blackPixels, whitePixels;
  };
  const Case cases[] = {
      {"right shift blacks the left edge", 3, 0, {{0, 100}, {2, 479}}, {{3, 100}, {639, 100}}},
      {"left shift blacks the right edge", -2, 0, {{638, 100}, {639, 0}}, {{637, 100}, {0, 100}}},
      {"down shift blacks the top", 0, 4, {{320, 0}, {320, 3}}, {{320, 4}, {320, 399}}},
      {"up shift blacks the bottom of the view", 0, -4, {{320, 396}, {320, 399}}, {{320, 395}, {320, 400}}},
      {"no shake, no bars", 0, 0, {}, {{0, 0}, {639, 399}}},
  };
  for (const Case& c : cases) {
    shake.ShakeX = c.sx;
    shake.ShakeY = c.sy;
    Paint(white);
    DrawShakeBars();
    for (auto [x, y] : c.blackPixels) EXPECT_EQ(Pixel(x, y), black) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.whitePixels) EXPECT_EQ(Pixel(x, y), white) << c.name << " at " << x << "," << y;
  }
}

// Axis 256 fills from hazardY down to the view's bottom, and axis 512 fills every column left of
// hazardX. A coordinate of -1 on the axis in use draws nothing, and a band below the 400-row view
// fills nothing.
TEST_F(HudTest, HazardBandFillsBehindItsEdge) {
  const uint32_t white = platform::Rgb(255, 255, 255), red = platform::Rgb(170, 70, 70);
  struct Case {
    const char* name;
    int16_t axis;
    double hazardX, hazardY;
    std::vector<std::pair<int, int>> redPixels, whitePixels;
  };
  const Case cases[] = {
      {"a climbing stage fills below the band", 256, -1, 300, {{0, 300}, {639, 399}}, {{320, 299}, {320, 0}}},
      {"a band not yet placed draws nothing", 256, -1, -1, {}, {{320, 399}, {320, 0}}},
      {"a sideways stage fills left of the band", 512, 100, -1, {{0, 0}, {99, 399}}, {{100, 200}, {639, 200}}},
      {"a sideways band not yet placed draws nothing", 512, -1, 300, {}, {{0, 0}, {320, 399}}},
      {"a band below the view fills nothing", 256, -1, 450, {}, {{320, 399}}},
  };
  for (const Case& c : cases) {
    world.scrollAxis = c.axis;
    world.hazardX = c.hazardX;
    world.hazardY = c.hazardY;
    world.hazardHalfSize = 96;
    Paint(white);
    DrawHazardOverlay();
    for (auto [x, y] : c.redPixels) EXPECT_EQ(Pixel(x, y), red) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.whitePixels) EXPECT_EQ(Pixel(x, y), white) << c.name << " at " << x << "," << y;
  }
}

}  // namespace
