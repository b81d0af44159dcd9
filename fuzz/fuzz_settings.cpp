// The settings files and the balance table, read through the game's own loaders.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/key_names.h"
#include "base/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the file; the rest is its contents.
  if (size < 1) return 0;
  static const char* const FILES[] = {"Option/volumese.dat", "Option/screen.dat", "Option/mouse.dat",
                                      "Option/confKey4.dat", "Option/confPad2.dat", "data/balance.txt"};
  const char* file = FILES[data[0] % (sizeof FILES / sizeof FILES[0])];
  fuzz::WriteFile(file, data + 1, size - 1);
  LoadSettings();
  LoadBalance();
  if (settings.aspectMode < 0 || settings.aspectMode > 2) __builtin_trap();
  if (settings.mouseSensitivity < 1 || settings.mouseSensitivity > 10) __builtin_trap();
  if (KeyName(settings.keyBinding[4]) == nullptr) __builtin_trap();
  if (settings.padBinding[2] < 4 || settings.padBinding[2] > 11) __builtin_trap();
  for (auto& row : balanceTable.balanceBlend) {
    for (int32_t factor : row) {
      if (factor <= 0) __builtin_trap();  // the scalers divide by these
    }
  }
  return 0;
}
