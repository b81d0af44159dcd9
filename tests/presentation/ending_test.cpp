/*
 * Checks the ending sequence. ReadStaffRoll splits staff.txt into lines and looks for a marker
 * line with "+++" right after 36 bytes, which ends the first section. EndingRollFrame advances an
 * EndingRoll one frame at a time against that StaffRoll and brings the picture in only when a
 * second section exists. Ending runs the whole sequence under a ScriptedScreen so confirms and
 * Escape can be checked. Each case writes its own staff file into a fresh scratch directory.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/game_state.h"
#include "presentation/ending.h"
#include "screen_driver.h"
#include "support/harness.h"

namespace {

const std::string MARKER = std::string(36, ' ') + "+++";

// Builds before role lines, an optional marker, then after closing lines, each ended by CRLF.
// Staff(4, true, 2) gives seven lines with the marker at index 4.
std::string Staff(int before, bool marker, int after) {
  std::string text;
  for (int i = 0; i < before; ++i) text += "Role " + std::to_string(i) + "  Somebody\r\n";
  if (marker) text += MARKER + "\r\n";
  for (int i = 0; i < after; ++i) text += "THANK YOU " + std::to_string(i) + "\r\n";
  return text;
}

// lineCount counts the marker line too. firstSectionLines is the marker's index, or lineCount when
// there is no marker. Exactly 36 bytes must come before the pluses: 35 spaces make an ordinary
// line, while text after "+++" still leaves a marker.
TEST(EndingTest, StaffRollSections) {
  struct Case {
    const char* name;
    std::string text;
    int lineCount, firstSection;
  };
  const Case cases[] = {
      {"a marker splits the roll", Staff(4, true, 2), 7, 4},
      {"without a marker everything is the first section", Staff(5, false, 0), 5, 5},
      {"a marker with more after it is still a marker", "A\r\n" + MARKER + "MORE TEXT\r\nB\r\n", 3, 1},
      {"pluses elsewhere are not a marker", "A\r\n" + std::string(35, ' ') + "+++\r\n", 2, 2},
      {"an empty file", "", 0, 0},
  };
  for (const Case& c : cases) {
    test::ScratchDirectory scratch;
    scratch.Write("data/end/staff.txt", c.text);
    StaffRoll roll;
    ReadStaffRoll("data/end/staff.txt", &roll);
    EXPECT_EQ(roll.lineCount, c.lineCount) << c.name;
    EXPECT_EQ(roll.firstSectionLines, c.firstSection) << c.name;
    // The stored marker line keeps only its first 36 bytes, the spaces.
    if (c.firstSection < c.lineCount) {
      EXPECT_EQ(std::string(roll.lines[c.firstSection]), std::string(36, ' ')) << c.name << ": cut to 36 bytes";
    }
  }
}

// Reading a second roll into the same table: a short line where a marker used to be must
// not be taken for a marker by the old bytes still in its buffer.
TEST(EndingTest, ShortLineOverAnOldMarkerIsNoMarker) {
  test::ScratchDirectory scratch;
  StaffRoll roll;
  // The 36 bytes before "+++" here are x's rather than spaces, and the assertion below shows the
  // line is still taken as the marker at index 1.
  scratch.Write("data/end/staff.txt", "A\r\n" + std::string(36, 'x') + "+++ THE END\r\nB\r\n");
  ReadStaffRoll("data/end/staff.txt", &roll);
  ASSERT_EQ(roll.firstSectionLines, 1);
  // SHORT lands in the slot the marker held. With no marker, firstSectionLines must equal the line
  // count, 3.
  scratch.Write("data/end/staff.txt", "A\r\nSHORT\r\nB\r\n");
  ReadStaffRoll("data/end/staff.txt", &roll);
  EXPECT_EQ(roll.firstSectionLines, 3);
}

TEST(EndingTest, PictureComesWithTheSecondSection) {
  test::StartHeadlessPlatform();
  struct Case {
    const char* name;
    std::string text;
    bool pictureShown;
  };
  const Case cases[] = {
      {"a roll with a marker brings the picture in", Staff(3, true, 3), true},
      {"a roll without a marker never shows it", Staff(6, false, 0), false},
  };
  for (const Case& c : cases) {
    test::ScratchDirectory scratch;
    scratch.Write("data/end/staff.txt", c.text);
    StaffRoll staff;
    ReadStaffRoll("data/end/staff.txt", &staff);
    EndingRoll roll;
    EndingPictures none;
    int16_t brightest = 0;
    int frames = 0;
    // Runs the roll frame by frame until t reaches ROLL_END and keeps the brightest pictureLevel.
    // With a marker this reaches 255 and skyY becomes 1000; without one both stay unchanged.
    while (roll.t < ROLL_END) {
      EndingRollFrame(&roll, staff, none);
      brightest = std::max(brightest, roll.pictureLevel);
      ++frames;
    }
    EXPECT_EQ(brightest, c.pictureShown ? 255 : 0) << c.name;
    EXPECT_EQ(roll.skyY == 1000, c.pictureShown) << c.name << ": the full picture retires the sky";
    EXPECT_EQ(roll.rollState, ROLL_LAST_LINE) << c.name;
    // The roll ends 8 frames after its last line reaches the top, not after 15000 frames.
    EXPECT_LT(frames, 1000) << c.name;
  }
}

TEST(EndingTest, PicturePerDifficulty) {
  // The picture number is the difficulty plus one, so difficulty 0 gives back01 and difficulty 3
  // gives back04.
  EXPECT_STREQ(EndingPicturePath(0), "data/end/ED_back01_.bmp");
  EXPECT_STREQ(EndingPicturePath(3), "data/end/ED_back04_.bmp");
}

TEST(EndingTest, SkipAndLeave) {
  struct Case {
    const char* name;
    test::ScriptedScreen::Script script;
    int frames;
    bool leftForTitle;
  };
  // A confirm at frame 100 ends the roll 8 frames later; the black pause takes 25 more.
  const Case cases[] = {
      {"a confirm ends the roll, then the black pause", test::PressShotAt(100), 109 + 25, false},
      {"a confirm in the first frames does nothing",
       [](int n, platform::InputFrame* f) { f->mouseButtons = n == 5 || n == 100; }, 109 + 25, false},
      {"Enter confirms too", [](int n, platform::InputFrame* f) { f->keys[28] = n == 100; }, 109 + 25, false},
      {"Escape leaves at once", [](int n, platform::InputFrame* f) { f->keys[1] = n == 30; }, 31, true},
      {"Escape in the black pause leaves too",
       [](int n, platform::InputFrame* f) {
         // The confirm at 100 starts the 25-frame black pause after frame 108. Escape at 112 falls
         // inside that pause and ends the run after 113 frames.
         f->mouseButtons = n == 100;
         f->keys[1] = n == 112;
       },
       113, true},
  };
  for (const Case& c : cases) {
    test::ScratchDirectory scratch;
    scratch.Write("data/end/staff.txt", Staff(150, true, 10));
    // A fresh GameState keeps one case's Escape, which sets the stage to 0, from reaching the next
    // case.
    game = GameState{};
    game.Stage = 43;
    test::ScriptedScreen screen(c.script);
    EXPECT_TRUE(Ending()) << c.name;
    EXPECT_EQ(screen.frames(), c.frames) << c.name;
    EXPECT_EQ(game.Stage, c.leftForTitle ? 0 : 43) << c.name;
  }
}

}  // namespace
