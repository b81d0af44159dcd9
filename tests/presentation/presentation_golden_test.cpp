#include <gtest/gtest.h>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "base/state_record.h"
#include "core/camera.h"
#include "media/asset_catalog.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/weapon_table.h"
#include "player/weapons.h"
#include "presentation/hud.h"
#include "presentation/results.h"
#include "shell/session.h"
#include "support/golden_image.h"
#include "support/skip.h"

namespace {

// Screens drawn headless with the generated fonts and pictures, compared with fixtures.
class PresentationGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::GameDataAvailable()) GT_SKIP("the game data has not been generated");
    test::StartHeadlessPlatform();
    test::LinkGameData(dir);
    state::ResetGameState();
    ResetSession();
    LoadCommonGraphics();
    std::snprintf(game.difficultyLabels[1], sizeof game.difficultyLabels[1], "NORMAL");
    game.Difficulty = 1;
    ControlMode = CONTROL_NORMAL;
    platform::ResetDrawArea();
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
  void TearDown() override {
    FreeCommonGraphics();
    platform::Present();
  }
  test::ScratchDirectory dir;
};

TEST_F(PresentationGoldenTest, HudInPlay) {
  game.Stage = 14;
  game.stageFrames = 408;  // the weapon cursor at its brightest
  game.stageTimer = int16_t((2 * 60 + 7) * 60 + 30);  // 2:07 on the clock
  game.score = 1234567;
  game.highScores[1][4] = 2500000;
  game.hp = 130;
  game.weapons = NewGameWeapons();
  game.weapons.current = WEAPON_RIFLE;
  game.weapons.ammo[WEAPON_RIFLE] = 455;
  game.weapons.level[WEAPON_RIFLE] = 1;
  game.weapons.ammo[WEAPON_GRENADE] = 3;
  game.weapons.ammo[WEAPON_RAILGUN] = 30;
  game.weapons.level[WEAPON_RAILGUN] = 2;
  game.weaponBanner = 100;
  game.weaponBannerNew = true;
  frame.fps = 59;
  hud.hudBarFade = 0;
  hud.bossGaugeOn = true;
  hud.bossGauge = 90;
  // Aiming with the mouse at a point right of the mech.
  inputState.PadMode = false;
  inputState.resumeMouseX = 420;
  inputState.resumeMouseY = 180;
  player.MouseAngle = 20;
  // A dark field for the overlay to sit on, with the weapon label beside the cursor.
  platform::SetDrawArea(0, 0, 640, 400);
  platform::DrawBox(0, 0, 640, 400, platform::Rgb(40, 52, 70), true);
  DrawWeaponLabel();
  DrawHud();
  EXPECT_EQ(test::CompareWithGolden("hud_play"), "");
}

TEST_F(PresentationGoldenTest, AreaResultRevealing) {
  game.Difficulty = 2;
  game.areaDestructionScore = 845210;
  game.areaPlayFrames = (11 * 60 + 42) * 60;
  game.hp = 120;
  game.continueUsed = false;
  game.highScores[2][0] = 3000000;
  AreaResultFigures figures = SettleAreaResult(0);
  ResultLine lines[RESULT_LINES_MAX];
  int count = AreaResultLines(0, figures, lines);
  int gradient = platform::LoadImage("data/demo/alphablack.png");
  // A little past halfway down: the lower lines are still under the wipe.
  DrawResultFrame(lines, count, gradient, 300);
  platform::FreeImage(gradient);
  EXPECT_EQ(test::CompareWithGolden("area_result"), "");
}

}  // namespace
