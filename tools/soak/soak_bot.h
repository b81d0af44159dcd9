// The soak bot's hands: restless but plausible input, frame by frame, aiming at the nearest
// enemy in view when there is one.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace soak {

struct Bot {
  uint64_t state = 1;
  int frame = 0;
  int holdDirection = 0;   // -1 left, 0 none, 1 right; held for a while
  int holdFrames = 0;
  int mouseX = 320, mouseY = 200;
  bool leaving = false;    // holding RESET to leave for the title
  int pausedFrames = 0;

  uint32_t Next();
  // Fills the next frame of input.
  void Fill(platform::InputFrame* frame);
};

// The screen point of the nearest enemy to the mech that is in view and can be shot (bodies
// on the playing layer only); false when there is none.
bool NearestTarget(int* screenX, int* screenY);

}  // namespace soak
