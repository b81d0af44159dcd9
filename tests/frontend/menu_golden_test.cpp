/*
 * Renders the title pages, the save list and the pause overlay headless and compares each with a
 * stored golden image; an empty result means a match. It is skipped when the generated game data
 * is missing. SetUp resets the game state, default settings with a window and default bindings,
 * then loads the common graphics; TearDown frees them and restores the settings. Each test builds
 * its input timeline before drawing, so presses land on known frames, and compares a frame that
 * has been drawn but not yet ended.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "base/game_state.h"
#include "base/input.h"
#include "base/state_record.h"
#include "frontend/menu_driver.h"
#include "frontend/save_slots.h"
#include "frontend/slot_screens.h"
#include "frontend/title_menu.h"
#include "media/asset_catalog.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "presentation/hud.h"
#include "shell/stage_flow.h"
#include "support/golden_image.h"
#include "support/skip.h"

namespace {

constexpr int DOWN = KEY_ARROW_DOWN;
constexpr int ENTER = KEY_RETURN;

// Menus drawn headless with the generated fonts and pictures.
class MenuGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked before any platform or file setup, so a skipped test leaves nothing to undo.
    if (!test::GameDataAvailable()) GT_SKIP("the game data has not been generated");
    test::StartHeadlessPlatform();
    test::LinkGameData(dir);
    state::ResetGameState();
    savedSettings = settings;
    // Default settings keep the pictures independent of the settings in effect before the test.
    // savedSettings puts those back in TearDown.
    settings = Settings{};
    settings.windowMode = true;
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
    NewGameReset();
    LoadCommonGraphics();
  }
  void TearDown() override {
    FreeCommonGraphics();
    settings = savedSettings;
  }
  // Runs the title until `frames` frames have passed and draws one more without ending it.
  void DrawTitleAfter(int frames) {
    BeginTitleMenu();
    for (int i = 0; i < frames; ++i) {
      TitleMenuFrame();
      EndFrame(true);
      AdvanceTitleClocks();
    }
    TitleMenuFrame();
  }
  void Finish() {
    EndFrame(true);
    EndTitleMenu();
  }
  test::ScratchDirectory dir;
  Settings savedSettings;
};

TEST_F(MenuGoldenTest, TitleMainPage) {
  test::MenuTimeline timeline;
  DrawTitleAfter(40);  // the overlay has faded in
  EXPECT_EQ(test::CompareWithGolden("title_main"), "");
  Finish();
}

TEST_F(MenuGoldenTest, DifficultyPageWithRecords) {
  game.highScores[0][4] = 250000;
  game.highScores[1][4] = 1234567;
  // At 60 frames a second this is 3723 seconds times 60, which is 223380 frames.
  game.bestTimes[1] = (1 * 3600 + 2 * 60 + 3) * 60;  // 1:02:03
  test::MenuTimeline timeline;
  timeline.Keys({ENTER, DOWN});
  // The picture is taken four frames after the last press began, so that press has had time to
  // show.
  DrawTitleAfter(timeline.lastPress() + 4);
  EXPECT_EQ(test::CompareWithGolden("title_difficulty"), "");
  Finish();
}

TEST_F(MenuGoldenTest, KeyConfigPage) {
  test::MenuTimeline timeline;
  settings.keyBinding[KEY_JUMP] = 44;  // Z
  timeline.Keys({DOWN, DOWN, ENTER, ENTER, DOWN, DOWN, DOWN, DOWN});
  DrawTitleAfter(timeline.lastPress() + 4);
  EXPECT_EQ(test::CompareWithGolden("key_config"), "");
  Finish();
}

TEST_F(MenuGoldenTest, SaveList) {
  // The game fields are set before each SlotLine call, and game is restored afterwards, so the
  // slot screen opens with the reset state.
  GameState saved = game;
  game.Difficulty = 1;
  game.Stage = 20;
  game.stageSnapshot.score = 1234560;
  game.stageSnapshot.hp = 150;
  dir.Write("Option/sav/save01.dat", SlotLine(1, 2026, 7, 14, 21, 5) + "\r\n");
  game.Difficulty = 3;
  game.Stage = 41;
  game.stageSnapshot.score = 98765432;
  game.stageSnapshot.hp = 12;
  dir.Write("Option/sav/save03.dat", SlotLine(3, 2026, 12, 31, 23, 59) + "\r\n");
  // This slot is written as literal text rather than through SlotLine.
  dir.Write("Option/sav/save04.dat", "2026 1 1 0 0 9 9\r\n");
  game = saved;
  test::MenuTimeline timeline;
  timeline.Key(DOWN);
  BeginSlotScreen(true);
  // The loop uses <=, so it runs lastPress + 3 full frames before the compared one is drawn.
  for (int i = 0; i <= timeline.lastPress() + 2; ++i) {
    SlotScreenFrame();
    EndFrame(true);
    AdvanceSlotScreenClocks();
  }
  SlotScreenFrame();
  EXPECT_EQ(test::CompareWithGolden("save_list"), "");
  EndFrame(true);
}

TEST_F(MenuGoldenTest, PauseMenuOnASaveableStage) {
  game.Stage = 20;
  game.paused = true;
  game.pauseCursor = 3;  // SAVE, with its help below the items
  game.score = 52340;
  game.hp = 160;
  game.Difficulty = 1;
  std::snprintf(game.difficultyLabels[1], sizeof game.difficultyLabels[1], "NORMAL");
  frame.fps = 59;
  hud.hudBarFade = 0;
  inputState.PadMode = true;
  inputState.MouseMode = false;
  // A plain field under the veil, where the frozen world would be.
  platform::SetDrawArea(0, 0, 640, 400);
  platform::DrawBox(0, 0, 640, 400, platform::Rgb(40, 52, 70), true);
  platform::ResetDrawArea();
  // No stage runs. With game.paused set, DrawHud alone draws the overlay that is compared.
  DrawHud();
  EXPECT_EQ(test::CompareWithGolden("pause_menu"), "");
  EndFrame(true);
}

}  // namespace
