// Best scores, best times and the screenshot counter: any bytes load as sane values, and
// what the game reads it writes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/game_state.h"
#include "fuzz_support.h"
#include "media/frame.h"
#include "presentation/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the file; the rest is its contents.
  if (size < 1) return 0;
  static const char* const FILES[] = {"Option/score0.dat", "Option/score3.dat", "Option/time2.dat",
                                      "Option/savess.dat"};
  const int file = data[0] % 4;
  fuzz::WriteFile(FILES[file], data + 1, size - 1);

  game = GameState{};
  game.Difficulty = file == 1 ? 3 : 0;
  frame.screenshotCounter = 0;
  LoadHighScores();
  LoadBestTimes();
  LoadScreenshotCounter();
  for (const auto& scores : game.highScores) {
    for (int32_t score : scores) {
      if (score < 0) __builtin_trap();  // a negative score in a file is ignored
    }
  }

  // Written back and read again, the values stay what they were.
  int32_t scores[5];
  std::memcpy(scores, game.highScores[game.Difficulty], sizeof scores);
  const int32_t bestTime = game.bestTimes[2];
  const int32_t counter = frame.screenshotCounter;
  SaveHighScores();
  SaveScreenshotCounter();
  game.totalPlayFrames = bestTime;
  game.Difficulty = 2;
  SaveBestTime();
  game = GameState{};
  frame.screenshotCounter = 0;
  LoadHighScores();
  LoadBestTimes();
  LoadScreenshotCounter();
  const int d = file == 1 ? 3 : 0;
  if (std::memcmp(scores, game.highScores[d], sizeof scores) != 0) __builtin_trap();
  if (game.bestTimes[2] != bestTime || frame.screenshotCounter != counter) __builtin_trap();
  std::remove("Option/score0.dat");
  std::remove("Option/score3.dat");
  std::remove("Option/time2.dat");
  std::remove("Option/savess.dat");
  return 0;
}
