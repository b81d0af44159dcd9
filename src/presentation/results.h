// The area result after each area's last stage and the total result after the whole game:
// the figures, the exact lines they show, and the screens that reveal them.
#pragma once

#include <cstdint>

constexpr int AREA_COUNT = 4;
// How long each area is expected to take (14:00, 14:00, 17:00, 16:00).
constexpr int32_t ESTIMATED_TIME[AREA_COUNT] = {50400, 50400, 61200, 57600};
constexpr int32_t TIME_BONUS_SCALE = 2500000;
constexpr int32_t HP_BONUS_SCALE = 500000;
constexpr int32_t NO_CONTINUE_BONUS = 500000;

struct AreaResultFigures {
  int32_t destructionScore = 0;  // as it was when the screen opened
  int32_t playFrames = 0;
  int32_t timeBonus = 0;
  int32_t hp = 0;
  int32_t hpBonus = 0;
  bool continueUsed = false;
  int32_t noContinueBonus = 0;
  int16_t difficulty = 0;
  int64_t total = 0;             // the bonuses added, then multiplied by the difficulty
  int32_t areaHighScore = 0;     // the area's record after this result
};

// Works out the area's figures from the game, adds the bonuses and the difficulty's extra
// to the score, and stores a new area record.
AreaResultFigures SettleAreaResult(int area);
// After the area result: hit points and every held weapon's ammunition are topped up.
void RefillAfterAreaResult();

struct ResultLine {
  int16_t y = 0;
  char text[64] = {};
};
constexpr int RESULT_LINES_MAX = 12;

// The lines of each screen; return how many.
int AreaResultLines(int area, const AreaResultFigures& f, ResultLine* lines);
int TotalResultLines(ResultLine* lines);
// "h:mm:ss" of a frame count.
void FormatPlayTime(int32_t frames, char* out, int size);

// One frame's picture: the lines, with the top-down reveal over them while it runs.
void DrawResultFrame(const ResultLine* lines, int count, int gradient, int t);

// The blocking result screens; each returns the new value of `running`.
bool AreaResult(int area);
bool TotalResult();
