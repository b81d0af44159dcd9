/*
 * Works out an area's result figures, turns them and the whole-game records into fixed text lines
 * with their own y positions, and draws those lines under a top-down reveal. SettleAreaResult
 * changes the score and the area record, and it reads the record back. It must therefore run
 * before AreaResultLines. RefillAfterAreaResult is separate and runs once the screen is over. The
 * difficulty is read as 0..3, and any other value counts as 1.
 */
#include "presentation/results.h"

#include <algorithm>
#include <cstdio>

#include "base/angles.h"
#include "base/game_state.h"
#include "media/bitmap_text.h"
#include "platform/platform.h"
#include "player/weapon_table.h"
#include "presentation/records.h"

namespace {

constexpr int RESULT_TEXT_X = 45;
// This is the 480-line screen height plus REVEAL_SHADE_HEIGHT. At this t the black box starts at
// 672, below the bottom edge of the screen.
constexpr int REVEAL_END = 672;
constexpr int REVEAL_SHADE_HEIGHT = 192;
constexpr int32_t FULL_HP = 200;
constexpr int32_t AREA_REFILL_HP = 100;

const char* const LEVEL_LINES[4] = {
    "            LEVEL : EASY (*1)",
    "            LEVEL : NORMAL (*1.5)",
    "            LEVEL : HARD (*2)",
    "            LEVEL : INSANE (*2.5)",
};

// The multipliers as integer fractions, truncated toward zero.
struct Multiplier {
  int16_t numerator;
  int16_t denominator;
};
// The sum is multiplied first and divided second, so the result truncates. For example, 1000001 on
// NORMAL gives 3000003 / 2 = 1500001.
constexpr Multiplier DIFFICULTY_MULTIPLIER[4] = {{1, 1}, {3, 2}, {2, 1}, {5, 2}};

int16_t ResultDifficulty() { return game.Difficulty >= 0 && game.Difficulty <= 3 ? game.Difficulty : 1; }

// A ratio of 0..1 as a bonus, nothing when the ratio is negative.
int32_t Bonus(double ratio, int32_t scale) { return ratio < 0.0 ? 0 : int32_t(ratio * scale); }

void Line(ResultLine* line, int y, const char* format, int64_t value) {
  line->y = int16_t(y);
  // Every value is widened to long long for %lld. Text longer than the 64-byte buffer is cut by
  // snprintf.
  std::snprintf(line->text, sizeof line->text, format, static_cast<long long>(value));
}

void TimeLine(ResultLine* line, int y, const char* label, int32_t frames) {
  char time[24];
  FormatPlayTime(frames, time, sizeof time);
  line->y = int16_t(y);
  std::snprintf(line->text, sizeof line->text, "%s%s", label, time);
}

void TextLine(ResultLine* line, int y, const char* text) {
  line->y = int16_t(y);
  std::snprintf(line->text, sizeof line->text, "%s", text);
}

}  // namespace

AreaResultFigures SettleAreaResult(int area) {
  AreaResultFigures f;
  f.destructionScore = game.areaDestructionScore;
  f.playFrames = game.areaPlayFrames;
  f.hp = game.hp;
  f.continueUsed = game.continueUsed;
  f.difficulty = ResultDifficulty();
  double estimated = ESTIMATED_TIME[area];
  f.timeBonus = Bonus((estimated - f.playFrames) / estimated, TIME_BONUS_SCALE);
  // 200 HP is the full 500000, and 100 HP gives 250000.
  f.hpBonus = Bonus(double(f.hp) / FULL_HP, HP_BONUS_SCALE);
  f.noContinueBonus = f.continueUsed ? 0 : NO_CONTINUE_BONUS;
  int64_t sum = int64_t(f.destructionScore) + f.timeBonus + f.hpBonus + f.noContinueBonus;
  const Multiplier& m = DIFFICULTY_MULTIPLIER[f.difficulty];
  f.total = sum * m.numerator / m.denominator;
  // The largest total (every figure at its cap, times 2.5) still fits 32 bits.
  AddScore(int(f.total - f.destructionScore));
  RecordAreaTotal(area, int32_t(f.total));
  // This is read after RecordAreaTotal, so it already shows this total when the total set a new
  // record.
  f.areaHighScore = game.highScores[f.difficulty][area];
  return f;
}

void RefillAfterAreaResult() {
  // Adds 100 HP, capped at 200. For example, 150 becomes 200.
  game.hp = std::min(game.hp + AREA_REFILL_HP, FULL_HP);
  for (int w = 0; w < WEAPON_COUNT; ++w) {
    int16_t& ammo = game.weapons.ammo[w];
    // Negative ammo is left untouched. Any other value gains half of MAX_AMMO, capped at the
    // maximum. For example, with a maximum of 30, ammo of 20 gives min(20 + 15, 30) = 30.
    if (ammo >= 0) ammo = int16_t(std::min(ammo + MAX_AMMO[w] / 2, int(MAX_AMMO[w])));
  }
}

void FormatPlayTime(int32_t frames, char* out, int size) {
  // 60 frames make a second and 216000 make an hour. Hours are not wrapped. For example, 50400
  // frames gives "0:14:00".
  std::snprintf(out, size_t(size), "%d:%02d:%02d", frames / 216000, (frames / 3600) % 60, (frames / 60) % 60);
}

int AreaResultLines(int area, const AreaResultFigures& f, ResultLine* lines) {
  ResultLine* l = lines;
  Line(l++, 36, "AREA%lld RESULT", area + 1);
  Line(l++, 90, "DESTRUCTION SCORE : %lld", f.destructionScore);
  TimeLine(l++, 118, "     PLAYING TIME : ", f.playFrames);
  TimeLine(l++, 146, "   ESTIMATED TIME : ", ESTIMATED_TIME[area]);
  Line(l++, 174, "       TIME BONUS : %lld", f.timeBonus);
  // HP is shown out of 100 by halving it. A value of 0 or 1 shows as 1.
  Line(l++, 202, "               HP : %lld/100", f.hp > 1 ? f.hp / 2 : 1);
  Line(l++, 230, "         HP BONUS : %lld", f.hpBonus);
  TextLine(l++, 258, f.continueUsed ? " RETRY OR RESTART : DOING" : " RETRY OR RESTART : NOT DOING");
  Line(l++, 286, "NO CONTINUE BONUS : %lld", f.noContinueBonus);
  TextLine(l++, 314, LEVEL_LINES[f.difficulty]);
  Line(l++, 370, "      TOTAL SCORE : %lld", f.total);
  char label[40];
  // The "%%lld" leaves a literal %lld in the label, so Line can put the high score into it. The
  // area number is filled in here.
  std::snprintf(label, sizeof label, " AREA%d HIGH SCORE : %%lld", area + 1);
  Line(l++, 426, label, f.areaHighScore);
  // Always 12 lines, which is exactly RESULT_LINES_MAX.
  return int(l - lines);
}

int TotalResultLines(ResultLine* lines) {
  int16_t d = ResultDifficulty();
  ResultLine* l = lines;
  TextLine(l++, 36, "TOTAL RESULT");
  TimeLine(l++, 90, "     PLAYING TIME : ", game.totalPlayFrames);
  Line(l++, 118, "            SCORE : %lld", game.score);
  TimeLine(l++, 174, "     FASTEST TIME : ", game.bestTimes[d]);
  // Shows whichever is larger, the stored whole-game record or this run's score.
  Line(l++, 202, "       HIGH SCORE : %lld", std::max(game.highScores[d][4], game.score));
  return int(l - lines);
}

void DrawResultFrame(const ResultLine* lines, int count, int gradient, int t) {
  platform::SetBlend(platform::BLEND_NONE, 255);
  for (int i = 0; i < count; ++i) DrawText(RESULT_TEXT_X, lines[i].y, lines[i].text, 1);
  // The text is uncovered from the top down, one pixel a frame, under a soft edge.
  if (t < REVEAL_END) {
    // The gradient's top sits at row t. Solid black covers everything from t + 192 down, so the
    // text above row t is fully shown.
    platform::DrawImage(0, t, gradient, true);
    platform::DrawBox(0, t + REVEAL_SHADE_HEIGHT, 640, 480, platform::Rgb(0, 0, 0), true);
  }
}
