/*
 * Each frame, UpdateInput samples the platform and counts, for every key, mouse button and pad
 * button, how many frames in a row it has been held. It then folds arrow keys, bound keys and
 * mouse buttons into the pad counters, so readers of ActionHold see keyboard, mouse and pad alike.
 * UpdatePointer reads the direction counters, so it runs after UpdateInput. It switches between
 * mouse and pad mode and scales pointer motion by the sensitivity setting.
 */
#include "base/input.h"

#include <algorithm>

#include "platform/platform.h"

InputState inputState;

namespace {

// Counts frames held, stopping at HOLD_MAX, and drops to 0 on the first frame up.
template <typename T>
void Count(T* counter, bool down) {
  *counter = down ? std::min<T>(*counter + 1, HOLD_MAX) : 0;
}

// Hat positions in hundredths of a degree that count for each direction; diagonals count
// for both of their directions.
bool PovNames(int pov, int direction) {
  // Example: 4500 is a diagonal and counts for both UP and RIGHT.
  switch (direction) {
    case PAD_DOWN: return pov == 13500 || pov == 18000 || pov == 22500;
    case PAD_LEFT: return pov == 22500 || pov == 27000 || pov == 31500;
    case PAD_RIGHT: return pov == 4500 || pov == 9000 || pov == 13500;
    case PAD_UP: return pov == 31500 || pov == 0 || pov == 4500;
    default: return false;
  }
}

// Bits 0..3 also accept the d-pad and a hat. Only the first hat not at -1 decides; the hats after
// it are not read.
bool PadDown(const platform::InputFrame& frame, int bit) {
  if (frame.padBits & (1u << bit)) return true;
  if (bit > 3) return false;
  if (frame.dpad & (1u << bit)) return true;
  for (int pov : frame.pov) {
    if (pov != -1) return PovNames(pov, bit);
  }
  return false;
}

// The action's counter takes the longer of its own hold and the merged one.
void Merge(int padIndex, uint32_t value) {
  // An out-of-range index, such as an unset binding, is ignored. The counter keeps the larger of
  // the two holds.
  if (padIndex < 0 || padIndex >= PAD_HOLD_COUNT) return;
  int32_t& counter = inputState.padHold[padIndex];
  if (counter != 0 || value != 0) counter = std::max<int32_t>(counter, int32_t(value));
}

// Key numbers outside 0..255, such as -1, read as not held.
uint32_t KeyHoldOf(int32_t keyNumber) {
  return keyNumber >= 0 && keyNumber < 256 ? inputState.keyHold[keyNumber] : 0;
}

}  // namespace

// Zeroing makes keys still held start counting again from 1.
void ResetInputCounters() {
  std::fill(std::begin(inputState.keyHold), std::end(inputState.keyHold), 0u);
  std::fill(std::begin(inputState.padHold), std::end(inputState.padHold), 0);
}

void UpdateInput(bool withBoundDirections) {
  platform::SampleInput();
  const platform::InputFrame& frame = platform::CurrentInput();
  // The pad counters are counted before the merges below. Merging first would let Count overwrite
  // the merged values.
  for (int key = 0; key < 256; ++key) Count(&inputState.keyHold[key], frame.keys[key] != 0);
  Count(&inputState.keyHold[MOUSE_LEFT], (frame.mouseButtons & 1) != 0);
  Count(&inputState.keyHold[MOUSE_RIGHT], (frame.mouseButtons & 2) != 0);
  Count(&inputState.keyHold[MOUSE_MIDDLE], (frame.mouseButtons & 4) != 0);
  for (int bit = 0; bit < PAD_HOLD_COUNT; ++bit) Count(&inputState.padHold[bit], PadDown(frame, bit));

  // Without withBoundDirections, only the arrow keys feed the four directions.
  const int32_t* bound = settings.keyBinding;
  auto direction = [&](int arrowKey, KeyAction action) {
    uint32_t value = inputState.keyHold[arrowKey];
    if (withBoundDirections) value = std::max(value, KeyHoldOf(bound[action]));
    return value;
  };
  Merge(PAD_LEFT, direction(KEY_ARROW_LEFT, KEY_LEFT));
  Merge(PAD_UP, direction(KEY_ARROW_UP, KEY_UP));
  Merge(PAD_RIGHT, direction(KEY_ARROW_RIGHT, KEY_RIGHT));
  Merge(PAD_DOWN, direction(KEY_ARROW_DOWN, KEY_DOWN));

  const int32_t* pad = settings.padBinding;
  // The mouse buttons feed whatever pad slots shot and blade are bound to.
  Merge(pad[PAD_SHOT], inputState.keyHold[MOUSE_LEFT]);
  Merge(pad[PAD_BLADE], inputState.keyHold[MOUSE_RIGHT]);
  // Holding the middle button makes the NEXT WEAPON key irrelevant for that frame.
  Merge(pad[PAD_NEXT_WEAPON],
        inputState.keyHold[MOUSE_MIDDLE] != 0 ? inputState.keyHold[MOUSE_MIDDLE] : KeyHoldOf(bound[KEY_NEXT_WEAPON]));
  Merge(pad[PAD_PREVIOUS_WEAPON], KeyHoldOf(bound[KEY_PREVIOUS_WEAPON]));
  Merge(pad[PAD_JUMP], KeyHoldOf(bound[KEY_JUMP]));
  Merge(pad[PAD_SCREENSHOT], KeyHoldOf(bound[KEY_SCREENSHOT]));
}

int KeyCount(int index) {
  return index >= 0 && index < KEY_HOLD_COUNT ? int(inputState.keyHold[index]) : 0;
}

int KeyCountMax(int a, int b) { return std::max(KeyCount(a), KeyCount(b)); }

// Unlike KeyCount, an invalid index gives -1 rather than 0.
int ActionCount(int padIndex) {
  return padIndex >= 0 && padIndex < PAD_HOLD_COUNT ? inputState.padHold[padIndex] : -1;
}

int ActionHold(PadAction action) { return ActionCount(settings.padBinding[action]); }

int BoundKeyCount(KeyAction action) { return int(KeyHoldOf(settings.keyBinding[action])); }

// A moved pointer selects mouse mode. With no move, any direction held selects pad mode. With
// neither, both modes stay as they were.
void UpdatePointer() {
  int32_t previousX = inputState.MouseX, previousY = inputState.MouseY;
  const platform::InputFrame& frame = platform::CurrentInput();
  int32_t newX = frame.mouseX, newY = frame.mouseY;
  if (newX != previousX || newY != previousY) {
    inputState.MouseMode = true;
    inputState.PadMode = false;
  } else if (inputState.padHold[PAD_DOWN] + inputState.padHold[PAD_LEFT] + inputState.padHold[PAD_RIGHT] + inputState.padHold[PAD_UP] > 0) {
    inputState.MouseMode = false;
    inputState.PadMode = true;
  }
  const int sensitivity = settings.mouseSensitivity;
  // Sensitivity 5 is 1:1. At 10 a move of 7 becomes 14; at 1 it becomes 1.4, truncated to 1.
  inputState.MouseX = previousX + int32_t(double(newX - previousX) * sensitivity / 5.0);
  inputState.MouseY = previousY + int32_t(double(newY - previousY) * sensitivity / 5.0);
  // A scaled move leaves the pointer where the game put it; without this the next frame
  // would read the raw position as a move back.
  if (sensitivity != 5 && (inputState.MouseX != newX || inputState.MouseY != newY)) {
    // Kept within 640x480 before the pointer is placed there.
    inputState.MouseX = std::clamp(inputState.MouseX, 0, 639);
    inputState.MouseY = std::clamp(inputState.MouseY, 0, 479);
    platform::SetMousePosition(inputState.MouseX, inputState.MouseY);
  }
}
