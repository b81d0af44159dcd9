/*
 * Runs PlayDemo and ShowLogo under a ScriptedScreen, which supplies scripted input for each frame
 * and counts frames. The tests check how long the story scenes and the logo last, and how SHOT,
 * JUMP, Enter and Escape cut them short. Before each case the fixture resets the game state and
 * writes scene scripts into a scratch directory. Each case then checks the frame count, the stage
 * left in game, and the veil left in hud.fadeLevel.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/game_state.h"
#include "base/state_record.h"
#include "media/hud_state.h"
#include "presentation/demo_scenes.h"
#include "screen_driver.h"
#include "support/harness.h"

namespace {

using Script = test::ScriptedScreen::Script;

std::string ScriptOf(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "LINE " + std::to_string(i) + " OF THE SCENE\r\n";
  return text;
}

// Sets pad bit pad on frames n with from <= n < to. The range is half-open, so
// Hold(PAD_BUTTON_JUMP, 0, 1) holds JUMP on frame 0 only.
Script Hold(int pad, int from, int to) {
  return [=](int n, platform::InputFrame* f) {
    if (n >= from && n < to) f->padBits = uint16_t(f->padBits | (1u << pad));
  };
}

// Holds mouse button 1 over the same half-open range, for example HoldShot(20, FOREVER) from frame
// 20 on.
Script HoldShot(int from, int to) {
  return [=](int n, platform::InputFrame* f) {
    if (n >= from && n < to) f->mouseButtons = 1;
  };
}

constexpr int PAD_BUTTON_JUMP = 5;   // pad bit of button 2, the default JUMP
// 2^30 lies past any frame a scene reaches, so a hold ending here never lets go.
constexpr int FOREVER = 1 << 30;

class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    // Scene lengths come from these line counts. The one-line closing script on NORMAL runs 130
    // frames and the three-line one on HARD runs 258, so each extra line costs 64 frames.
    scratch.Write("data/demo/demo1.txt", ScriptOf(3));
    scratch.Write("data/demo/demo43_1.txt", ScriptOf(1));
    scratch.Write("data/demo/demo43_2.txt", ScriptOf(3));
  }
  test::ScratchDirectory scratch;
};

// None of these stage and timing pairs has a scene. PlayDemo returns true without running a frame
// and leaves fadeLevel at 7 and the stage as it was.
TEST_F(DemoSceneTest, StagesWithoutASceneOnlyShowTheLoadingFrame) {
  struct Case { int stage; bool beforeStage; };
  for (Case c : {Case{2, true}, {12, true}, {42, false}, {43, true}}) {
    game.Stage = int16_t(c.stage);
    hud.fadeLevel = 7;
    test::ScriptedScreen screen([](int, platform::InputFrame*) {});
    EXPECT_TRUE(PlayDemo(int16_t(c.stage), c.beforeStage)) << c.stage;
    EXPECT_EQ(screen.frames(), 0) << c.stage;
    EXPECT_EQ(hud.fadeLevel, 7) << c.stage;
    EXPECT_EQ(game.Stage, c.stage);
  }
}

TEST_F(DemoSceneTest, TypingSpeedUpSkipAndLeave) {
  struct Case {
    const char* name;
    int stage;
    int difficulty;
    Script script;
    int frames;
    bool leftForTitle;
  };
  const Case cases[] = {
      {"three lines type out, then 64 byte-steps of pause", 1, 1, [](int, platform::InputFrame*) {}, 258, false},
      {"a missing script ends after about 66 frames", 6, 1, [](int, platform::InputFrame*) {}, 66, false},
      {"SHOT held from the previous screen does nothing", 1, 1, HoldShot(0, FOREVER), 258, false},
      {"a released and pressed SHOT completes a line a frame", 1, 1, HoldShot(20, FOREVER), 57, false},
      {"SHOT must be let go once before it counts", 1, 1,
       [](int n, platform::InputFrame* f) { f->mouseButtons = n < 20 || n >= 30; }, 67, false},
      {"JUMP on the first frame skips the whole scene", 1, 1, Hold(PAD_BUTTON_JUMP, 0, 1), 1, false},
      {"the closing scene on NORMAL reads demo43_1", 43, 1, [](int, platform::InputFrame*) {}, 130, false},
      {"the closing scene on HARD reads demo43_2", 43, 2, [](int, platform::InputFrame*) {}, 258, false},
      {"Escape leaves for the title", 1, 1, [](int n, platform::InputFrame* f) { f->keys[1] = n >= 10; }, 11,
       true},
  };
  for (const Case& c : cases) {
    SetUp();
    game.Stage = int16_t(c.stage);
    game.Difficulty = int16_t(c.difficulty);
    test::ScriptedScreen screen(c.script);
    // The closing stage 43 is called with beforeStage false; the test above shows that stage 43
    // called with true plays nothing.
    EXPECT_TRUE(PlayDemo(int16_t(c.stage), c.stage != 43)) << c.name;
    EXPECT_EQ(screen.frames(), c.frames) << c.name;
    EXPECT_EQ(game.leaveStage != 0, c.leftForTitle) << c.name;
    EXPECT_EQ(game.Stage, c.leftForTitle ? 0 : c.stage) << c.name;
    // Every run that plays frames ends with fadeLevel at 255, including the Escape case, which
    // stops at frame 11 with the stage set to 0.
    EXPECT_EQ(hud.fadeLevel, 255) << c.name << ": the next screen starts under a black veil";
  }
}

// A press while the logo shows starts a fade-out that ends 33 frames later: Enter at frame 40 ends
// at 73, and SHOT at 5 ends at 38. A press at 140 falls inside the fade-out and leaves the full
// 161 frames.
TEST_F(DemoSceneTest, LogoFadesAndCanBeCut) {
  struct Case {
    const char* name;
    Script script;
    int frames;
  };
  const Case cases[] = {
      {"the logo fades in, holds and fades out", [](int, platform::InputFrame*) {}, 161},
      {"Enter while it shows starts the fade-out", [](int n, platform::InputFrame* f) { f->keys[28] = n == 40; },
       73},
      {"SHOT during the fade-in also cuts it", test::PressShotAt(5), 38},
      {"a press during the fade-out changes nothing", test::PressShotAt(140), 161},
  };
  for (const Case& c : cases) {
    SetUp();
    test::ScriptedScreen screen(c.script);
    EXPECT_TRUE(ShowLogo()) << c.name;
    EXPECT_EQ(screen.frames(), c.frames) << c.name;
    EXPECT_EQ(hud.fadeLevel, 255) << c.name;
  }
}

}  // namespace
