// The player's settings, read from Option/ at every display build and written back when
// the display pass ends, and the difficulty balance table read from data/balance.txt.
#pragma once

#include <cstdint>

constexpr int KEY_BINDING_COUNT = 18;
constexpr int PAD_BINDING_COUNT = 7;

struct Settings {
  int16_t seVolume = 0;      // 0..100; a missing file leaves the channel silent
  int16_t musicVolume = 0;   // 0..100
  bool windowMode = false;   // window (true) or full screen
  bool highResolution = false;  // 1024x768 (true) or 640x480
  int16_t aspectMode = 0;    // 0 = 4:3, 1 = 16:10, 2 = 16:9
  int32_t mouseSensitivity = 5;  // 1..10
  int32_t keyBinding[KEY_BINDING_COUNT] = {};
  int32_t padBinding[PAD_BINDING_COUNT] = {};
};

extern Settings settings;
