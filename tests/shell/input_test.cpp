/*
 * Tests how UpdateInput turns the raw state set through test::NextInput (keys, pad bits, hat
 * positions, controller d-pad and mouse buttons) into per-frame hold counters. Those counters are
 * read back with KeyCount, ActionCount and ActionHold. It also tests how UpdatePointer moves the
 * pointer and switches between mouse and pad mode. A counter holds the number of consecutive
 * frames its input has been held, is 0 once released, and stops at 9999. Raw state stays as set
 * until a test changes it, so Frames(n) holds it for n frames. Counters and settings are globals,
 * which is why SetUp resets them.
 */
#include <gtest/gtest.h>

#include "base/input.h"
#include "base/settings.h"
#include "support/harness.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartHeadlessPlatform();
    test::ClearInput();
    ResetInputCounters();
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
  }
  // withBoundDirections goes straight to UpdateInput; false leaves keys bound to directions out of
  // the direction actions, as BoundDirectionKeysCountOnlyWhenAsked shows.
  void Frames(int n, bool withBoundDirections = true) {
    for (int i = 0; i < n; ++i) UpdateInput(withBoundDirections);
  }
};

TEST_F(InputTest, HeldKeySaturatesAndNeverWrapsToAPress) {
  test::NextInput().keys[57] = 1;
  Frames(1);
  EXPECT_EQ(KeyCount(57), 1);
  // After 10001 held frames the count sits at 9999; wrapping back to 1 would read as a new press.
  Frames(10000);
  EXPECT_EQ(KeyCount(57), 9999);
  test::NextInput().keys[57] = 0;
  Frames(1);
  EXPECT_EQ(KeyCount(57), 0);
}

TEST_F(InputTest, PadCountersSaturateLikeKeys) {
  test::NextInput().padBits = 1 << 4;
  Frames(10005);
  EXPECT_EQ(ActionCount(4), 9999);
}

TEST_F(InputTest, ActionCountOutsideThePadIsMinusOne) {
  // 16, −1 and 1000 all lie outside the pad's actions and give −1.
  EXPECT_EQ(ActionCount(16), -1);
  EXPECT_EQ(ActionCount(-1), -1);
  EXPECT_EQ(ActionCount(1000), -1);
}

// Diagonal hat positions count for both of their directions.
TEST_F(InputTest, HatPositionsCountForTheirDirections) {
  struct Case { int16_t pov; bool down, left, right, up; };
  const Case cases[] = {
      {0, false, false, false, true},      {4500, false, false, true, true},
      {9000, false, false, true, false},   {13500, true, false, true, false},
      {18000, true, false, false, false},  {22500, true, true, false, false},
      {27000, false, true, false, false},  {31500, false, true, false, true},
      {-1, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Counters and raw input are reset for each case so the previous hat position cannot lengthen
    // a hold.
    ResetInputCounters();
    test::ClearInput();
    test::NextInput().pov[0] = c.pov;
    Frames(1);
    EXPECT_EQ(ActionCount(PAD_DOWN), c.down ? 1 : 0) << c.pov;
    EXPECT_EQ(ActionCount(PAD_LEFT), c.left ? 1 : 0) << c.pov;
    EXPECT_EQ(ActionCount(PAD_RIGHT), c.right ? 1 : 0) << c.pov;
    EXPECT_EQ(ActionCount(PAD_UP), c.up ? 1 : 0) << c.pov;
  }
}

TEST_F(InputTest, TheFirstHatThatIsNotCentredDecides) {
  // The centred −1 on hat 0 is passed over, hat 1's 27000 gives left, and hat 2's 9000 has no
  // effect, so right stays 0.
  test::NextInput().pov[0] = -1;
  test::NextInput().pov[1] = 27000;
  test::NextInput().pov[2] = 9000;
  Frames(1);
  EXPECT_EQ(ActionCount(PAD_LEFT), 1);
  EXPECT_EQ(ActionCount(PAD_RIGHT), 0);
}

TEST_F(InputTest, ControllerDpadCountsAsDirections) {
  test::NextInput().dpad = 1 << PAD_UP;
  Frames(1);
  EXPECT_EQ(ActionCount(PAD_UP), 1);
}

TEST_F(InputTest, MiddleButtonHidesTheNextWeaponKey) {
  const int next = settings.padBinding[PAD_NEXT_WEAPON];
  test::NextInput().keys[18] = 1;  // E
  Frames(5);
  EXPECT_EQ(ActionCount(next), 5);
  // While the middle button is held, the action counts the button's own hold of 1. E's key counter
  // keeps running underneath, so once the button lets go the action shows E's 7 frames (5 + 1 +
  // 1).
  test::NextInput().mouseButtons = 4;  // middle held: E no longer counts
  Frames(1);
  EXPECT_EQ(ActionCount(next), 1);
  test::NextInput().mouseButtons = 0;
  Frames(1);
  EXPECT_EQ(ActionCount(next), 7);
}

TEST_F(InputTest, AKeyAndAPadButtonOfOneActionCountTheLongerHold) {
  const int jump = settings.padBinding[PAD_JUMP];
  test::NextInput().keys[57] = 1;
  Frames(10);
  // The key has been held 10 frames and the button 0. Two more frames give 12 and 2, and the
  // action takes the longer of the two, 12.
  test::NextInput().padBits = uint16_t(1 << jump);
  Frames(2);
  EXPECT_EQ(ActionCount(jump), 12);
  // The pad button keeps counting from the merged hold: no false press when the key lets go.
  test::NextInput().keys[57] = 0;
  Frames(1);
  EXPECT_EQ(ActionCount(jump), 13);
}

TEST_F(InputTest, MouseButtonsFeedShotAndBlade) {
  test::NextInput().mouseButtons = 1 | 2;
  Frames(3);
  // Buttons 1 and 2 drive shot and blade, and the left button also has its own key counter under
  // MOUSE_LEFT.
  EXPECT_EQ(ActionHold(PAD_SHOT), 3);
  EXPECT_EQ(ActionHold(PAD_BLADE), 3);
  EXPECT_EQ(KeyCount(MOUSE_LEFT), 3);
}

TEST_F(InputTest, BoundDirectionKeysCountOnlyWhenAsked) {
  test::NextInput().keys[17] = 1;   // W, bound to UP
  test::NextInput().keys[200] = 0;
  // With bound directions off, W still counts as a key. The next frame with them on therefore
  // shows UP at 2, not 1.
  Frames(1, false);
  EXPECT_EQ(ActionCount(PAD_UP), 0);
  Frames(1, true);
  EXPECT_EQ(ActionCount(PAD_UP), 2);
  test::NextInput().keys[17] = 0;
  test::NextInput().keys[200] = 1;  // the arrow always counts
  ResetInputCounters();
  Frames(1, false);
  EXPECT_EQ(ActionCount(PAD_UP), 1);
}

TEST_F(InputTest, ADirectionBoundToItsArrowCountsOnce) {
  // Binding DOWN to the key that already feeds it must not count that key twice: one frame gives
  // 1.
  settings.keyBinding[KEY_DOWN] = 208;
  test::NextInput().keys[208] = 1;
  Frames(1);
  EXPECT_EQ(ActionCount(PAD_DOWN), 1);
}

TEST_F(InputTest, PointerMovesSwitchToMouseModeAndPadDirectionsBack) {
  // At sensitivity 5, motion is taken one to one: moving 30 right and 10 up from 100, 100 lands on
  // 130, 90.
  settings.mouseSensitivity = 5;
  inputState.MouseX = 100;
  inputState.MouseY = 100;
  inputState.MouseMode = false;
  inputState.PadMode = true;
  test::NextInput().mouseX = 130;
  test::NextInput().mouseY = 90;
  Frames(1);
  UpdatePointer();
  EXPECT_TRUE(inputState.MouseMode);
  EXPECT_FALSE(inputState.PadMode);
  EXPECT_EQ(inputState.MouseX, 130);
  EXPECT_EQ(inputState.MouseY, 90);
  test::NextInput().padBits = 1 << PAD_LEFT;
  Frames(1);
  UpdatePointer();
  EXPECT_FALSE(inputState.MouseMode);
  EXPECT_TRUE(inputState.PadMode);
}

TEST_F(InputTest, SensitivityScalesPointerMotionAndHoldsThePointerThere) {
  // The results fit motion scaled by sensitivity / 5: at 10, a move of +10, −5 becomes +20, −10,
  // giving 120, 90.
  settings.mouseSensitivity = 10;
  inputState.MouseX = 100;
  inputState.MouseY = 100;
  test::NextInput().mouseX = 110;
  test::NextInput().mouseY = 95;
  Frames(1);
  UpdatePointer();
  EXPECT_EQ(inputState.MouseX, 120);
  EXPECT_EQ(inputState.MouseY, 90);
  // The pointer was put where the game placed it, so standing still stays still.
  EXPECT_EQ(platform::CurrentInput().mouseX, 120);
  UpdatePointer();
  EXPECT_EQ(inputState.MouseX, 120);
  // SetUp does not reset mouseSensitivity, so it is put back to 5 here.
  settings.mouseSensitivity = 5;
}

}  // namespace
