/*
 * Holds the rules behind the configuration pages as plain functions on the arrays or Settings
 * passed in. These are the capture scans, the binding swaps that keep each key or button on one
 * row, the display toggles that tie a wide aspect to the large resolution, and bounded value
 * steps.
 */
#include "frontend/config_rules.h"

#include <algorithm>

const uint8_t CAPTURABLE_KEYS[] = {
    14,  15,  28,  42,  54,  29,  157, 57,  201, 209, 207, 199, 210, 211, 12, 125, 144,
    52,  53,  70,  39,  146, 26,  27,  145, 43,  51,  183, 197, 82,  79,  80, 81,  75,
    76,  77,  71,  72,  73,  55,  78,  74,  83,  181, 156, 30,  48,  46,  32, 18,  33,
    34,  35,  23,  36,  37,  38,  50,  49,  24,  25,  16,  19,  31,  20,  22, 47,  17,
    45,  21,  44,  11,  2,   3,   4,   5,   6,   7,   8,   9,   10,
};
// The elements are single bytes, so sizeof gives the element count.
const int CAPTURABLE_KEY_COUNT = int(sizeof CAPTURABLE_KEYS);

const PadAction PAD_CONFIG_ACTIONS[PAD_CONFIG_ROWS] = {
    PAD_SHOT, PAD_JUMP, PAD_NEXT_WEAPON, PAD_PREVIOUS_WEAPON, PAD_BLADE, PAD_SCREENSHOT, PAD_PAUSE,
};

namespace {

constexpr int FIRST_CAPTURED_PAD_BUTTON = 4;
constexpr int LAST_CAPTURED_PAD_BUTTON = 11;

}  // namespace

int CaptureKey(const uint8_t keys[256]) {
  // Scans in table order, so when two capturable keys are down, the one listed first wins.
  for (uint8_t key : CAPTURABLE_KEYS) {
    if (keys[key] != 0) return key;
  }
  return 0;
}

int CapturePadIndex(uint16_t padBits) {
  for (int bit = FIRST_CAPTURED_PAD_BUTTON; bit <= LAST_CAPTURED_PAD_BUTTON; ++bit) {
    // Tests bits from 4 upward: with bits 6 and 9 set, it returns 6.
    if (padBits & (1u << bit)) return bit;
  }
  return 0;
}

// Row 0 holds A and row 4 holds B; binding B to row 0 gives row 0 B and row 4 A. Rebinding a row
// to its own key changes nothing. Rows outside 0..17 are ignored.
void RebindKey(int32_t bindings[KEY_BINDING_COUNT], int row, int32_t key) {
  if (row < 0 || row >= KEY_BINDING_COUNT) return;
  const int32_t old = bindings[row];
  bindings[row] = key;
  for (int other = 0; other < KEY_BINDING_COUNT; ++other) {
    if (other != row && bindings[other] == key) {
      bindings[other] = old;
      return;
    }
  }
}

// Only the seven actions in PAD_CONFIG_ACTIONS take part in the swap; other pad bindings are never
// touched.
void RebindPad(int32_t bindings[PAD_BINDING_COUNT], int row, int32_t index) {
  if (row < 0 || row >= PAD_CONFIG_ROWS) return;
  int32_t& mine = bindings[PAD_CONFIG_ACTIONS[row]];
  const int32_t old = mine;
  mine = index;
  for (int other = 0; other < PAD_CONFIG_ROWS; ++other) {
    int32_t& theirs = bindings[PAD_CONFIG_ACTIONS[other]];
    if (other != row && theirs == index) {
      theirs = old;
      return;
    }
  }
}

void ToggleWindowMode(Settings* s) { s->windowMode = !s->windowMode; }

void ToggleResolution(Settings* s) {
  s->highResolution = !s->highResolution;
  // A squeezed picture needs the large window.
  if (!s->highResolution) s->aspectMode = 0;
}

// Wraps both ways: 2 stepped right gives 0, and 0 stepped left gives 2.
void StepAspect(Settings* s, int direction) {
  int aspect = s->aspectMode + (direction < 0 ? -1 : 1);
  if (aspect < 0) aspect = 2;
  if (aspect > 2) aspect = 0;
  s->aspectMode = int16_t(aspect);
  if (aspect != 0) s->highResolution = true;
}

int StepWithin(int value, int direction, int lo, int hi) {
  // The step is added before clamping, so a direction of +1 at hi returns hi.
  return std::clamp(value + direction, lo, hi);
}
