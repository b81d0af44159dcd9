/*
 * Loads and saves the record files as plain text with integers separated by white space, and
 * updates the records when the result screens report new figures. Each difficulty has a row of
 * five scores in game.highScores: slots 0 to 3 hold the area totals and slot 4 holds the
 * whole-game score. Its best time is in game.bestTimes. Every save writes one line ending in CRLF
 * through WriteFileAtomic. Loading never writes a file, and a value that cannot be parsed leaves
 * the figure already in memory.
 */
#include "presentation/records.h"

#include <cctype>
#include <climits>
#include <string>

#include "base/game_state.h"
#include "base/settings.h"
#include "media/frame.h"
#include "platform/platform.h"

namespace {

std::string ScoreFile(int difficulty) { return "Option/score" + std::to_string(difficulty) + ".dat"; }
std::string TimeFile(int difficulty) { return "Option/time" + std::to_string(difficulty) + ".dat"; }

// Any value outside 0..3 counts as NORMAL (1), so a bad difficulty never indexes past the four
// record rows.
int CurrentDifficulty() { return game.Difficulty >= 0 && game.Difficulty <= 3 ? game.Difficulty : 1; }

}  // namespace

int ParseIntegers(const std::string& text, int64_t* values, int count) {
  size_t pos = 0;
  int read = 0;
  while (read < count) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    size_t start = pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    size_t digits = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    // Stops on a field with no digits or more than 10 digits. A 10-digit field such as 9999999999
    // still passes this check and is rejected by the range test below.
    if (pos == digits || pos - digits > 10) break;
    int64_t value = 0;
    // The substring starts at the sign, so "-5" parses as -5 and "+7" as 7.
    if (!ParseLeadingInt(text.substr(start, pos - start), &value)) break;
    if (value < INT32_MIN || value > INT32_MAX) break;
    values[read++] = value;
  }
  return read;
}

void LoadHighScores() {
  for (int d = 0; d < 4; ++d) {
    std::string text;
    if (!platform::ReadDataFile(ScoreFile(d).c_str(), &text)) continue;
    int64_t values[5];
    int read = ParseIntegers(text, values, 5);
    for (int i = 0; i < read; ++i) {
      // A negative score is skipped and the slot keeps its old value. Slots past the first field
      // that fails to parse also keep theirs.
      if (values[i] >= 0) game.highScores[d][i] = int32_t(values[i]);
    }
  }
}

void LoadBestTimes() {
  for (int d = 0; d < 4; ++d) {
    std::string text;
    if (!platform::ReadDataFile(TimeFile(d).c_str(), &text)) continue;
    int64_t value = 0;
    // The file needs one valid integer. Otherwise bestTimes[d] keeps its value from before.
    if (ParseIntegers(text, &value, 1) == 1) game.bestTimes[d] = int32_t(value);
  }
}

void LoadScreenshotCounter() {
  std::string text;
  int64_t value = 0;
  if (platform::ReadDataFile("Option/savess.dat", &text) && ParseIntegers(text, &value, 1) == 1) {
    frame.screenshotCounter = int32_t(value);
  }
}

void SaveHighScores() {
  int d = CurrentDifficulty();
  std::string line;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) line.push_back(' ');
    line.append(std::to_string(game.highScores[d][i]));
  }
  // All five slots of one difficulty go on a single line, e.g. "120 0 0 0 3400\r\n".
  platform::WriteFileAtomic(ScoreFile(d).c_str(), line + "\r\n");
}

void SaveBestTime() {
  int d = CurrentDifficulty();
  game.bestTimes[d] = game.totalPlayFrames;
  platform::WriteFileAtomic(TimeFile(d).c_str(), std::to_string(game.bestTimes[d]) + "\r\n");
}

void SaveScreenshotCounter() {
  platform::WriteFileAtomic("Option/savess.dat", std::to_string(frame.screenshotCounter) + "\r\n");
}

void RecordAreaTotal(int area, int32_t areaTotal) {
  if (area < 0 || area > 3) return;
  int d = CurrentDifficulty();
  if (areaTotal > game.highScores[d][area]) {
    game.highScores[d][area] = areaTotal;
    SaveHighScores();
  }
}

void RecordFinalResult() {
  int d = CurrentDifficulty();
  // A best time below 1 means no time is stored yet, so the first finish always saves. After that,
  // only a faster run saves.
  if (game.totalPlayFrames < game.bestTimes[d] || game.bestTimes[d] < 1) SaveBestTime();
  RecordGameOver();
}

// Only slot 4, the whole-game score, is compared with game.score.
void RecordGameOver() {
  int d = CurrentDifficulty();
  if (game.score > game.highScores[d][4]) {
    game.highScores[d][4] = game.score;
    SaveHighScores();
  }
}
