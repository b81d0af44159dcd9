/*
 * Runs the game-over menu headless on stage 30 at difficulty 1 and checks what each choice leaves
 * in game.exitReason, game.Stage and the restart stage. The menu is driven either whole through
 * GameOverMenu or frame by frame through BeginGameOverMenu, GameOverFrame and GameOverAfterFrame.
 * The input comes from a MenuTimeline.
 */
#include <gtest/gtest.h>

#include "base/game_state.h"
#include "base/state_record.h"
#include "frontend/game_over_menu.h"
#include "frontend/menu_driver.h"
#include "shell/stage_flow.h"

namespace {

constexpr int DOWN = KEY_ARROW_DOWN;
constexpr int ENTER = KEY_RETURN;

class GameOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    NewGameReset();
    game.Difficulty = 1;
    game.Stage = 30;
    game.exitReason = STAGE_EXIT_GAME_OVER;
  }
  test::ScratchDirectory dir;
};

TEST_F(GameOverTest, Choices) {
  struct Case {
    const char* name;
    std::initializer_list<int> keys;
    StageExit reason;
    int16_t stage, restartStage;
  };
  const Case cases[] = {
      {"RETRY", {ENTER}, STAGE_EXIT_RETRY, 30, -1},
      {"AREA RESTART from stage 30 restarts at 25", {DOWN, ENTER}, STAGE_EXIT_RESTART_AT, 30, 25},
      {"QUIT", {DOWN, DOWN, ENTER}, STAGE_EXIT_GAME_OVER, 0, -1},
  };
  for (const Case& c : cases) {
    // SetUp runs only once per TEST_F, and each case changes game, so it is rerun at the start of
    // every case.
    SetUp();
    test::MenuTimeline timeline;
    // The first key comes 20 frames plus one gap in, and the rest follow a gap apart.
    timeline.Wait(20).Keys(c.keys);
    int16_t restartStage = -1;
    EXPECT_TRUE(GameOverMenu(&restartStage)) << c.name;
    EXPECT_EQ(game.exitReason, c.reason) << c.name;
    EXPECT_EQ(game.Stage, c.stage) << c.name;
    EXPECT_EQ(restartStage, c.restartStage) << c.name;
    // One frame more than the press frame plus 8 matches the timeline's frame count, which counts
    // every input read.
    EXPECT_EQ(timeline.frames(), timeline.lastPress() + 9) << c.name << ": closes 8 frames after the choice";
  }
}

TEST_F(GameOverTest, ItemsAppearOnTheSeventeenthFrame) {
  for (int pressFrame = 1; pressFrame <= 18; ++pressFrame) {
    SetUp();
    test::MenuTimeline timeline;
    // A zero gap puts the press at index pressFrame - 1, the last frame the loop runs.
    timeline.Wait(pressFrame - 1).Key(ENTER, 1, 0);
    BeginGameOverMenu();
    int16_t restartStage = -1;
    for (int n = 1; n <= pressFrame; ++n) {
      GameOverFrame();
      GameOverAfterFrame(&restartStage);
    }
    EXPECT_EQ(gameOverScreen.itemsShown, pressFrame >= 17) << "frame " << pressFrame;
    EXPECT_EQ(game.exitReason, pressFrame >= 17 ? STAGE_EXIT_RETRY : STAGE_EXIT_GAME_OVER)
        << "Enter on frame " << pressFrame;
  }
}

TEST_F(GameOverTest, EscapeHeldAtTheStartGoesToTheTitleAtOnce) {
  game.score = 5000;
  test::MenuTimeline timeline;
  // A zero gap holds Escape from the very first frame, for 30 frames.
  timeline.Key(KEY_ESCAPE, 30, 0);
  int16_t restartStage = -1;
  EXPECT_TRUE(GameOverMenu(&restartStage));
  EXPECT_EQ(game.Stage, 0);
  EXPECT_EQ(timeline.frames(), 1);
  // The new best score was written before the screen showed anything.
  EXPECT_EQ(game.highScores[1][4], 5000);
  EXPECT_EQ(dir.Read("Option/score1.dat"), "0 0 0 0 5000\r\n");
}

}  // namespace
