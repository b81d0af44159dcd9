/*
 * Checks CompileScript, which turns a script of one command per line into a Recording. Input
 * commands such as down, up, press, hold, click, mouse, wheel and wait add frames or change what
 * is held, while seed, difficulty, stage, give and setting fill the recording's start values. A
 * mistake makes it return false with a message that begins with the line number. A compiled
 * recording must also pass through WriteRecording and ReadRecording unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay_script.h"

namespace {

// These are the indices into InputFrame::keys that the script names D, SPACE and RETURN become.
constexpr int KEY_D = 32, KEY_SPACE = 57, KEY_RETURN_NUMBER = 28;

replay::Recording Compile(const std::string& text) {
  replay::Recording recording;
  std::string error;
  EXPECT_TRUE(replay::CompileScript(text, &recording, &error)) << error;
  return recording;
}

TEST(ReplayScript, CommandsBecomeFramesOfInput) {
  replay::Recording r = Compile(
      "# walk right, jump on the way, fire\n"
      "down D\n"
      "wait 3\n"
      "press SPACE   # a jump\n"
      "up D\n"
      "mouse 500 200\n"
      "click left 2\n"
      "hold RETURN PAD2 1\n"
      "wheel -1\n");
  // The frames trace as follows: wait 3 gives frames 0 to 2 with D held; press SPACE gives frame 3
  // with SPACE down and frame 4 with it up; up D and mouse add none; click left 2 gives frames 5
  // and 6; hold gives frame 7; wheel gives frame 8.
  ASSERT_EQ(r.frames.size(), 3u + 2u + 2u + 1u + 1u);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(r.frames[f].keys[KEY_D], 1) << "D stays down through the press, frame " << f;
  EXPECT_EQ(r.frames[3].keys[KEY_SPACE], 1);
  EXPECT_EQ(r.frames[4].keys[KEY_SPACE], 0) << "a press lets go on the next frame";
  EXPECT_EQ(r.frames[5].keys[KEY_D], 0);
  EXPECT_EQ(r.frames[4].mouseX, 0) << "the pointer moves only from its command on";
  for (int f = 5; f < 7; ++f) {
    EXPECT_EQ(r.frames[f].mouseButtons, 1);
    EXPECT_EQ(r.frames[f].mouseX, 500);
    EXPECT_EQ(r.frames[f].mouseY, 200);
  }
  EXPECT_EQ(r.frames[7].mouseButtons, 0);
  EXPECT_EQ(r.frames[7].keys[KEY_RETURN_NUMBER], 1);
  EXPECT_EQ(r.frames[7].padBits, 1 << 5);
  EXPECT_EQ(r.frames[8].wheel, -1);
  EXPECT_EQ(r.frames[8].keys[KEY_RETURN_NUMBER], 0);
}

TEST(ReplayScript, StartValuesGoIntoTheRecording) {
  // 0x2a reads as hex, so the seed is 42. give all 3 makes the first eight loadout entries at
  // level 3, and the ROCKET line makes the ninth. A screen setting of 1 follows the script's own
  // setting because the script chose no screen.
  replay::Recording r = Compile("seed 0x2a\ndifficulty HARD\ngive all 3\ngive ROCKET 1\nsetting mouse 7\nwait 1\n");
  EXPECT_EQ(r.randomSeed, 42u);
  EXPECT_EQ(r.difficulty, 2);
  ASSERT_EQ(r.loadout.size(), 9u);
  EXPECT_EQ(r.loadout[7].weapon, 7);
  EXPECT_EQ(r.loadout[7].level, 3);
  EXPECT_EQ(r.loadout[8].weapon, 4);
  EXPECT_EQ(r.loadout[8].level, 1);
  const std::vector<std::pair<std::string, int64_t>> settings = {{"mouse", 7}, {"screen", 1}};
  EXPECT_EQ(r.settings, settings) << "a window unless the script chooses the screen";

  replay::Recording defaults = Compile("wait 1\n");
  EXPECT_EQ(defaults.randomSeed, 1u);
  EXPECT_EQ(defaults.difficulty, -1) << "the menus choose";
  EXPECT_TRUE(defaults.loadout.empty());
}

// A compiled script goes through the recording file unchanged.
TEST(ReplayScript, ACompiledScriptSurvivesTheRecordingFile) {
  // A script that begins at a stage must name its difficulty, so difficulty 0 is given here.
  replay::Recording r = Compile("seed 9\ndifficulty 0\nstage 11\ngive SHOTGUN 2\nhold D 30\npress SPACE\n");
  EXPECT_EQ(r.stage, 11);
  replay::Recording back;
  std::string error;
  ASSERT_TRUE(replay::ReadRecording(replay::WriteRecording(r), &back, &error)) << error;
  // Writing the read-back recording must give the same text again.
  EXPECT_EQ(replay::WriteRecording(back), replay::WriteRecording(r));
  EXPECT_EQ(back.difficulty, 0);
  EXPECT_EQ(back.stage, 11) << "it begins at the stage";
  ASSERT_EQ(back.loadout.size(), 1u);
  EXPECT_EQ(back.loadout[0].weapon, 2);
  EXPECT_EQ(back.loadout[0].level, 2);
}

TEST(ReplayScript, MistakesAreNamedWithTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Blank and comment lines still count toward the line number. One wait of 600000 is accepted,
  // but a second one takes the script over its limit.
  const Case cases[] = {
      {"wait 1\nhold D\n", "line 2: hold needs a frame count"},
      {"hold JUMP 5\n", "line 1: unknown input 'JUMP'"},
      {"press\n", "line 1: cannot read 'press'"},
      {"wait 0\n", "line 1: wait needs a frame count"},
      {"wait -4\n", "line 1: wait needs a frame count"},
      {"mouse 640 10\n", "line 1: the pointer stays within"},
      {"difficulty MEDIUM\n", "line 1: unknown difficulty 'MEDIUM'"},
      {"give BAZOOKA 1\n", "line 1: unknown firearm 'BAZOOKA'"},
      {"give ROCKET 4\n", "line 1: a level is 1, 2 or 3"},
      {"click up 3\n", "line 1: click left, right or middle"},
      {"wheel 0\n", "line 1: wheel takes"},
      {"seed twelve\n", "line 1: bad seed"},
      {"stage 44\n", "line 1: a stage is 1..43"},
      {"stage 0\n", "line 1: a stage is 1..43"},
      {"stage 3\nwait 1\n", "a script that begins at a stage names its difficulty"},
      {"\n# fine\njump 3\n", "line 3: cannot read 'jump'"},
      {"wait 600000\nwait 600000\n", "line 2: the script runs too long"},
  };
  for (const Case& c : cases) {
    replay::Recording r;
    std::string error;
    EXPECT_FALSE(replay::CompileScript(c.script, &r, &error)) << c.script;
    // rfind with position 0 matches only at the start of the string, so each expected message must
    // be a prefix of the error.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.script << " gave: " << error;
  }
}

}  // namespace
