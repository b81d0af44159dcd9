// Best scores, best times and the screenshot counter under Option/.
#pragma once

#include <cstdint>
#include <string>

// Every record file is read on its own: a missing one never hides the others.
void LoadHighScores();
void LoadBestTimes();
void LoadScreenshotCounter();
// Writes the score file of the current difficulty.
void SaveHighScores();
// bestTimes[Difficulty] = totalPlayFrames, and its file.
void SaveBestTime();
void SaveScreenshotCounter();

// Record updates of the result and game-over screens.
void RecordAreaTotal(int area, int32_t areaTotal);
void RecordFinalResult();  // the total result's first frame: best time, then best score
void RecordGameOver();

// Parses up to `count` integers separated by white space; returns how many were read.
// Parsing stops at the first field that is not a number or does not fit in 32 bits.
int ParseIntegers(const std::string& text, int64_t* values, int count);
