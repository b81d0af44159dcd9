/*
 * Exercises the title menu, run either whole through TitleMenu or frame by frame through
 * BeginTitleMenu, RunFrames and EndTitleMenu. Input is scripted on a MenuTimeline with keys,
 * pointer moves, clicks and pad buttons. SetUp resets the global game and forces window mode, low
 * resolution and aspect 0; TearDown restores the saved settings and clears frame.bindingCapture,
 * because tests change both globals. Checks cover the page reached, the cursor, changes to
 * settings and the frame on which the menu ends.
 */
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "frontend/menu_driver.h"
#include "frontend/title_menu.h"
#include "media/frame.h"
#include "media/hud_state.h"

namespace {

constexpr int UP = KEY_ARROW_UP;
constexpr int DOWN = KEY_ARROW_DOWN;
constexpr int LEFT = KEY_ARROW_LEFT;
constexpr int RIGHT = KEY_ARROW_RIGHT;
constexpr int ENTER = KEY_RETURN;
constexpr int ESC = KEY_ESCAPE;

class TitleMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    savedSettings = settings;
    settings.windowMode = true;
    settings.highResolution = false;
    settings.aspectMode = 0;
  }
  void TearDown() override {
    settings = savedSettings;
    frame.bindingCapture = false;
  }
  // Runs frames of an open title menu the way TitleMenu does, until an outcome or `count`.
  TitleOutcome RunFrames(int count) {
    // Uses the same order as the menu loop: handle a frame, stop on any outcome other than
    // TITLE_STAY, then end the frame and advance the menu clocks.
    for (int i = 0; i < count; ++i) {
      TitleOutcome outcome = TitleMenuFrame();
      if (outcome != TITLE_STAY) return outcome;
      EndFrame(true);
      AdvanceTitleClocks();
    }
    return TITLE_STAY;
  }
  test::ScratchDirectory dir;
  Settings savedSettings;
};

TEST_F(TitleMenuTest, ChoosingADifficultyStartsStageOne) {
  struct Case {
    const char* name;
    std::initializer_list<int> keys;
    int16_t difficulty;
  };
  // The first Enter opens the difficulty page with the cursor on EASY. Its rows run EASY, NORMAL,
  // HARD, INSANE, RETURN, and UP from EASY wraps to RETURN. Reopening the page puts the cursor
  // back on EASY, so DOWN DOWN reaches HARD (2).
  const Case cases[] = {
      {"EASY", {ENTER, ENTER}, 0},
      {"NORMAL", {ENTER, DOWN, ENTER}, 1},
      {"INSANE, up from EASY wraps through RETURN", {ENTER, UP, UP, ENTER}, 3},
      {"RETURN and back", {ENTER, UP, ENTER, ENTER, DOWN, DOWN, ENTER}, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    test::MenuTimeline timeline;
    timeline.Keys(c.keys);
    EXPECT_TRUE(TitleMenu()) << c.name;
    EXPECT_EQ(game.Difficulty, c.difficulty) << c.name;
    EXPECT_EQ(game.Stage, 1) << c.name;
    EXPECT_EQ(timeline.frames(), timeline.lastPress() + 1) << c.name << ": left on the confirm";
  }
}

TEST_F(TitleMenuTest, EscapeOnAnyPageEndsTheProgram) {
  struct Case {
    const char* page;
    std::initializer_list<int> keys;
  };
  // On the config page, the cursor starts on KEY CONFIG, DOWN reaches MOUSE and then PAD, and UP
  // wraps through RETURN to DISPLAY and then SOUND. UP on the main page wraps to QUIT.
  const Case cases[] = {
      {"main", {ESC}},
      {"difficulty", {ENTER, ESC}},
      {"config", {DOWN, DOWN, ENTER, ESC}},
      {"key config", {DOWN, DOWN, ENTER, ENTER, ESC}},
      {"mouse config", {DOWN, DOWN, ENTER, DOWN, ENTER, ESC}},
      {"display", {DOWN, DOWN, ENTER, UP, UP, ENTER, ESC}},
      {"quit row", {UP, ENTER}},
  };
  for (const Case& c : cases) {
    SetUp();
    game.Stage = 5;
    test::MenuTimeline timeline;
    timeline.Keys(c.keys);
    EXPECT_FALSE(TitleMenu()) << c.page;
    // Quitting clears the stage and sets leaveStage.
    EXPECT_EQ(game.Stage, 0) << c.page;
    EXPECT_TRUE(game.leaveStage) << c.page;
    EXPECT_EQ(timeline.frames(), timeline.lastPress() + 1) << c.page;
  }
}

TEST_F(TitleMenuTest, EscapeThatClosesTheLoadScreenDoesNotQuit) {
  test::MenuTimeline timeline;
  // LOAD, then Escape held for a while to leave the list, then a new game on HARD.
  timeline.Keys({DOWN, ENTER}).Key(ESC, 12).Wait(20).Keys({UP, ENTER, DOWN, DOWN, ENTER});
  EXPECT_TRUE(TitleMenu());
  EXPECT_EQ(game.Difficulty, 2);
  EXPECT_TRUE(game.continueUsed) << "looking at the load list counts as a continue";
}

TEST_F(TitleMenuTest, IntroIgnoresInputUntilTheMenuHasFadedIn) {
  hud.fadeLevel = 255;  // coming from the logo
  test::MenuTimeline timeline;
  // Enter pressed every 4 frames from the start.
  for (int i = 0; i < 40; ++i) timeline.Key(ENTER, 1, 4);
  BeginTitleMenu();
  int firstReady = -1, firstAccepted = -1;
  for (int n = 0; n < 160 && firstAccepted < 0; ++n) {
    RunFrames(1);
    if (firstReady < 0 && titleMenu.menuFade == MENU_FADE_READY) firstReady = n;
    if (titleMenu.page != PAGE_MAIN) firstAccepted = n;
  }
  EndTitleMenu();
  // 32 frames of fade, 20 of zoom, 6 of glitch, 24 of menu fade.
  EXPECT_GE(firstReady, 78);
  // Enter arrives every 4 frames, so the first accepted press must land soon after the menu is
  // ready, and none before it.
  EXPECT_GE(firstAccepted, firstReady);
  EXPECT_LT(firstAccepted, firstReady + 8);
}

TEST_F(TitleMenuTest, PointerOverNoRowSelectsNothing) {
  test::MenuTimeline timeline;
  // y 440 is below QUIT. Rows start at y 300 and are 32 apart, so y 369 lands on row 2, CONFIG.
  timeline.MoveTo(200, 440).Click().Wait(10).MoveTo(200, 300 + 2 * 32 + 5).Click();
  // The frame on which the second move happens, just before its click.
  const int secondMove = timeline.lastPress() - test::MenuTimeline::GAP;
  BeginTitleMenu();
  RunFrames(secondMove);
  EXPECT_TRUE(inputState.MouseMode);
  EXPECT_EQ(titleMenu.cursor, -1) << "below QUIT";
  EXPECT_EQ(titleMenu.page, PAGE_MAIN) << "the click did nothing";
  RunFrames(test::MenuTimeline::GAP + 1);
  EXPECT_EQ(titleMenu.page, PAGE_CONFIG) << "a click on CONFIG";
  EndTitleMenu();
}

TEST_F(TitleMenuTest, ClickOverNoRowDoesNothingOnAnyPage) {
  struct Case {
    const char* page;
    std::initializer_list<int> keys;
    int32_t expected;
  };
  const Case cases[] = {
      {"difficulty", {ENTER}, PAGE_DIFFICULTY},
      {"config", {DOWN, DOWN, ENTER}, PAGE_CONFIG},
      {"key config", {DOWN, DOWN, ENTER, ENTER}, PAGE_KEY_CONFIG},
      {"mouse config", {DOWN, DOWN, ENTER, DOWN, ENTER}, PAGE_MOUSE_CONFIG},
      {"pad config", {DOWN, DOWN, ENTER, DOWN, DOWN, ENTER}, PAGE_PAD_CONFIG},
      {"sound", {DOWN, DOWN, ENTER, UP, UP, UP, ENTER}, PAGE_SOUND},
      {"display", {DOWN, DOWN, ENTER, UP, UP, ENTER}, PAGE_DISPLAY},
  };
  for (const Case& c : cases) {
    SetUp();
    const Settings before = settings;
    test::MenuTimeline timeline;
    // Below the last row of every page, then a click and Enter.
    timeline.Keys(c.keys).MoveTo(300, 475).Click().Key(ENTER);
    BeginTitleMenu();
    EXPECT_EQ(RunFrames(timeline.lastPress() + 2), TITLE_STAY) << c.page;
    EXPECT_EQ(titleMenu.page, c.expected) << c.page;
    EXPECT_EQ(titleMenu.cursor, -1) << c.page;
    EXPECT_EQ(ScreenCode(settings), ScreenCode(before)) << c.page;
    EXPECT_EQ(settings.seVolume, before.seVolume) << c.page;
    EXPECT_EQ(settings.mouseSensitivity, before.mouseSensitivity) << c.page;
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) EXPECT_EQ(settings.keyBinding[i], DEFAULT_KEY_BINDING[i]) << c.page;
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) EXPECT_EQ(settings.padBinding[i], DEFAULT_PAD_BINDING[i]) << c.page;
    EndTitleMenu();
  }
}

TEST_F(TitleMenuTest, DisplayChangeRebuildsAndReopensOnDisplay) {
  test::MenuTimeline timeline;
  // CONFIG, DISPLAY, RESOLUTION, right.
  timeline.Keys({DOWN, DOWN, ENTER, DOWN, DOWN, DOWN, DOWN, ENTER, DOWN, RIGHT});
  EXPECT_FALSE(TitleMenu());
  EXPECT_EQ(game.displayRestart, 1);
  EXPECT_TRUE(settings.highResolution);
  EXPECT_EQ(timeline.frames(), timeline.lastPress() + 1) << "the menu ends on the change";
  // The outer loop rebuilds the display and marks the rebuild.
  game.displayRestart = 2;
  BeginTitleMenu();
  EXPECT_EQ(titleMenu.page, PAGE_DISPLAY);
  EXPECT_EQ(game.displayRestart, 0);
  EndTitleMenu();
}

TEST_F(TitleMenuTest, AspectAloneNeedsNoRebuild) {
  settings.highResolution = true;
  test::MenuTimeline timeline;
  timeline.Keys({DOWN, DOWN, ENTER, DOWN, DOWN, DOWN, DOWN, ENTER, DOWN, DOWN, RIGHT, LEFT});
  BeginTitleMenu();
  RunFrames(timeline.lastPress() + 1);
  EXPECT_EQ(game.displayRestart, 0);
  // The second DOWN reaches the aspect row; an aspect change alone keeps displayRestart at 0.
  EXPECT_EQ(settings.aspectMode, 0) << "right then left";
  EndTitleMenu();
}

TEST_F(TitleMenuTest, KeyConfigBindsKeysAndSwaps) {
  test::MenuTimeline timeline;
  // KEY CONFIG; DOWN arrow to JUMP moves the cursor and binds nothing; A binds JUMP.
  timeline.Keys({DOWN, DOWN, ENTER, ENTER, DOWN, DOWN, DOWN, DOWN}).Key(30);
  BeginTitleMenu();
  // Stops one frame before the A press is read.
  RunFrames(timeline.lastPress() - 1);
  EXPECT_EQ(titleMenu.cursor, KEY_JUMP);
  for (int i = 0; i < KEY_BINDING_COUNT; ++i) EXPECT_EQ(settings.keyBinding[i], DEFAULT_KEY_BINDING[i]) << i;
  RunFrames(2);
  EXPECT_EQ(settings.keyBinding[KEY_JUMP], 30);
  EXPECT_EQ(settings.keyBinding[KEY_LEFT], 57);
  EXPECT_TRUE(frame.bindingCapture) << "no screenshots while keys are being bound";
  EndTitleMenu();
}

TEST_F(TitleMenuTest, KeyConfigIgnoresTheBoundDirectionKeys) {
  test::MenuTimeline timeline;
  // S is bound to DOWN: on KEY CONFIG it is a key to bind, not a cursor move.
  timeline.Keys({DOWN, DOWN, ENTER, ENTER}).Key(31);
  BeginTitleMenu();
  RunFrames(timeline.lastPress() + 2);
  EXPECT_EQ(titleMenu.cursor, KEY_LEFT);
  EXPECT_EQ(settings.keyBinding[KEY_LEFT], 31);
  EXPECT_EQ(settings.keyBinding[KEY_DOWN], 30);
  EndTitleMenu();
}

TEST_F(TitleMenuTest, PadConfigBindsButtonsAndDefaultRestores) {
  test::MenuTimeline timeline;
  // PAD CONFIG; pad button 3 (index 6) on SHOT; then DEFAULT.
  timeline.Keys({DOWN, DOWN, ENTER, DOWN, DOWN, ENTER}).PadButton(6);
  BeginTitleMenu();
  RunFrames(timeline.lastPress() + 2);
  EXPECT_EQ(settings.padBinding[PAD_SHOT], 6);
  EXPECT_EQ(settings.padBinding[PAD_BLADE], 4);
  timeline.Keys({UP, UP, ENTER});  // up from SHOT wraps to RETURN, then DEFAULT
  RunFrames(3 * test::MenuTimeline::GAP + 2);
  for (int i = 0; i < PAD_BINDING_COUNT; ++i) EXPECT_EQ(settings.padBinding[i], DEFAULT_PAD_BINDING[i]) << i;
  EndTitleMenu();
}

TEST_F(TitleMenuTest, HoldingRightRaisesTheVolumeThenRepeats) {
  settings.seVolume = 95;
  test::MenuTimeline timeline;
  // The first RIGHT on the sound page's first row raises the volume once. Holding it repeats after
  // 16 frames, then at least every third frame, and stops at 100.
  timeline.Keys({DOWN, DOWN, ENTER, DOWN, DOWN, DOWN, ENTER}).Key(RIGHT, 40);
  BeginTitleMenu();
  RunFrames(timeline.lastPress() + 1);
  EXPECT_EQ(settings.seVolume, 96);
  RunFrames(15);
  EXPECT_EQ(settings.seVolume, 96) << "no repeat before 16 frames";
  RunFrames(1);
  EXPECT_EQ(settings.seVolume, 97);
  RunFrames(10);
  EXPECT_EQ(settings.seVolume, 100) << "stops at 100";
  EndTitleMenu();
}

TEST_F(TitleMenuTest, MouseArrowsChangeTheSensitivity) {
  settings.mouseSensitivity = 5;
  test::MenuTimeline timeline;
  // MOUSE CONFIG with the keys, then the pointer on the right arrow of its row, then on the
  // left arrow. At sensitivity 6 the pointer moves 6/5 of the way: 430 - 55 x 6/5 = 364.
  timeline.Keys({DOWN, DOWN, ENTER, DOWN, ENTER}).MoveTo(430, 200).Click().MoveTo(375, 200).Click().Click();
  BeginTitleMenu();
  RunFrames(timeline.lastPress() + 2);
  EXPECT_EQ(inputState.MouseX, 364);
  EXPECT_EQ(settings.mouseSensitivity, 4);
  EndTitleMenu();
}

}  // namespace
