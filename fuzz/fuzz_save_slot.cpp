// Save slots and record files: damaged or hostile files never load and never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/game_state.h"
#include "frontend/save_slots.h"
#include "fuzz_support.h"
#include "player/weapon_table.h"
#include "presentation/records.h"

// The same bytes go into slot 7 and three record files, so one input reaches every reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteFile(SlotFileName(7), data, size);
  fuzz::WriteFile("Option/score2.dat", data, size);
  fuzz::WriteFile("Option/time1.dat", data, size);
  fuzz::WriteFile("Option/savess.dat", data, size);

  // Reset first, so the check on a failed load compares against a fresh state's Stage and score.
  game = GameState{};
  SlotHeader header;
  SlotStatus status = ReadSlotHeader(7, &header);
  bool loaded = ReadSlot(7);
  // Loading the slot must succeed exactly when its header reads as VALID.
  if (loaded != (status == SlotStatus::VALID)) __builtin_trap();
  if (loaded) {
    if (game.Difficulty < 0 || game.Difficulty > 3 || game.Stage < 1 || game.Stage > 43) __builtin_trap();
    if (game.hp < 1 || game.hp > 200 || game.weapons.current < 0 || game.weapons.current > 7) __builtin_trap();
    for (int w = 0; w < WEAPON_COUNT; ++w) {
      if (game.weapons.ammo[w] < -1 || game.weapons.ammo[w] > MAX_AMMO[w]) __builtin_trap();
    }
  } else if (game.Stage != 0 || game.score != 0) {
    __builtin_trap();  // a slot that does not load changes nothing
  }
  // The record loaders read the same bytes; afterwards no score for difficulty 2 may be negative.
  LoadHighScores();
  LoadBestTimes();
  LoadScreenshotCounter();
  for (int32_t score : game.highScores[2]) {
    if (score < 0) __builtin_trap();
  }
  return 0;
}
