/*
 * Exercises the slot list, the load screen and the save screen. Each test writes slot files into a
 * scratch directory and scripts keys and pointer moves on a MenuTimeline. It then runs the screen
 * in one of two ways: whole, through LoadMenu or SaveMenu, or frame by frame through
 * BeginSlotScreen, SlotScreenFrame and AdvanceSlotScreenClocks. Valid slot lines come from
 * SlotText, which formats a throwaway copy of the global game with SlotLine. The table-driven
 * tests call SetUp again for every case, so each case starts from stage 7 on difficulty 1. Frame
 * counts taken from the timeline show on which frame a screen closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/game_state.h"
#include "base/state_record.h"
#include "frontend/menu_driver.h"
#include "frontend/save_slots.h"
#include "frontend/slot_list.h"
#include "frontend/slot_screens.h"
#include "player/weapon_table.h"
#include "shell/stage_flow.h"

namespace {

constexpr int UP = KEY_ARROW_UP;
constexpr int DOWN = KEY_ARROW_DOWN;
constexpr int ENTER = KEY_RETURN;
constexpr int ESC = KEY_ESCAPE;
// A raw key code with no named constant; the load-screen case that sends it is labelled JUMP, and
// 50 is sent the same way as RESET.
constexpr int SPACE = 57;

// A valid slot line of a game at `stage` with `score`, saved on 2026/03/04 05:06.
std::string SlotText(int difficulty, int stage, int32_t score, int32_t hp) {
  // The whole global game is saved so the line can be built from a fresh new game, and it is put
  // back at the end so the caller's state is untouched.
  GameState saved = game;
  game = GameState{};
  // After zeroing, NewGameReset gives every field that SlotLine reads a new-game value; only the
  // four fields below differ.
  NewGameReset();
  game.Difficulty = int16_t(difficulty);
  game.Stage = int16_t(stage);
  game.stageSnapshot.score = score;
  game.stageSnapshot.hp = hp;
  // The fixed date arguments are what make the list show "2026/03/04 05:06"; the CRLF ending
  // matches the hand-written damaged files.
  std::string line = SlotLine(1, 2026, 3, 4, 5, 6) + "\r\n";
  game = saved;
  return line;
}

// The progress part of a slot line: everything after the date.
std::string Progress(const std::string& line) {
  size_t at = 0;
  // Skips the five leading date fields. For example, "2026 3 4 5 6 1 20 100" leaves "1 20 100".
  for (int i = 0; i < 5; ++i) at = line.find(' ', at) + 1;
  std::string rest = line.substr(at);
  while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.pop_back();
  // The line ending is stripped so a file's contents can be compared with a SlotLine result that
  // has no terminator.
  return rest;
}

class SlotScreenTest : public ::testing::Test {
 protected:
  // Stage 7 serves as the "untouched" marker in LoadScreen: a cancelled or refused load must leave
  // it at 7.
  void SetUp() override {
    state::ResetGameState();
    NewGameReset();
    game.Stage = 7;
    game.Difficulty = 1;
  }
  // The slot paths used below, such as "Option/sav/save03.dat", are relative and are written into
  // this directory.
  test::ScratchDirectory dir;
};

TEST_F(SlotScreenTest, ListShowsValidDamagedAndEmptySlots) {
  dir.Write("Option/sav/save00.dat", SlotText(0, 3, 1234, 200));
  dir.Write("Option/sav/save01.dat", SlotText(1, 20, 99999999, 1));
  dir.Write("Option/sav/save02.dat", "2026 3 4 5 6 1 20 100\r\n");          // short
  dir.Write("Option/sav/save03.dat", "garbage\r\n");                        // not numbers
  dir.Write("Option/sav/save04.dat", SlotText(3, 44, 0, 100));             // no such stage
  // The year field is replaced by an 11-digit number; the line is otherwise valid, yet the list
  // must show it as DAMAGED.
  dir.Write("Option/sav/save05.dat", SlotText(2, 29, 5, 100).replace(0, 4, "99999999999"));
  dir.Write("Option/sav/save06.dat", SlotText(3, 43, 0, 100));
  // Slot 60 is the last slot; slots 7 to 59 have no file and must show as EMPTY.
  dir.Write("Option/sav/save60.dat", SlotText(1, 13, 77, 100));
  struct Case {
    int row;
    SlotStatus status;
    const char* date;
    const char* stage;
    int16_t hp;
    int32_t score;
  };
  // Stages are shown as world-stage labels, e.g. 13 as "2-01", 20 as "2-07" and 43 as "4-06", with
  // the difficulty name right-aligned to six characters. Rows that are not valid report hp 0 and
  // score -1.
  const Case cases[] = {
      {0, SlotStatus::VALID, "2026/03/04 05:06", "  EASY 1-02", 200, 1234},
      {1, SlotStatus::VALID, "2026/03/04 05:06", "NORMAL 2-07", 1, 99999999},
      {2, SlotStatus::DAMAGED, "DAMAGED", "", 0, -1},
      {3, SlotStatus::DAMAGED, "DAMAGED", "", 0, -1},
      {4, SlotStatus::DAMAGED, "DAMAGED", "", 0, -1},
      {5, SlotStatus::DAMAGED, "DAMAGED", "", 0, -1},
      {6, SlotStatus::VALID, "2026/03/04 05:06", "INSANE 4-06", 100, 0},
      {7, SlotStatus::EMPTY, "", "", 0, -1},
      {59, SlotStatus::EMPTY, "", "", 0, -1},
      {60, SlotStatus::VALID, "2026/03/04 05:06", "NORMAL 2-01", 100, 77},
  };
  // In the load list, row n is slot n, and row 0 holds the autosave.
  ListSlots(false);
  for (const Case& c : cases) {
    const SlotRow& row = slotList.rows[c.row];
    EXPECT_EQ(row.status, c.status) << c.row;
    EXPECT_STREQ(row.date, c.date) << c.row;
    EXPECT_STREQ(row.stage, c.stage) << c.row;
    EXPECT_EQ(row.hp, c.hp) << c.row;
    EXPECT_EQ(row.score, c.score) << c.row;
  }
  // The save list starts at slot 1: the autosave is not offered.
  ListSlots(true);
  // Every row moves up by one: row 0 now shows slot 1, which was row 1 above.
  EXPECT_STREQ(slotList.rows[0].stage, "NORMAL 2-07");
  EXPECT_EQ(slotList.rows[5].status, SlotStatus::VALID);
  EXPECT_EQ(slotList.rows[59].score, 77) << "the last row of the save list is slot 60";
}

// The cursor starts on the autosave row. Rows are 38 pixels apart from y 112, so y 112 + 38 × 3 +
// 10 = 236 falls inside row 3. Slot 1 is empty and slot 2 is damaged.
TEST_F(SlotScreenTest, LoadScreen) {
  struct Case {
    const char* name;
    std::function<void(test::MenuTimeline&)> script;
    bool cancelled;
    int16_t stage;  // the game's stage afterwards (7 = untouched)
  };
  const Case cases[] = {
      {"keys load slot 3", [](auto& t) { t.Keys({DOWN, DOWN, DOWN, ENTER}); }, false, 20},
      {"the list follows the cursor down to slot 12",
       [](auto& t) { for (int i = 0; i < 12; ++i) t.Key(DOWN); t.Key(ENTER); }, false, 30},
      {"up from the autosave wraps to slot 60", [](auto& t) { t.Keys({UP, ENTER}); }, false, 42},
      {"a click on row 3", [](auto& t) { t.MoveTo(100, 112 + 38 * 3 + 10).Click(); }, false, 20},
      {"an empty slot does nothing", [](auto& t) { t.Keys({DOWN, ENTER, ESC}); }, true, 7},
      {"a damaged slot cannot be loaded", [](auto& t) { t.Keys({DOWN, DOWN, ENTER, ESC}); }, true, 7},
      {"JUMP cancels", [](auto& t) { t.Key(SPACE); }, true, 7},
      {"RESET cancels", [](auto& t) { t.Key(50); }, true, 7},
      {"a click on CANCEL", [](auto& t) { t.MoveTo(560, 450).Click(); }, true, 7},
      {"a click between the rows and CANCEL does nothing",
       [](auto& t) { t.MoveTo(100, 430).Click().Key(ESC); }, true, 7},
  };
  dir.Write("Option/sav/save02.dat", "1 2 3\r\n");
  dir.Write("Option/sav/save03.dat", SlotText(2, 20, 4000, 150));
  dir.Write("Option/sav/save12.dat", SlotText(2, 30, 4000, 150));
  dir.Write("Option/sav/save60.dat", SlotText(2, 42, 4000, 150));
  for (const Case& c : cases) {
    SetUp();
    test::MenuTimeline timeline;
    c.script(timeline);
    // The flag starts at the opposite of the expected value, so the check below proves LoadMenu
    // wrote it.
    bool cancelled = !c.cancelled;
    EXPECT_TRUE(LoadMenu(&cancelled)) << c.name;
    EXPECT_EQ(cancelled, c.cancelled) << c.name;
    EXPECT_EQ(game.Stage, c.stage) << c.name;
    // Expected even when the load is cancelled: opening the load list alone sets continueUsed.
    EXPECT_TRUE(game.continueUsed) << c.name;
    // The menu must return on the frame right after the last scripted press.
    EXPECT_EQ(timeline.frames(), timeline.lastPress() + 1) << c.name << ": left on the last press";
  }
}

TEST_F(SlotScreenTest, LoadedSlotBecomesTheStageSnapshot) {
  dir.Write("Option/sav/save03.dat", SlotText(2, 20, 4000, 150));
  test::MenuTimeline timeline;
  timeline.Keys({DOWN, DOWN, DOWN, ENTER});
  bool cancelled = true;
  LoadMenu(&cancelled);
  EXPECT_EQ(game.Difficulty, 2);
  // The live score and hp are taken from the slot's stage snapshot.
  EXPECT_EQ(game.score, 4000);
  EXPECT_EQ(game.hp, 150);
  EXPECT_EQ(game.stageSnapshot.score, 4000);
}

// The save list starts at slot 1. In the overwrite question, the first Enter answers NO and UP
// moves to YES. The click at y 112 + 38 × 7 + 1 = 379 lands on row 7, which is slot 8.
TEST_F(SlotScreenTest, SaveScreen) {
  const std::string existing = SlotText(0, 5, 1, 1);
  struct Case {
    const char* name;
    std::function<void(test::MenuTimeline&)> script;
    bool saved;
    const char* slotFile;  // the file that must hold this game afterwards, or keep `existing`
  };
  const Case cases[] = {
      {"an empty slot is written at once", [](auto& t) { t.Key(ENTER); }, true, "Option/sav/save01.dat"},
      {"an existing slot asks; NO keeps it", [](auto& t) { t.Keys({DOWN, ENTER, ENTER, ESC}); }, false,
       nullptr},
      {"YES overwrites", [](auto& t) { t.Keys({DOWN, ENTER, UP, ENTER}); }, true, "Option/sav/save02.dat"},
      {"Escape in the question goes back to the list", [](auto& t) { t.Keys({DOWN, ENTER, ESC, ESC}); },
       false, nullptr},
      {"a click on slot 8", [](auto& t) { t.MoveTo(100, 112 + 38 * 7 + 1).Click(); }, true,
       "Option/sav/save08.dat"},
  };
  for (const Case& c : cases) {
    SetUp();
    dir.Write("Option/sav/save02.dat", existing);
    // Slots 1 and 8 must start each case empty, so the first save goes straight to disk without
    // asking.
    std::remove("Option/sav/save01.dat");
    std::remove("Option/sav/save08.dat");
    game.Stage = 20;
    game.stageSnapshot.score = 777;
    game.score = 999;  // a save keeps what the stage began with
    test::MenuTimeline timeline;
    c.script(timeline);
    // Preset to the opposite of the expected value, as in LoadScreen.
    bool cancelled = c.saved;
    EXPECT_TRUE(SaveMenu(&cancelled)) << c.name;
    EXPECT_EQ(cancelled, !c.saved) << c.name;
    if (c.slotFile != nullptr) {
      // Only the progress part is compared, so the write time does not matter. The expected text
      // is built from the same game, whose snapshot score is 777.
      EXPECT_EQ(Progress(dir.Read(c.slotFile)), Progress(SlotLine(1, 0, 0, 0, 0, 0))) << c.name;
      // After a successful save the screen stays SAVED_CLOSE_FRAMES more frames before it closes.
      EXPECT_EQ(timeline.frames(), timeline.lastPress() + SAVED_CLOSE_FRAMES + 1)
          << c.name << ": the list shows the new slot a moment before closing";
    } else {
      EXPECT_EQ(dir.Read("Option/sav/save02.dat"), existing) << c.name;
      EXPECT_EQ(timeline.frames(), timeline.lastPress() + 1) << c.name;
    }
  }
}

TEST_F(SlotScreenTest, AFailedSaveIsNotShownAsSaved) {
  // A file where the slot folder should be: no slot can be written.
  dir.Write("Option/sav", "not a folder");
  game.Stage = 20;
  test::MenuTimeline timeline;
  timeline.Key(ENTER).Key(ESC);
  BeginSlotScreen(true);
  // Runs every frame up to the Escape press, which falls GAP frames after Enter, so the failed
  // write is handled but the screen has not yet been left.
  for (int n = 0; n <= timeline.lastPress() - test::MenuTimeline::GAP; ++n) {
    ASSERT_EQ(SlotScreenFrame(), SLOT_STAY);
    AdvanceSlotScreenClocks();
  }
  EXPECT_EQ(slotScreen.mode, SLOT_MODE_LIST) << "back in the list, not counting down to close";
  EXPECT_FALSE(slotScreen.saved);
  EXPECT_EQ(slotList.rows[0].status, SlotStatus::EMPTY);
  // GAP - 1 more frames bring the run to the frame on which Escape is read.
  for (int n = 0; n < test::MenuTimeline::GAP - 1; ++n) {
    SlotScreenFrame();
    AdvanceSlotScreenClocks();
  }
  EXPECT_EQ(SlotScreenFrame(), SLOT_CLOSED) << "Escape still leaves";
}

// Pointer y 95 is above the first row. The wheel and the scroll buttons wrap between 0 and the
// last top that still fills the view: 52 for the 60-row save list and 53 for the 61-row load list.
// A negative wheel value moves down.
TEST_F(SlotScreenTest, WheelAndButtonsScrollAndWrap) {
  struct Case {
    const char* name;
    bool saveMode;
    int top;
    std::function<void(test::MenuTimeline&)> script;
    int expectedTop;
  };
  const Case cases[] = {
      {"wheel toward the player past the end of the save list", true, 52,
       [](auto& t) { t.MoveTo(100, 95).Wheel(-1); }, 0},
      {"wheel away from the player at the top of the load list", false, 0,
       [](auto& t) { t.MoveTo(100, 95).Wheel(1); }, 53},
      {"two wheel steps", false, 10, [](auto& t) { t.MoveTo(100, 95).Wheel(-2); }, 12},
      {"down button", true, 52, [](auto& t) { t.MoveTo(320, 420).Click(); }, 0},
      {"up button", true, 3, [](auto& t) { t.MoveTo(320, 70).Click(); }, 2},
  };
  for (const Case& c : cases) {
    test::MenuTimeline timeline;
    c.script(timeline);
    BeginSlotScreen(c.saveMode);
    slotScreen.top = c.top;
    slotScreen.cursor = -1;  // as the pointer left it: no row keeps the list in place
    for (int n = 0; n <= timeline.lastPress(); ++n) {
      ASSERT_EQ(SlotScreenFrame(), SLOT_STAY) << c.name;
      AdvanceSlotScreenClocks();
    }
    EXPECT_EQ(slotScreen.top, c.expectedTop) << c.name;
    EXPECT_EQ(slotScreen.cursor, -1) << c.name;
  }
}

}  // namespace
