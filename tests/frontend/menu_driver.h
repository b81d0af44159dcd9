// Drives the menus headless from a timeline of presses: keys and buttons are held for a
// number of frames, the pointer stays where it was last put (by the timeline or by the
// game), as a real mouse would.
#pragma once

#include <functional>
#include <vector>

#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "platform/platform.h"
#include "support/harness.h"

namespace test {

class MenuTimeline {
 public:
  // Every press starts `gap` frames after the previous one began.
  static constexpr int GAP = 6;

  MenuTimeline() {
    StartHeadlessPlatform();
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
    for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
    ResetInputCounters();
    inputState.MouseMode = false;
    inputState.PadMode = true;
    // The pointer starts still where the last test left it: a difference between the game's
    // pointer and the platform's would read as a move and hand the menus to the mouse.
    inputState.MouseX = platform::CurrentInput().mouseX;
    inputState.MouseY = platform::CurrentInput().mouseY;
    platform::SetInputProvider([this](platform::InputFrame* frame) {
      // The pointer stays; everything pressed is released unless the timeline holds it.
      const int32_t x = frame->mouseX, y = frame->mouseY;
      *frame = platform::InputFrame{};
      frame->mouseX = x;
      frame->mouseY = y;
      for (const Event& e : events_) {
        if (frames_ >= e.at && frames_ < e.at + e.hold) e.apply(frame);
      }
      ++frames_;
    });
  }
  ~MenuTimeline() {
    platform::SetInputProvider([](platform::InputFrame* frame) { *frame = NextInput(); });
  }

  MenuTimeline& Key(int key, int hold = 1, int gap = GAP) {
    return Add(gap, hold, [key](platform::InputFrame* f) { f->keys[key] = 1; });
  }
  MenuTimeline& Keys(std::initializer_list<int> keys) {
    for (int k : keys) Key(k);
    return *this;
  }
  MenuTimeline& PadButton(int bit, int hold = 1, int gap = GAP) {
    return Add(gap, hold, [bit](platform::InputFrame* f) { f->padBits |= uint16_t(1u << bit); });
  }
  // Moves the pointer for good (the move is a one-frame event that sticks).
  MenuTimeline& MoveTo(int x, int y, int gap = GAP) {
    return Add(gap, 1, [x, y](platform::InputFrame* f) {
      f->mouseX = x;
      f->mouseY = y;
    });
  }
  MenuTimeline& Click(int gap = GAP) {
    return Add(gap, 1, [](platform::InputFrame* f) { f->mouseButtons |= 1; });
  }
  MenuTimeline& Wheel(int steps, int gap = GAP) {
    return Add(gap, 1, [steps](platform::InputFrame* f) { f->wheel = steps; });
  }
  // Waits before the next press.
  MenuTimeline& Wait(int frames) {
    next_ += frames;
    return *this;
  }

  int frames() const { return frames_; }
  // The frame at which the last press began.
  int lastPress() const { return last_; }

 private:
  struct Event {
    int at, hold;
    std::function<void(platform::InputFrame*)> apply;
  };
  MenuTimeline& Add(int gap, int hold, std::function<void(platform::InputFrame*)> apply) {
    next_ += gap;
    last_ = next_;
    events_.push_back({next_, hold, std::move(apply)});
    return *this;
  }

  std::vector<Event> events_;
  int next_ = 0;
  int last_ = 0;
  int frames_ = 0;
};

}  // namespace test
