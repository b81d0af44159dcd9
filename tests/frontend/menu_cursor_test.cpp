/*
 * Checks MenuCursor's keyboard and mouse selection and whether it asks for the cursor effect.
 * SetUp saves the settings, turns the effect volume up and marks the cursor effect as loaded, so a
 * request shows in seRequested. TearDown undoes each of these. ForgetSound clears both sound flags
 * before each case, so every case's sound check sees only its own call.
 */
#include <gtest/gtest.h>

#include "base/input.h"
#include "base/settings.h"
#include "frontend/menu_controls.h"
#include "media/sound.h"

namespace {

// Effect 0 counts as loaded, so a request shows in seRequested.
class MenuCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetInputCounters();
    savedSettings = settings;
    settings.seVolume = 100;
    seHandles[SE_MENU_CURSOR] = 1;
    ForgetSound();
  }
  void TearDown() override {
    seHandles[SE_MENU_CURSOR] = 0;
    ForgetSound();
    settings = savedSettings;
    inputState.MouseMode = false;
  }
  // Clears the guard along with the request, so an earlier case cannot affect whether this one's
  // request is recorded.
  static void ForgetSound() {
    soundState.seRequested[SE_MENU_CURSOR] = false;
    soundState.seGuard[SE_MENU_CURSOR] = 0;
  }
  Settings savedSettings;
};

// A hold count of 1 is a fresh press and moves the cursor. Counts from 2 to 16 do nothing, and
// from 17 on the cursor moves on every call. The mouse arguments (top 300, spacing 32) are passed
// but unused here, since mouse mode is off.
TEST_F(MenuCursorTest, KeysMoveWrapAndRepeat) {
  struct Case {
    const char* name;
    int16_t cursor, count;
    int up, down;  // hold counters of the UP and DOWN actions
    int16_t expected;
    bool sound;
  };
  const Case cases[] = {
      {"nothing held", 2, 4, 0, 0, 2, false},
      {"DOWN pressed", 0, 4, 0, 1, 1, true},
      {"UP pressed", 2, 4, 1, 0, 1, true},
      {"DOWN wraps from the last row", 3, 4, 0, 1, 0, true},
      {"UP wraps from the first row", 0, 4, 1, 0, 3, true},
      {"held 16 frames does not repeat yet", 1, 4, 0, 16, 1, false},
      {"held 17 frames repeats", 1, 4, 0, 17, 2, true},
      {"held long repeats every frame", 1, 4, 0, 9999, 2, true},
      {"UP wins over DOWN", 1, 4, 1, 1, 0, true},
      // Left at -1 by the mouse: nothing is selected until a direction is pressed.
      {"-1 stays -1 without a press", -1, 4, 0, 0, -1, false},
      {"DOWN from -1 selects the first row", -1, 4, 0, 1, 0, true},
      {"UP from -1 selects the last row", -1, 4, 1, 0, 3, true},
  };
  for (const Case& c : cases) {
    ForgetSound();
    inputState.padHold[PAD_UP] = c.up;
    inputState.padHold[PAD_DOWN] = c.down;
    // With UP and DOWN both held, UP is applied: 1 moves to 0.
    EXPECT_EQ(MenuCursor(c.cursor, c.count, 300, 32, true, -1), c.expected) << c.name;
    EXPECT_EQ(soundState.seRequested[SE_MENU_CURSOR], c.sound) << c.name;
  }
}

// Row k covers y from 300 + 32k to 331 + 32k, or only its first hitHeight pixels when that is not
// -1. With 20, y 320 falls in the gap after row 0 and 319 is inside it. A position outside every
// row returns -1. The sound plays only when the row changes and hoverSound is set.
TEST_F(MenuCursorTest, MouseSelectsTheRowUnderThePointer) {
  struct Case {
    const char* name;
    int16_t cursor;
    int32_t mouseY;
    int16_t hitHeight;
    bool hoverSound;
    int16_t expected;
    bool sound;
  };
  // Four rows from y 300, 32 apart.
  const Case cases[] = {
      {"top edge of the first row", 0, 300, -1, true, 0, false},
      {"last pixel of the first row", 0, 331, -1, true, 0, false},
      {"next row plays the cursor sound", 0, 332, -1, true, 1, true},
      {"no sound when asked for none", 0, 332, -1, false, 1, false},
      {"above the rows", 2, 299, -1, true, -1, false},
      {"below the last row", 2, 428, -1, true, -1, false},
      {"a short hit height leaves gaps", 0, 320, 20, true, -1, false},
      {"inside a short row", 3, 319, 20, true, 0, true},
  };
  // Set once for all cases. TearDown turns it back off.
  inputState.MouseMode = true;
  for (const Case& c : cases) {
    ForgetSound();
    inputState.MouseY = c.mouseY;
    // Directions do nothing in mouse mode.
    inputState.padHold[PAD_DOWN] = 1;
    EXPECT_EQ(MenuCursor(c.cursor, 4, 300, 32, c.hoverSound, c.hitHeight), c.expected) << c.name;
    EXPECT_EQ(soundState.seRequested[SE_MENU_CURSOR], c.sound) << c.name;
  }
}

}  // namespace
