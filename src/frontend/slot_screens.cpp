/*
 * Runs the save and load screens over the slot list as a small state machine. LIST selects and
 * scrolls rows. CONFIRM_OVERWRITE is entered in save mode when the chosen slot already holds a
 * file. SAVED counts SAVED_CLOSE_FRAMES frames and then closes. Each SlotScreenFrame reads input,
 * runs the current mode's logic and draws unless the frame ended the screen, and
 * AdvanceSlotScreenClocks must follow each EndFrame. SetMode restarts framesOpen, so input is
 * ignored on the first two frames of every mode.
 */
#include "frontend/slot_screens.h"

#include "base/game_state.h"
#include "base/input.h"
#include "frontend/menu_controls.h"
#include "frontend/menu_pictures.h"
#include "frontend/slot_list.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"

SlotScreen slotScreen;

namespace {

constexpr int16_t CHOICE_YES = 0;
constexpr int16_t CHOICE_NO = 1;

// Pixel boxes of the CANCEL label and the two scroll buttons, matching where DrawSlotList and
// DrawSlotScreen draw them.
bool CancelBoxHit() { return inputState.MouseX > 535 && inputState.MouseX < 645 && inputState.MouseY > 435 && inputState.MouseY < 465; }
bool UpButtonHit() { return inputState.MouseX >= 304 && inputState.MouseX <= 336 && inputState.MouseY > 53 && inputState.MouseY <= 86; }
bool DownButtonHit() { return inputState.MouseX >= 304 && inputState.MouseX <= 336 && inputState.MouseY > 406 && inputState.MouseY < 440; }

// Scrolling wraps at both ends. In the load list LastTopRow is 61 - 8 = 53, so top -1 becomes 53
// and top 54 becomes 0.
int WrapTop(const SlotScreen& s, int top) {
  const int last = LastTopRow(s.saveMode);
  if (top < 0) return last;
  if (top > last) return 0;
  return top;
}

void SetMode(SlotScreen* s, SlotScreenMode mode) {
  s->mode = mode;
  s->framesOpen = 0;
}

// The selected row and the hovered buttons of the list.
void UpdateListCursor(SlotScreen* s) {
  // In mouse mode MenuCursor gives the screen row under the pointer, converted to a list row
  // below; with keys it steps the list row itself across all rows.
  const int16_t row =
      MenuCursor(s->cursor, int16_t(SlotRowCount(s->saveMode)), SLOT_ROW_Y0, SLOT_ROW_STEP, false, SLOT_ROW_STEP);
  if (inputState.MouseMode) {
    const int16_t previous = s->cursor;
    // Only the eight visible screen rows map to list rows: the pointer over screen row 2 with top
    // 10 selects row 12.
    s->cursor = row >= 0 && row < VISIBLE_SLOT_ROWS ? int16_t(row + s->top) : int16_t(-1);
    s->cancelHovered = CancelBoxHit();
    s->upHovered = UpButtonHit();
    s->downHovered = DownButtonHit();
    // Over a scroll button no row is selected, which is the condition Scroll needs before SHOT
    // acts on the buttons.
    if (s->upHovered || s->downHovered) s->cursor = -1;
    // Moving onto a different row plays the confirm sound as hover feedback; leaving every row is
    // silent.
    if (s->cursor >= 0 && s->cursor != previous) PlaySoundEffect(SE_MENU_CONFIRM);
  } else {
    // A pad or the keys select rows only: the pointer may rest anywhere.
    s->cursor = row;
    s->cancelHovered = s->upHovered = s->downHovered = false;
    // Keeps the key cursor inside the visible window: cursor 9 with top 0 moves top to 2, cursor 1
    // with top 5 moves top to 1, and wrapping to row 0 pulls the window back to 0.
    if (s->cursor >= s->top + VISIBLE_SLOT_ROWS) s->top = s->cursor - (VISIBLE_SLOT_ROWS - 1);
    if (s->cursor >= 0 && s->cursor < s->top) s->top = s->cursor;
  }
}

void Scroll(SlotScreen* s) {
  // Holding SHOT over a button scrolls one row at once and then again on each repeat.
  if (s->cursor < 0 && PressedOrRepeating(ActionHold(PAD_SHOT))) {
    if (s->upHovered) s->top = WrapTop(*s, s->top - 1);
    if (s->downHovered) s->top = WrapTop(*s, s->top + 1);
  }
  if (inputState.MouseMode) {
    // The wheel turned away from the player scrolls up.
    for (int step = platform::CurrentInput().wheel; step > 0; --step) s->top = WrapTop(*s, s->top - 1);
    for (int step = platform::CurrentInput().wheel; step < 0; ++step) s->top = WrapTop(*s, s->top + 1);
  }
}

// The load list also closes when KEY_RESET is pressed on this frame.
bool LoadListCancelPressed() { return MenuCancelPressed() || BoundKeyCount(KEY_RESET) == 1; }

SlotScreenOutcome LoadListFrame(SlotScreen* s) {
  // Confirm over CANCEL is checked before the rows, so it wins even when a row is selected.
  if (s->cancelHovered && MenuConfirmPressed()) {
    PlaySoundEffect(SE_MENU_CANCEL);
    return SLOT_CANCELLED;
  }
  if (s->cursor >= 0 && s->cursor < LOAD_LIST_ROWS && MenuConfirmPressed()) {
    switch (slotList.rows[s->cursor].status) {
      case SlotStatus::VALID:
        // ReadSlot reads and checks the file again, so a file that turned invalid after ListSlots
        // loads nothing.
        if (ReadSlot(SlotOfRow(false, s->cursor))) {
          PlaySoundEffect(SE_MENU_CONFIRM);
          return SLOT_LOADED;
        }
        // The file changed under the list: nothing of the game was touched.
        PlaySoundEffect(SE_MENU_CANCEL);
        return SLOT_CANCELLED;
      case SlotStatus::DAMAGED:
        PlaySoundEffect(SE_MENU_CANCEL);  // shown as damaged, never loaded
        return SLOT_STAY;
      case SlotStatus::EMPTY:
        return SLOT_STAY;
    }
  }
  if (LoadListCancelPressed()) {
    PlaySoundEffect(SE_MENU_CANCEL);
    return SLOT_CANCELLED;
  }
  return SLOT_STAY;
}

// Writes the chosen slot and shows the list again; a failed write leaves the list as it
// was, with the cancel sound.
void SaveChosenRow(SlotScreen* s) {
  // The list is read again whether or not the write worked, so the rows show what is on disk.
  const bool written = WriteSlot(SlotOfRow(true, s->chosenRow));
  ListSlots(true);
  if (written) {
    s->saved = true;
    // exitCounter restarts so SAVED lasts SAVED_CLOSE_FRAMES frames from this write.
    s->exitCounter = 0;
    SetMode(s, SLOT_MODE_SAVED);
    PlaySoundEffect(SE_MENU_CONFIRM);
  } else {
    SetMode(s, SLOT_MODE_LIST);
    PlaySoundEffect(SE_MENU_CANCEL);
  }
}

SlotScreenOutcome SaveListFrame(SlotScreen* s) {
  if (s->cancelHovered && MenuConfirmPressed()) {
    PlaySoundEffect(SE_MENU_CANCEL);
    return SLOT_CLOSED;
  }
  if (s->cursor >= 0 && s->cursor < SAVE_LIST_ROWS && MenuConfirmPressed()) {
    s->chosenRow = s->cursor;
    // Damaged slots count as occupied here too, so they also go through the overwrite dialog.
    if (slotList.rows[s->cursor].status != SlotStatus::EMPTY) {
      s->choice = CHOICE_NO;  // overwriting takes a deliberate choice
      SetMode(s, SLOT_MODE_CONFIRM_OVERWRITE);
    } else {
      SaveChosenRow(s);
    }
    return SLOT_STAY;
  }
  if (MenuCancelPressed()) {
    PlaySoundEffect(SE_MENU_CANCEL);
    return SLOT_CLOSED;
  }
  return SLOT_STAY;
}

void ConfirmOverwriteFrame(SlotScreen* s) {
  // Two rows 24 pixels apart from y 255, matching YES at 255 and NO at 279; hover plays the sound,
  // and -1 makes each row one step tall.
  s->choice = MenuCursor(s->choice, 2, 255, 24, true, -1);
  // The dialog's first two frames only move the choice, which keeps the confirm that opened it
  // from answering it.
  if (s->framesOpen <= 1) return;
  if (MenuConfirmPressed() && s->choice == CHOICE_YES) {
    SaveChosenRow(s);
  } else if ((MenuConfirmPressed() && s->choice == CHOICE_NO) || MenuCancelPressed()) {
    SetMode(s, SLOT_MODE_LIST);
    PlaySoundEffect(SE_MENU_CANCEL);
  }
}

}  // namespace

void BeginSlotScreen(bool saveMode) {
  // Resets everything, including saved and mode, so nothing carries over from an earlier visit.
  slotScreen = SlotScreen{};
  slotScreen.saveMode = saveMode;
  PlacePointer(320, 240);
  ListSlots(saveMode);
  LoadSlotPictures();
}

SlotScreenOutcome SlotScreenFrame() {
  SlotScreen& s = slotScreen;
  UpdateInput(true);
  UpdatePointer();
  SlotScreenOutcome outcome = SLOT_STAY;
  switch (s.mode) {
    case SLOT_MODE_LIST:
      // The list acts only from framesOpen 2 on; before that it is drawn but not run.
      if (s.framesOpen > 1) {
        UpdateListCursor(&s);
        Scroll(&s);
        outcome = s.saveMode ? SaveListFrame(&s) : LoadListFrame(&s);
      }
      break;
    case SLOT_MODE_CONFIRM_OVERWRITE:
      ConfirmOverwriteFrame(&s);
      break;
    case SLOT_MODE_SAVED:
      ++s.exitCounter;
      if (s.exitCounter >= SAVED_CLOSE_FRAMES) outcome = SLOT_CLOSED;
      break;
  }
  // A frame that ends the screen draws nothing, since the caller leaves the loop without EndFrame.
  if (outcome == SLOT_STAY) DrawSlotScreen();
  return outcome;
}

void DrawSlotScreen() {
  const SlotScreen& s = slotScreen;
  platform::DrawImage(0, 0, Picture(slotPictures, PIC_SLOT_BACK), true);
  const bool listing = s.mode == SLOT_MODE_LIST;
  // Outside the list mode no row, CANCEL or scroll button is highlighted.
  DrawSlotList(s.top, listing ? s.cursor : -1, s.saveMode, listing && s.cancelHovered);
  platform::DrawImage(304, 54, Picture(slotPictures, PIC_SCROLL_UP, listing && s.upHovered ? 1 : 0), true);
  platform::DrawImage(304, 407, Picture(slotPictures, PIC_SCROLL_DOWN, listing && s.downHovered ? 1 : 0), true);
  if (s.mode == SLOT_MODE_CONFIRM_OVERWRITE) {
    platform::DrawImage(160, 200, Picture(slotPictures, PIC_DIALOG), true);
    DrawText(210, 219, "Overwrite", 1);
    DrawText(240, 255, "YES", s.choice == CHOICE_YES ? 1 : 0);
    DrawText(240, 279, "NO", s.choice == CHOICE_NO ? 1 : 0);
  }
  if (inputState.MouseMode) DrawMenuPointer(s.clock);
}

void AdvanceSlotScreenClocks() {
  SlotScreen& s = slotScreen;
  // framesOpen stops at 8, which is enough for the checks against 1 and keeps it from growing
  // while the screen idles.
  if (s.framesOpen < SLOT_SCREEN_SETTLE_FRAMES) ++s.framesOpen;
  ++s.clock;
}

namespace {

// Runs a slot screen to its end; false when the window closed.
bool RunSlotScreen(bool saveMode, SlotScreenOutcome* outcome) {
  BeginSlotScreen(saveMode);
  bool keepRunning = true;
  for (;;) {
    *outcome = SlotScreenFrame();
    if (*outcome != SLOT_STAY) break;
    // EndFrame returning false ends the game as well: leaveStage is set and Stage cleared.
    if (!EndFrame(true)) {
      game.leaveStage = 1;
      game.Stage = 0;
      keepRunning = false;
      break;
    }
    AdvanceSlotScreenClocks();
  }
  // Pictures are freed on every exit path, whether the window closed or a choice was made.
  FreePictures(&slotPictures);
  return keepRunning;
}

}  // namespace

bool LoadMenu(bool* cancelled) {
  SlotScreenOutcome outcome = SLOT_STAY;
  // Any outcome but SLOT_LOADED, including a closed window, reports cancelled.
  const bool keepRunning = RunSlotScreen(false, &outcome);
  *cancelled = outcome != SLOT_LOADED;
  // Loading, or only looking, counts as a continue in this area.
  game.continueUsed = true;
  return keepRunning;
}

bool SaveMenu(bool* cancelled) {
  SlotScreenOutcome outcome = SLOT_STAY;
  // cancelled is taken from saved rather than the outcome, because a finished save also ends with
  // SLOT_CLOSED.
  const bool keepRunning = RunSlotScreen(true, &outcome);
  *cancelled = !slotScreen.saved;
  return keepRunning;
}
