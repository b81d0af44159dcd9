/*
 * Turns the shared input state into menu actions: cursor movement by pointer hit rows or UP/DOWN
 * with wrapping, held-input repeat, and confirm and cancel tests.
 */
#include "frontend/menu_controls.h"

#include "base/input.h"
#include "media/sound.h"
#include "platform/platform.h"

int16_t MenuCursor(int16_t cursor, int16_t count, int16_t y0, int16_t step, bool hoverSound,
                   int16_t hitHeight) {
  // An empty menu has no cursor.
  if (count <= 0) return -1;
  if (inputState.MouseMode) {
    // A negative hitHeight makes each row's hit area exactly one step tall, so the rows touch with
    // no gap.
    const int height = hitHeight < 0 ? step : hitHeight;
    for (int i = 0; i < count; ++i) {
      const int top = y0 + i * step;
      if (inputState.MouseY >= top && inputState.MouseY < top + height) {
        if (i != cursor && hoverSound) PlaySoundEffect(SE_MENU_CURSOR);
        return int16_t(i);
      }
    }
    return -1;
  }
  int moved = cursor;
  if (PressedOrRepeating(ActionCount(PAD_UP))) {
    PlaySoundEffect(SE_MENU_CURSOR);
    moved = cursor - 1;
  } else if (PressedOrRepeating(ActionCount(PAD_DOWN))) {
    PlaySoundEffect(SE_MENU_CURSOR);
    moved = cursor + 1;
  } else if (cursor == -1) {
    // Left by the mouse over no row: nothing is selected until a direction is pressed.
    return -1;
  }
  // Wraps at both ends: in a 3-row menu, UP on row 0 gives 2 and DOWN on row 2 gives 0. From -1,
  // UP reaches the last row and DOWN the first.
  if (moved < 0) moved = count - 1;
  if (moved >= count) moved = 0;
  return int16_t(moved);
}

// Fires on the first frame, then on every frame once the hold passes MENU_REPEAT_DELAY.
bool PressedOrRepeating(int count) { return count == 1 || count > MENU_REPEAT_DELAY; }

bool MenuConfirmPressed() { return ActionHold(PAD_SHOT) == 1 || KeyCount(KEY_RETURN) == 1; }

bool MenuCancelPressed() {
  return KeyCount(KEY_ESCAPE) == 1 || ActionHold(PAD_BLADE) == 1 || ActionHold(PAD_JUMP) == 1;
}

void PlacePointer(int x, int y) {
  // inputState is set as well, so hit tests in the same frame see the new position.
  platform::SetMousePosition(x, y);
  inputState.MouseX = x;
  inputState.MouseY = y;
}
