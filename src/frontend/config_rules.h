// The rules of the configuration pages, apart from their drawing: which keys can be bound,
// how a new binding swaps with the row that held it, the pad rows, and the display
// settings that keep a wide picture on the large window.
#pragma once

#include <cstdint>

#include "base/settings.h"

// The keys a binding row can take, in the order a capture looks for them. Escape, the
// arrow keys, F1..F12, CAPSLOCK and both ALT keys are never among them.
extern const uint8_t CAPTURABLE_KEYS[];
extern const int CAPTURABLE_KEY_COUNT;

// The first capturable key down in this frame's keyboard state, or 0.
int CaptureKey(const uint8_t keys[256]);
// The lowest of the raw pad buttons 4..11 down this frame (bit 4 gives 4), or 0.
int CapturePadIndex(uint16_t padBits);

// Binds `key` to key row `row` (0..17). The first other row that held `key` takes the row's
// old key, so two rows never share a key.
void RebindKey(int32_t bindings[KEY_BINDING_COUNT], int row, int32_t key);

// The PAD CONFIG page lists the pad actions in its own order.
constexpr int PAD_CONFIG_ROWS = 7;
extern const PadAction PAD_CONFIG_ACTIONS[PAD_CONFIG_ROWS];
// Binds pad index `index` to pad row `row` (0..6), swapping with the first other row that
// held it.
void RebindPad(int32_t bindings[PAD_BINDING_COUNT], int row, int32_t index);

// DISPLAY page toggles. A non-zero aspect always comes with 1024x768.
void ToggleWindowMode(Settings* s);
void ToggleResolution(Settings* s);
void StepAspect(Settings* s, int direction);  // -1 left, +1 right, wrapping 0..2

// A value moved one step within lo..hi.
int StepWithin(int value, int direction, int lo, int hi);
