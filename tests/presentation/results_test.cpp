/*
 * Checks the area and total result screens against hand-worked figures. SettleAreaResult turns the
 * game state into bonuses, a total and an area record. AreaResultLines and TotalResultLines turn
 * those figures into positioned text, and AreaResult and TotalResult run the blocking screens
 * under a ScriptedScreen. Most tests loop over case tables and call SetUp again for each case, so
 * every case starts from a reset game state with new-game weapons.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/game_state.h"
#include "base/state_record.h"
#include "player/weapon_table.h"
#include "presentation/results.h"
#include "screen_driver.h"
#include "support/harness.h"

namespace {

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::ResetGameState();
    game.weapons = NewGameWeapons();
  }
  test::ScratchDirectory scratch;
};

TEST_F(ResultsTest, AreaBonusesAndMultipliers) {
  struct Case {
    const char* name;
    int area, difficulty;
    int32_t destruction, playFrames, hp;
    bool continueUsed;
    int32_t timeBonus, hpBonus, noContinueBonus;
    int64_t total;
  };
  // The rows follow one rule. The full time bonus is 2500000 at 0 frames and falls linearly to 0
  // at the expected time: 14:00 is 50400 frames, so 25200 frames gives half. Each hit point is
  // worth 2500, and no continue adds 500000. The sum is then multiplied by 1, 3/2, 2 or 5/2 by
  // difficulty and truncated, e.g. (99999999+2500000+500000+500000)*2.5 = 258749997.5, giving
  // 258749997.
  const Case cases[] = {
      {"area 1 in exactly 14:00 earns no time", 0, 0, 1000, 50400, 0, true, 0, 0, 0, 1000},
      {"area 1 in 7:00 earns half the time bonus", 0, 0, 0, 25200, 0, true, 1250000, 0, 0, 1250000},
      {"slower than expected earns nothing, not a penalty", 0, 0, 0, 90000, 0, true, 0, 0, 0, 0},
      {"area 3 is expected to take 17:00", 2, 0, 0, 30600, 0, true, 1250000, 0, 0, 1250000},
      {"full hit points", 0, 0, 0, 50400, 200, true, 0, 500000, 0, 500000},
      {"one hit point", 0, 0, 0, 50400, 1, true, 0, 2500, 0, 2500},
      {"no continue", 0, 0, 0, 50400, 0, false, 0, 0, 500000, 500000},
      {"NORMAL multiplies by 3/2, truncated", 1, 1, 1001, 50400, 0, true, 0, 0, 0, 1501},
      {"HARD doubles", 1, 2, 1001, 50400, 0, true, 0, 0, 0, 2002},
      {"INSANE turns 3 into 7", 3, 3, 3, 90000, 0, true, 0, 0, 0, 7},
      {"everything on INSANE", 3, 3, 99999999, 0, 200, false, 2500000, 500000, 500000, 258749997},
  };
  for (const Case& c : cases) {
    SetUp();
    game.Difficulty = int16_t(c.difficulty);
    game.areaDestructionScore = c.destruction;
    // The score starts equal to the destruction score, so after settling, both it and
    // areaDestructionScore are expected to equal the total, capped.
    game.score = c.destruction;
    game.areaPlayFrames = c.playFrames;
    game.hp = c.hp;
    game.continueUsed = c.continueUsed;
    AreaResultFigures f = SettleAreaResult(c.area);
    EXPECT_EQ(f.timeBonus, c.timeBonus) << c.name;
    EXPECT_EQ(f.hpBonus, c.hpBonus) << c.name;
    EXPECT_EQ(f.noContinueBonus, c.noContinueBonus) << c.name;
    EXPECT_EQ(f.total, c.total) << c.name;
    EXPECT_EQ(f.destructionScore, c.destruction) << c.name;
    // The score gains what the result added, capped like every score.
    int32_t expectedScore = int32_t(std::min<int64_t>(c.total, SCORE_CAP));
    EXPECT_EQ(game.score, expectedScore) << c.name;
    EXPECT_EQ(game.areaDestructionScore, expectedScore) << c.name;
  }
}

TEST_F(ResultsTest, AreaResultLinesReadExactly) {
  game.Difficulty = 3;
  game.areaDestructionScore = 123456;
  // 11250 frames against the 50400 expected for area 2: 2500000*39150/50400 = 1941964.28 gives the
  // time bonus, and (123456+1941964+2500)*2.5 = 5169800 gives the total.
  game.areaPlayFrames = 3 * 3600 + 7 * 60 + 30;  // 0:03:07 and a half second
  game.hp = 1;
  game.continueUsed = true;
  AreaResultFigures f = SettleAreaResult(1);
  ResultLine lines[RESULT_LINES_MAX];
  int count = AreaResultLines(1, f, lines);
  // Lines step down by 28 pixels, with one blank row before the total and another before the area
  // high score.
  const std::pair<int, const char*> expected[] = {
      {36, "AREA2 RESULT"},
      {90, "DESTRUCTION SCORE : 123456"},
      {118, "     PLAYING TIME : 0:03:07"},
      {146, "   ESTIMATED TIME : 0:14:00"},
      {174, "       TIME BONUS : 1941964"},
      {202, "               HP : 1/100"},
      {230, "         HP BONUS : 2500"},
      {258, " RETRY OR RESTART : DOING"},
      {286, "NO CONTINUE BONUS : 0"},
      {314, "            LEVEL : INSANE (*2.5)"},
      {370, "      TOTAL SCORE : 5169800"},
      {426, " AREA2 HIGH SCORE : 5169800"},
  };
  ASSERT_EQ(count, int(std::size(expected)));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(lines[i].y, expected[i].first) << i;
    EXPECT_STREQ(lines[i].text, expected[i].second) << i;
  }
}

// The shown value is hp/2 with a floor of 1: 200 gives 100, 3 gives 1, and 1 and 0 are raised to
// 1. Only hp is set on the figures, and the HP line is the sixth.
TEST_F(ResultsTest, HpLineShowsHalfTheHitPointsButNeverBelowOne) {
  struct Case { int32_t hp; const char* line; };
  for (Case c : {Case{200, "               HP : 100/100"}, {3, "               HP : 1/100"},
                 {1, "               HP : 1/100"}, {0, "               HP : 1/100"}}) {
    AreaResultFigures f;
    f.hp = c.hp;
    ResultLine lines[RESULT_LINES_MAX];
    AreaResultLines(0, f, lines);
    EXPECT_STREQ(lines[5].text, c.line) << c.hp;
  }
}

// Area index 2 on difficulty 0 uses highScores[0][2]. With 90000 frames, past the expected time,
// and 0 hp, only the no-continue bonus counts, so the total is 600000+500000 = 1100000 at
// multiplier 1.
TEST_F(ResultsTest, AreaRecordIsKeptOnlyWhenBeaten) {
  struct Case { const char* name; int32_t record; int32_t destruction; int32_t expectRecord; bool written; };
  const Case cases[] = {
      {"a better total is stored and written", 400000, 600000, 1100000, true},
      {"a worse total leaves the record alone", 5000000, 600000, 5000000, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // A new directory for each case, so an empty score0.dat read means this case wrote nothing.
    test::ScratchDirectory fresh;
    game.Difficulty = 0;
    game.highScores[0][2] = c.record;
    game.areaDestructionScore = c.destruction;
    game.areaPlayFrames = 90000;
    game.hp = 0;
    game.continueUsed = false;
    AreaResultFigures f = SettleAreaResult(2);
    EXPECT_EQ(game.highScores[0][2], c.expectRecord) << c.name;
    EXPECT_EQ(f.areaHighScore, c.expectRecord) << c.name;
    std::string file = fresh.Read("Option/score0.dat");
    EXPECT_EQ(!file.empty(), c.written) << c.name;
    if (c.written) {
      // The file holds the difficulty's five records, space-separated, ending in CRLF.
      EXPECT_EQ(file, "0 0 " + std::to_string(c.expectRecord) + " 0 0\r\n") << c.name;
    }
  }
}

TEST_F(ResultsTest, TotalResultRecordsTimeAndScore) {
  struct Case {
    const char* name;
    int32_t bestTime, playFrames, highScore, score;
    int32_t expectTime, expectHigh;
  };
  // A best time of 0 counts as none, so any finished time replaces it; otherwise the lower frame
  // count wins. Record slot 4 keeps the larger of the old record and the score.
  const Case cases[] = {
      {"a first completed game always stores its time", 0, 900000, 0, 10, 900000, 10},
      {"a faster game replaces the time", 800000, 700000, 50, 10, 700000, 50},
      {"a slower game keeps the time", 800000, 900000, 50, 60, 800000, 60},
  };
  for (const Case& c : cases) {
    SetUp();
    test::ScratchDirectory fresh;
    game.Difficulty = 2;
    game.bestTimes[2] = c.bestTime;
    game.totalPlayFrames = c.playFrames;
    game.highScores[2][4] = c.highScore;
    game.score = c.score;
    {
      // Escape on every frame ends the screen at once, and TotalResult still returns true.
      test::ScriptedScreen screen([](int, platform::InputFrame* f) { f->keys[KEY_ESCAPE] = 1; });
      EXPECT_TRUE(TotalResult()) << c.name;
    }
    EXPECT_EQ(game.bestTimes[2], c.expectTime) << c.name;
    EXPECT_EQ(game.highScores[2][4], c.expectHigh) << c.name;
    // time2.dat is written only when the best time changes.
    EXPECT_EQ(fresh.Read("Option/time2.dat").empty(), c.expectTime == c.bestTime) << c.name;
    ResultLine lines[RESULT_LINES_MAX];
    ASSERT_EQ(TotalResultLines(lines), 5);
    char fastest[64];
    FormatPlayTime(c.expectTime, fastest, sizeof fastest);
    EXPECT_EQ(std::string(lines[3].text), std::string("     FASTEST TIME : ") + fastest) << c.name;
    EXPECT_EQ(std::string(lines[4].text), "       HIGH SCORE : " + std::to_string(c.expectHigh)) << c.name;
  }
}

TEST_F(ResultsTest, PlayTimeFormat) {
  struct Case { int32_t frames; const char* text; };
  // Frames are divided by 60 and truncated to seconds, so 59 still reads 0:00:00. 216000 frames is
  // one hour, and hours are not zero-padded.
  for (Case c : {Case{0, "0:00:00"}, {59, "0:00:00"}, {60, "0:00:01"}, {50400, "0:14:00"},
                 {216000 + 3600 * 5 + 60 * 9, "1:05:09"}, {216000 * 12, "12:00:00"}}) {
    char text[24];
    FormatPlayTime(c.frames, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.frames;
  }
}

// Hit points gain 100, up to 200 (40 gives 140, 150 gives 200). Every weapon held, even at 0 ammo,
// is topped up but never past MAX_AMMO. A weapon at -1, never picked up, is left as it is.
TEST_F(ResultsTest, RefillAfterTheAreaResult) {
  game.hp = 40;
  game.weapons.ammo[WEAPON_RIFLE] = 100;
  game.weapons.ammo[WEAPON_SHOTGUN] = 70;
  game.weapons.ammo[WEAPON_RAILGUN] = 0;
  RefillAfterAreaResult();
  EXPECT_EQ(game.hp, 140);
  EXPECT_EQ(game.weapons.ammo[WEAPON_HANDGUN], MAX_AMMO[WEAPON_HANDGUN]);
  EXPECT_EQ(game.weapons.ammo[WEAPON_RIFLE], 400);
  EXPECT_EQ(game.weapons.ammo[WEAPON_SHOTGUN], 80);  // capped at the maximum
  EXPECT_EQ(game.weapons.ammo[WEAPON_RAILGUN], 15);  // held but empty still counts
  EXPECT_EQ(game.weapons.ammo[WEAPON_ROCKET], -1);   // never picked up stays missing
  game.hp = 150;
  RefillAfterAreaResult();
  EXPECT_EQ(game.hp, 200);
}

TEST_F(ResultsTest, RevealSkipAndLeave) {
  struct Case {
    const char* name;
    test::ScriptedScreen::Script script;
    int frames;
    bool leftForTitle;
  };
  // The full course is 5001 sampled frames. A SHOT at frame 33 jumps to the end, and the screen
  // closes 8 frames later: 42 frames in all, numbered 0 to 41. Enter at frame 100 gives 109 the
  // same way. Escape, held from frame 5, ends on the sixth frame and sets leaveStage and Stage 0.
  const Case cases[] = {
      {"without input the screen runs its whole course", [](int, platform::InputFrame*) {}, 5001, false},
      {"SHOT in the first 33 frames does nothing", test::PressShotAt(32), 5001, false},
      {"a later SHOT jumps to the end, 8 frames from closing", test::PressShotAt(33), 42, false},
      {"Enter skips like SHOT", [](int n, platform::InputFrame* f) { f->keys[KEY_RETURN] = n == 100; },
       109, false},
      {"Escape leaves for the title at once", [](int n, platform::InputFrame* f) { f->keys[KEY_ESCAPE] = n >= 5; },
       6, true},
  };
  for (const Case& c : cases) {
    SetUp();
    game.Stage = 12;
    game.hp = 40;
    game.areaPlayFrames = 90000;
    test::ScriptedScreen screen(c.script);
    EXPECT_TRUE(AreaResult(0)) << c.name;
    EXPECT_EQ(screen.frames(), c.frames) << c.name;
    EXPECT_EQ(game.leaveStage != 0, c.leftForTitle) << c.name;
    EXPECT_EQ(game.Stage, c.leftForTitle ? 0 : 12) << c.name;
    EXPECT_EQ(game.hp, 140) << c.name << ": the refill happens however the screen ends";
  }
}

}  // namespace
