/*
 * Checks how key and pad bindings are captured and swapped, and how display settings map to stored
 * screen codes. Rebinding a row to a key already held by another row hands that row the old key,
 * so bindings stay distinct. Capture picks one held key or button in a fixed order and returns 0
 * when none qualifies. The screen-code tests apply a code to a Settings, run one page toggle and
 * read the code back, expecting it to stay inside the eight-code list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/key_names.h"
#include "base/settings.h"
#include "frontend/config_rules.h"

namespace {

// Each value gets a trailing space, so two arrays compare equal exactly when their values match.
// The pad test relies on this to compare whole arrays.
std::string Describe(const int32_t* bindings, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(bindings[i]) + " ";
  return text;
}

// In each case, expectA and expectB name the rows that must hold the given keys afterwards: the
// changed row and the row that should have received its old key, or a row that must be left alone.
TEST(RebindKey, SwapsWithTheRowThatHeldTheKey) {
  struct Change { int row; int32_t key; };
  struct Case {
    const char* name;
    Change start;          // a binding set up before the change (row -1: none)
    Change change;
    Change expectA, expectB;  // rows that must hold these keys afterwards
  };
  const Case cases[] = {
      {"JUMP takes LEFT's A: LEFT gets SPACE", {-1, 0}, {KEY_JUMP, 30}, {KEY_JUMP, 30}, {KEY_LEFT, 57}},
      {"a free key changes one row only", {-1, 0}, {KEY_RESET, 44}, {KEY_RESET, 44}, {KEY_PAUSE, 29}},
      {"the row's own key changes nothing", {-1, 0}, {KEY_UP, 17}, {KEY_UP, 17}, {KEY_DOWN, 31}},
      {"Enter can be bound", {-1, 0}, {KEY_PAUSE, 28}, {KEY_PAUSE, 28}, {KEY_RESET, 50}},
      // A settings file edited by hand may bind one key twice: only the first other row
      // gives it up.
      {"a doubled key moves out of the first row only", {KEY_NEXT_WEAPON, 30}, {KEY_JUMP, 30},
       {KEY_LEFT, 57}, {KEY_NEXT_WEAPON, 30}},
  };
  // Every case starts from a fresh copy of the defaults, so no case sees another's swaps.
  for (const Case& c : cases) {
    int32_t bindings[KEY_BINDING_COUNT];
    std::copy(DEFAULT_KEY_BINDING, DEFAULT_KEY_BINDING + KEY_BINDING_COUNT, bindings);
    // The optional start binding sets up a doubled key before the change. Row -1 skips it.
    if (c.start.row >= 0) bindings[c.start.row] = c.start.key;
    RebindKey(bindings, c.change.row, c.change.key);
    EXPECT_EQ(bindings[c.expectA.row], c.expectA.key) << c.name << ": " << Describe(bindings, KEY_BINDING_COUNT);
    EXPECT_EQ(bindings[c.expectB.row], c.expectB.key) << c.name << ": " << Describe(bindings, KEY_BINDING_COUNT);
  }
}

// Over rows times capturable keys rebinds, each built on the last, the set of bindings must keep
// one entry per row. ASSERT stops at the first duplicate, since every later step would build on
// it.
TEST(RebindKey, NeverLeavesTwoRowsSharingAKey) {
  int32_t bindings[KEY_BINDING_COUNT];
  std::copy(DEFAULT_KEY_BINDING, DEFAULT_KEY_BINDING + KEY_BINDING_COUNT, bindings);
  // Walk every row through every capturable key.
  for (int row = 0; row < KEY_BINDING_COUNT; ++row) {
    for (int k = 0; k < CAPTURABLE_KEY_COUNT; ++k) {
      RebindKey(bindings, row, CAPTURABLE_KEYS[k]);
      std::set<int32_t> distinct(bindings, bindings + KEY_BINDING_COUNT);
      ASSERT_EQ(distinct.size(), size_t(KEY_BINDING_COUNT)) << Describe(bindings, KEY_BINDING_COUNT);
    }
  }
}

// CaptureKey takes a 256-entry held array indexed by key code. The winner follows the capturable
// order, not the lowest code: with 2 and 30 held, 30 is returned.
TEST(CaptureKey, FindsTheFirstBindableKeyHeld) {
  struct Case {
    const char* name;
    std::initializer_list<int> held;
    int expected;
  };
  const Case cases[] = {
      {"nothing held", {}, 0},
      {"A", {30}, 30},
      {"Enter comes before the letters", {30, 28}, 28},
      {"A comes before 1", {2, 30}, 30},
      {"Escape cannot be bound", {1}, 0},
      {"arrow keys cannot be bound", {200, 203, 205, 208}, 0},
      {"function keys cannot be bound", {59, 68, 87, 88}, 0},
      {"CAPSLOCK and ALT cannot be bound", {58, 56, 184}, 0},
      {"an unbindable key does not hide a bindable one", {1, 203, 44}, 44},
  };
  for (const Case& c : cases) {
    // Zeroed, so only the listed codes read as held. An empty list must yield 0.
    uint8_t keys[256] = {};
    for (int k : c.held) keys[k] = 1;
    EXPECT_EQ(CaptureKey(keys), c.expected) << c.name;
  }
}

// Walks the whole capturable table, not only the keys used in the cases above.
TEST(CaptureKey, EveryBindableKeyHasANameTheSettingsFileKeeps) {
  // A key without a name would be dropped by the next LoadSettings and shown blank.
  for (int k = 0; k < CAPTURABLE_KEY_COUNT; ++k) {
    EXPECT_NE(KeyName(CAPTURABLE_KEYS[k]), nullptr) << int(CAPTURABLE_KEYS[k]);
  }
}

// Row numbers are not slot positions in expected. Row 2 writes the fourth slot (NEXT) and row 4
// the third (BLADE). For example, row 2 taking 4 leaves SHOT with NEXT's old 9.
TEST(RebindPad, RowsFollowTheirOwnOrderAndSwap) {
  struct Case {
    const char* name;
    int row;
    int32_t index;
    int32_t expected[PAD_BINDING_COUNT];  // SHOT, JUMP, BLADE, NEXT, PREVIOUS, SCREEN SHOT, PAUSE
  };
  const Case cases[] = {
      {"row 2 is NEXT WEAPON: it takes SHOT's button", 2, 4, {9, 5, 6, 4, 8, 10, 7}},
      {"row 4 is BLADE: it takes PAUSE's button", 4, 7, {4, 5, 7, 9, 8, 10, 6}},
      {"a free button changes one row", 6, 11, {4, 5, 6, 9, 8, 10, 11}},
      {"the row's own button changes nothing", 0, 4, {4, 5, 6, 9, 8, 10, 7}},
  };
  for (const Case& c : cases) {
    int32_t bindings[PAD_BINDING_COUNT];
    std::copy(DEFAULT_PAD_BINDING, DEFAULT_PAD_BINDING + PAD_BINDING_COUNT, bindings);
    RebindPad(bindings, c.row, c.index);
    EXPECT_EQ(Describe(bindings, PAD_BINDING_COUNT), Describe(c.expected, PAD_BINDING_COUNT)) << c.name;
  }
}

// Bit n is button n. Bits 0 to 3 are directions and 12 and up are refused, so only 4 to 11 can be
// returned. The lowest set bit wins: bits 7 and 5 give 5.
TEST(CapturePadIndex, TakesTheLowestButtonOneToEight) {
  struct Case { uint16_t bits; int expected; };
  const Case cases[] = {
      {0, 0},
      {0x000F, 0},           // directions are not buttons
      {1u << 4, 4},
      {(1u << 7) | (1u << 5), 5},
      {1u << 11, 11},
      {(1u << 12) | (1u << 15), 0},  // buttons 9..12 cannot be bound
  };
  for (const Case& c : cases) EXPECT_EQ(CapturePadIndex(c.bits), c.expected) << std::hex << c.bits;
}

// The only codes the tests accept as storable. IsValidScreenCode does a linear search over them.
constexpr int16_t VALID_SCREEN_CODES[] = {0, 1, 10, 11, 110, 111, 210, 211};

bool IsValidScreenCode(int16_t code) {
  return std::find(std::begin(VALID_SCREEN_CODES), std::end(VALID_SCREEN_CODES), code) !=
         std::end(VALID_SCREEN_CODES);
}

TEST(DisplayCode, RoundTripsEveryStoredCode) {
  for (int16_t code : VALID_SCREEN_CODES) {
    Settings s;
    // ApplyScreenCode then ScreenCode must return the same code for all eight entries.
    ApplyScreenCode(code, &s);
    EXPECT_EQ(ScreenCode(s), code);
  }
}

TEST(DisplayCode, PageToggles) {
  enum Op { WINDOW, RESOLUTION, ASPECT_LEFT, ASPECT_RIGHT };
  struct Case {
    const char* name;
    int16_t start;
    Op op;
    int16_t expected;
  };
  const Case cases[] = {
      {"window mode flips on", 0, WINDOW, 1},
      {"window mode flips off", 211, WINDOW, 210},
      {"the large window", 1, RESOLUTION, 11},
      {"16:9 at 640x480 takes the large window", 1, ASPECT_LEFT, 211},
      {"16:10 at 640x480 takes the large window", 0, ASPECT_RIGHT, 110},
      {"the small window drops 16:10 back to 4:3", 111, RESOLUTION, 1},
      {"the small window drops 16:9 back to 4:3", 210, RESOLUTION, 0},
      {"aspect wraps right from 16:9 to 4:3 and keeps the large window", 211, ASPECT_RIGHT, 11},
      {"aspect steps left from 16:9 to 16:10", 210, ASPECT_LEFT, 110},
  };
  // Each case reaches its start state through ApplyScreenCode, then runs one toggle, so the
  // expected code reflects a single operation.
  for (const Case& c : cases) {
    Settings s;
    ApplyScreenCode(c.start, &s);
    switch (c.op) {
      case WINDOW: ToggleWindowMode(&s); break;
      case RESOLUTION: ToggleResolution(&s); break;
      case ASPECT_LEFT: StepAspect(&s, -1); break;
      case ASPECT_RIGHT: StepAspect(&s, 1); break;
    }
    EXPECT_EQ(ScreenCode(s), c.expected) << c.name;
  }
}

// Tries all four operations from each of the eight codes, 32 combinations in total.
TEST(DisplayCode, EveryToggleKeepsAStorableCode) {
  // Whatever the player does on the page, screen.dat receives one of the eight codes.
  for (int16_t code : VALID_SCREEN_CODES) {
    for (int op = 0; op < 4; ++op) {
      Settings s;
      ApplyScreenCode(code, &s);
      if (op == 0) ToggleWindowMode(&s);
      if (op == 1) ToggleResolution(&s);
      if (op == 2) StepAspect(&s, -1);
      if (op == 3) StepAspect(&s, 1);
      EXPECT_TRUE(IsValidScreenCode(ScreenCode(s))) << code << " op " << op << " -> " << ScreenCode(s);
    }
  }
}

}  // namespace
