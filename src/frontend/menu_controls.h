// What every menu asks of the player: the shared row cursor, confirm and cancel, value
// steps that repeat while held, and the pointer the menus place themselves.
#pragma once

#include <cstdint>

// Menu sounds.
constexpr int SE_MENU_CURSOR = 0;
constexpr int SE_MENU_CONFIRM = 1;
constexpr int SE_MENU_CANCEL = 2;

// Frames a direction or button is held before it repeats every frame.
constexpr int MENU_REPEAT_DELAY = 16;

// The new cursor of a menu whose rows start at y0, step pixels apart. In mouse mode the
// row under the pointer (rows are hitHeight tall, step when hitHeight < 0), or -1 over no
// row; otherwise UP and DOWN move it, repeating while held, wrapping at both ends.
int16_t MenuCursor(int16_t cursor, int16_t count, int16_t y0, int16_t step, bool hoverSound,
                   int16_t hitHeight);

// Just pressed, or held long enough to repeat.
bool PressedOrRepeating(int count);
// SHOT or Enter just pressed.
bool MenuConfirmPressed();
// Escape, BLADE or JUMP just pressed.
bool MenuCancelPressed();

// Puts the pointer somewhere for the player; the jump does not count as a mouse move.
void PlacePointer(int x, int y);
