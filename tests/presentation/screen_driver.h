// Drives a blocking screen headless: each sampled frame is filled by a script that knows
// the frame's number, and the number of frames the screen ran is counted.
#pragma once

#include <functional>

#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "platform/platform.h"
#include "support/harness.h"

namespace test {

class ScriptedScreen {
 public:
  using Script = std::function<void(int frameIndex, platform::InputFrame* frame)>;

  explicit ScriptedScreen(Script script) : script_(std::move(script)) {
    StartHeadlessPlatform();
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
    ResetInputCounters();
    game.displayRestart = 0;
    platform::SetInputProvider([this](platform::InputFrame* frame) {
      *frame = platform::InputFrame{};
      script_(frames_++, frame);
    });
  }
  ~ScriptedScreen() {
    platform::SetInputProvider([](platform::InputFrame* frame) { *frame = NextInput(); });
  }
  // Frames sampled so far: one per frame of a screen that reads input every frame.
  int frames() const { return frames_; }

 private:
  Script script_;
  int frames_ = 0;
};

// A press of the SHOT action (the left mouse button) on exactly one frame.
inline ScriptedScreen::Script PressShotAt(int pressFrame) {
  return [pressFrame](int n, platform::InputFrame* f) {
    if (n == pressFrame) f->mouseButtons = 1;
  };
}

}  // namespace test
