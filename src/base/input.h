// Hold counters: once a frame every key, mouse button and pad input becomes a count of the
// frames it has been held (1 = pressed this frame, 0 = released, saturating at 9999).
// Bound keys and mouse buttons are merged into the pad actions, so gameplay and menus ask
// one number per action whichever device the player uses.
#pragma once

#include <cstdint>

#include "base/settings.h"

constexpr int KEY_HOLD_COUNT = 259;  // 256 keys, then the left, right and middle mouse buttons
constexpr int MOUSE_LEFT = 256;
constexpr int MOUSE_RIGHT = 257;
constexpr int MOUSE_MIDDLE = 258;
constexpr int PAD_HOLD_COUNT = 16;
constexpr int HOLD_MAX = 9999;

// Pad indices of the four fixed directions.
constexpr int PAD_DOWN = 0;
constexpr int PAD_LEFT = 1;
constexpr int PAD_RIGHT = 2;
constexpr int PAD_UP = 3;

// Key numbers the shell and menus test directly.
constexpr int KEY_ESCAPE = 1;
constexpr int KEY_RETURN = 28;
constexpr int KEY_ARROW_UP = 200;
constexpr int KEY_ARROW_LEFT = 203;
constexpr int KEY_ARROW_RIGHT = 205;
constexpr int KEY_ARROW_DOWN = 208;

// How long each key and pad action has been held, and the pointer.
struct InputState {
  uint32_t keyHold[KEY_HOLD_COUNT] = {};
  int32_t padHold[PAD_HOLD_COUNT] = {};
  // Pointer state: logical 640x480 position and which device was used last.
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  bool MouseMode = false;
  bool PadMode = true;
  // Where the pointer was in the last played frame: leaving the pause puts it back, and
  // the aiming sight stays there while the game is paused.
  int32_t resumeMouseX = 0;
  int32_t resumeMouseY = 0;
};

extern InputState inputState;

template <typename V>
void VisitFields(V& v, const InputState& s) {
  v("keyHold", s.keyHold);
  v("padHold", s.padHold);
  v("MouseX", s.MouseX);
  v("MouseY", s.MouseY);
  v("MouseMode", s.MouseMode);
  v("PadMode", s.PadMode);
  v("resumeMouseX", s.resumeMouseX);
  v("resumeMouseY", s.resumeMouseY);
}

void UpdateInput(bool withBoundDirections);
void ResetInputCounters();
int KeyCount(int index);
int KeyCountMax(int a, int b);
int ActionCount(int padIndex);
// The counter of a pad button action (SHOT, JUMP...) through its binding.
int ActionHold(PadAction action);
// The counter of the key bound to a key action.
int BoundKeyCount(KeyAction action);
void UpdatePointer();
