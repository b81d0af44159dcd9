// The save and load screens over the slot list. Their entry points are SaveMenu and
// LoadMenu (declared below); the frame logic is open here so it can be driven frame by
// frame.
#pragma once

#include <cstdint>

enum SlotScreenMode { SLOT_MODE_LIST, SLOT_MODE_CONFIRM_OVERWRITE, SLOT_MODE_SAVED };

// What a frame of a slot screen decided.
enum SlotScreenOutcome { SLOT_STAY, SLOT_CANCELLED, SLOT_LOADED, SLOT_CLOSED };

constexpr int16_t SLOT_SCREEN_SETTLE_FRAMES = 8;
constexpr int SAVED_CLOSE_FRAMES = 64;

struct SlotScreen {
  bool saveMode = false;
  SlotScreenMode mode = SLOT_MODE_LIST;
  int top = 0;                 // first visible row
  int16_t cursor = 0;          // selected row, -1 for none
  int16_t choice = 1;          // overwrite dialog: 0 YES, 1 NO
  int chosenRow = -1;          // the row being saved into
  int16_t framesOpen = 0;      // frames since the screen or its mode began
  int exitCounter = 0;         // frames since the save was written
  int32_t clock = 0;           // animation clock of the pointer sprite
  bool cancelHovered = false;
  bool upHovered = false;
  bool downHovered = false;
  bool saved = false;          // a slot was written
};

extern SlotScreen slotScreen;

void BeginSlotScreen(bool saveMode);
// One frame without its EndFrame: input, the action, the drawing.
SlotScreenOutcome SlotScreenFrame();
// After the frame's EndFrame.
void AdvanceSlotScreenClocks();
void DrawSlotScreen();

// The blocking save and load screens; each returns the new value of `running`.
bool SaveMenu(bool* cancelled);
bool LoadMenu(bool* cancelled);

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const SlotScreen& s) {
  v("saveMode", s.saveMode);
  v("mode", s.mode);
  v("top", s.top);
  v("cursor", s.cursor);
  v("choice", s.choice);
  v("chosenRow", s.chosenRow);
  v("framesOpen", s.framesOpen);
  v("exitCounter", s.exitCounter);
  v("clock", s.clock);
  v("cancelHovered", s.cancelHovered);
  v("upHovered", s.upHovered);
  v("downHovered", s.downHovered);
  v("saved", s.saved);
}
