/*
 * Runs the title screen's configuration pages, each sharing TitleMenuState: the cursor that
 * MenuCursor moves, the captured key or pad index, and the window mode and resolution recorded on
 * entering DISPLAY. Every page first updates the cursor, then acts on a confirm, a captured
 * binding or a value change. It returns straight after ChangePage, so a page that has just been
 * left is not drawn. Value rows take the mouse through ArrowPair hit boxes and the keys through
 * ValueChange. Binding rows hand captured input to RebindKey and RebindPad, which keep each key or
 * button on one row.
 */
#include "frontend/config_pages.h"

#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "frontend/config_rules.h"
#include "frontend/menu_controls.h"
#include "frontend/menu_pictures.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/sound.h"
#include "platform/platform.h"

// Indexed by binding row, so entry i labels settings.keyBinding[i]; the first four rows must stay
// LEFT, RIGHT, UP and DOWN, because the direction notes are drawn by the same index.
const char* const KEY_ROW_LABELS[KEY_BINDING_COUNT] = {
    "LEFT",           "RIGHT",          "UP",            "DOWN",           "JUMP",
    "NEXT WEAPON",    "PREVIOUS WEAPON", "SELECT HANDGUN", "SELECT RIFLE",  "SELECT SHOTGUN",
    "SELECT GRANADE", "SELECT ROCKET",  "SELECT MISSILE", "SELECT L-GUN",  "SELECT RAILGUN",
    "SCREEN SHOT",    "RESET",          "PAUSE",
};

namespace {

// Left edge of every label, and the base that the value columns are offset from.
constexpr int X0 = 32;
constexpr int TITLE_Y = 136;
constexpr int LIST_Y0 = 190;
constexpr int LIST_STEP = 36;
constexpr int ARROW_SIZE = 32;

// -------------------------------------------------------------------------------------
// Shared pieces

int Variant(bool selected) { return selected ? 1 : 0; }

// The cursor is -1 while the mouse points at no row, so no row counts as selected then.
bool Selected(const TitleMenuState& s, int row) { return s.cursor == row; }

// The selected row's value blinks.
bool BlinkHidden(const TitleMenuState& s, int row) {
  // stageFrames 0..7 give 0 (shown) and 8..15 give 1 (hidden), so the value blinks with a 16-frame
  // period.
  return Selected(s, row) && (game.stageFrames / 8) % 2 == 1;
}

// The two arrow images of one value row: their x positions and their shared y.
struct ArrowPair {
  int leftX, rightX, y;
};

// -1 or +1 for the arrow of the selected row under the pointer, 0 for none.
int HoveredArrow(const TitleMenuState& s, int row, const ArrowPair& arrows) {
  // Only x is tested; the row itself is already settled by MenuCursor having put the cursor on it.
  if (!inputState.MouseMode || !Selected(s, row)) return 0;
  // Both bounds are inclusive, so each box is ARROW_SIZE + 1 pixels wide: 283..315 for the volume
  // rows' left arrow.
  if (inputState.MouseX >= arrows.leftX && inputState.MouseX <= arrows.leftX + ARROW_SIZE) return -1;
  if (inputState.MouseX >= arrows.rightX && inputState.MouseX <= arrows.rightX + ARROW_SIZE) return 1;
  return 0;
}

void DrawArrows(const TitleMenuState& s, int row, const ArrowPair& arrows) {
  const int hovered = HoveredArrow(s, row, arrows);
  platform::DrawImage(arrows.leftX, arrows.y, Picture(titlePictures, PIC_ARROW_LEFT, hovered < 0 ? 1 : 0), true);
  platform::DrawImage(arrows.rightX, arrows.y, Picture(titlePictures, PIC_ARROW_RIGHT, hovered > 0 ? 1 : 0),
                      true);
}

// A value change of the selected row: with the mouse, SHOT on a hovered arrow; otherwise
// LEFT or RIGHT. Steps repeat while held; toggles act on the first frame only.
int ValueChange(const TitleMenuState& s, int row, const ArrowPair& arrows, bool toggle) {
  if (!Selected(s, row)) return 0;
  // Toggles need a count of exactly 1, so a held key flips the setting once rather than every
  // repeat.
  auto fires = [toggle](int count) { return toggle ? count == 1 : PressedOrRepeating(count); };
  if (inputState.MouseMode) {
    const int hovered = HoveredArrow(s, row, arrows);
    // Returns the hovered side itself, so a click on the left arrow steps down and one on the
    // right arrow steps up.
    return hovered != 0 && fires(ActionHold(PAD_SHOT)) ? hovered : 0;
  }
  // LEFT is checked first, so when LEFT and RIGHT both fire on one frame the value steps down.
  if (fires(ActionCount(PAD_LEFT))) return -1;
  if (fires(ActionCount(PAD_RIGHT))) return 1;
  return 0;
}

// Row i is drawn step pixels below row i-1 and highlighted when the cursor is i, matching the hit
// rows that MenuCursor gets with the same y0 and step.
void DrawRows(const TitleMenuState& s, const char* const* labels, int count, int y0, int step) {
  for (int i = 0; i < count; ++i) DrawText(X0, y0 + step * i, labels[i], Variant(Selected(s, i)));
}

// -------------------------------------------------------------------------------------
// CONFIG

constexpr const char* CONFIG_ROWS[] = {"KEY CONFIG", "MOUSE CONFIG", "PAD CONFIG", "SOUND", "DISPLAY",
                                       "RETURN"};
// Parallel to CONFIG_ROWS: confirming row i opens CONFIG_TARGETS[i]. Both arrays and
// CONFIG_ROW_COUNT must keep the same length.
constexpr int32_t CONFIG_TARGETS[] = {PAGE_KEY_CONFIG, PAGE_MOUSE_CONFIG, PAGE_PAD_CONFIG, PAGE_SOUND,
                                      PAGE_DISPLAY, PAGE_MAIN};
constexpr int CONFIG_ROW_COUNT = 6;

// -------------------------------------------------------------------------------------
// KEY CONFIG

constexpr int KEY_ROW_Y0 = 68;
constexpr int KEY_ROW_STEP = 20;
// The binding rows are followed by DEFAULT and then RETURN, giving 20 rows for the 18 bindings.
constexpr int KEY_ROW_COUNT = KEY_BINDING_COUNT + 2;
constexpr int KEY_DEFAULT_ROW = KEY_BINDING_COUNT;
constexpr int KEY_RETURN_ROW = KEY_BINDING_COUNT + 1;
// The notes are drawn at this same x; their leading spaces put the words after the key name.
constexpr int KEY_NAME_X = X0 + 264;
// The arrow keys always steer as well as the bound direction keys.
constexpr const char* FIXED_DIRECTION_NOTES[] = {"            AND LEFT", "            AND RIGHT",
                                                 "            AND UP", "            AND DOWN"};

// -------------------------------------------------------------------------------------
// PAD CONFIG

constexpr const char* PAD_ROWS[] = {"SHOT",  "JUMP",        "NEXT WEAPON", "PREVIOUS WEAPON", "BLADE",
                                    "SCREEN SHOT", "PAUSE", "DEFAULT",     "RETURN"};
// The seven pad rows followed by DEFAULT and RETURN; each pad row maps to its binding through
// PAD_CONFIG_ACTIONS.
constexpr int PAD_ROW_COUNT = PAD_CONFIG_ROWS + 2;
constexpr int PAD_DEFAULT_ROW = PAD_CONFIG_ROWS;
constexpr int PAD_RETURN_ROW = PAD_CONFIG_ROWS + 1;
constexpr int PAD_ROW_STEP = 28;
// Pad indices 4..11 are the buttons the player knows as 1..8.
constexpr int PAD_BUTTON_NUMBER_OFFSET = 3;

// True when any of the raw pad buttons 4..11 is on its first pressed frame, the same range that
// CapturePadIndex reports.
bool PadButtonJustPressed() {
  for (int index = 4; index <= 11; ++index) {
    if (ActionCount(index) == 1) return true;
  }
  return false;
}

// -------------------------------------------------------------------------------------
// MOUSE CONFIG, SOUND, DISPLAY

constexpr int MOUSE_MIN = 1;
constexpr int MOUSE_MAX = 10;
constexpr int MOUSE_DEFAULT = 5;
// The y values of the arrow rows advance by LIST_STEP, 36 pixels (182, 218, 254), following the
// list rows.
constexpr ArrowPair MOUSE_ARROWS = {363, 423, 182};

constexpr int VOLUME_MAX = 100;
constexpr ArrowPair VOLUME_ARROWS[2] = {{283, 355, 182}, {283, 355, 218}};
enum SoundRow { SOUND_SE, SOUND_MUSIC, SOUND_RETURN, SOUND_ROW_COUNT };

constexpr ArrowPair DISPLAY_ARROWS[3] = {{293, 446, 182}, {293, 446, 218}, {293, 446, 254}};
enum DisplayRow { DISPLAY_WINDOW, DISPLAY_RESOLUTION, DISPLAY_ASPECT, DISPLAY_RETURN, DISPLAY_ROW_COUNT };
constexpr const char* DISPLAY_LABELS[] = {"WINDOW MODE", "RESOLUTION", "ASPECT RATIO", "RETURN"};
constexpr const char* ASPECT_NAMES[] = {"4:3", "16:10", "16:9"};

}  // namespace

void RunConfigListPage(TitleMenuState* s) {
  // The final -1 gives each row a hit height equal to its step.
  s->cursor = MenuCursor(s->cursor, CONFIG_ROW_COUNT, LIST_Y0, LIST_STEP, true, -1);
  // A cursor of -1 (mouse off every row) keeps a confirm from indexing CONFIG_TARGETS.
  if (MenuConfirmPressed() && s->cursor >= 0) {
    const int32_t target = CONFIG_TARGETS[s->cursor];
    // Entering DISPLAY records the current window mode and resolution. RunDisplayPage compares
    // against these values to decide whether the display must restart.
    if (target == PAGE_DISPLAY) {
      s->referenceWindowMode = settings.windowMode;
      s->referenceHighResolution = settings.highResolution;
    }
    ChangePage(s, target);
    return;
  }
  DrawText(X0, TITLE_Y, "CONFIG", 1);
  DrawRows(*s, CONFIG_ROWS, CONFIG_ROW_COUNT, LIST_Y0, LIST_STEP);
}

void RunKeyConfigPage(TitleMenuState* s) {
  frame.bindingCapture = true;  // SCREEN SHOT is a key like any other here
  s->cursor = MenuCursor(s->cursor, KEY_ROW_COUNT, KEY_ROW_Y0, KEY_ROW_STEP, true, -1);
  // Rows 0..17 are bindings; DEFAULT and RETURN react only to confirm.
  const bool onBindingRow = s->cursor >= 0 && s->cursor < KEY_BINDING_COUNT;
  if (onBindingRow) {
    // Enter can be bound too: on a binding row it is a key, not a confirm.
    if (s->capturedKey > 0 && KeyCount(s->capturedKey) == 1) {
      // A count of 1 rebinds only on the first frame the key is down, so holding the key does not
      // keep rebinding the row.
      RebindKey(settings.keyBinding, s->cursor, s->capturedKey);
    }
  } else if (MenuConfirmPressed()) {
    if (s->cursor == KEY_DEFAULT_ROW) {
      // Restores every key binding at once; the pad bindings are left as they are.
      for (int i = 0; i < KEY_BINDING_COUNT; ++i) settings.keyBinding[i] = DEFAULT_KEY_BINDING[i];
      PlaySoundEffect(SE_MENU_CONFIRM);
    } else if (s->cursor == KEY_RETURN_ROW) {
      ChangePage(s, PAGE_CONFIG);
      return;
    }
  }
  DrawText(X0, 14, "KEY CONFIG", 1);
  for (int row = 0; row < KEY_ROW_COUNT; ++row) {
    const int y = KEY_ROW_Y0 + KEY_ROW_STEP * row;
    const bool selected = Selected(*s, row);
    if (row < KEY_BINDING_COUNT) {
      DrawText(X0, y, KEY_ROW_LABELS[row], Variant(selected));
      // The label stays while only the bound key name blinks, so the selected row stays readable.
      if (!BlinkHidden(*s, row)) DrawKeyName(KEY_NAME_X, y, settings.keyBinding[row], selected);
      // Only the four direction rows get a note.
      if (row <= KEY_DOWN) DrawText(KEY_NAME_X, y, FIXED_DIRECTION_NOTES[row], Variant(selected));
    } else {
      DrawText(X0, y, row == KEY_DEFAULT_ROW ? "DEFAULT" : "RETURN", Variant(selected));
    }
  }
}

void RunPadConfigPage(TitleMenuState* s) {
  frame.bindingCapture = true;
  s->cursor = MenuCursor(s->cursor, PAD_ROW_COUNT, LIST_Y0, PAD_ROW_STEP, true, -1);
  // Pad rows run 0..6; 7 is DEFAULT and 8 is RETURN.
  const bool onBindingRow = s->cursor >= 0 && s->cursor < PAD_CONFIG_ROWS;
  // When no pad button is captured, or the cursor is off the pad rows, the page acts on confirm.
  // Otherwise a fresh press of buttons 4..11 binds the captured index to the selected row.
  if (s->capturedPadIndex < 1 || !onBindingRow) {
    if (MenuConfirmPressed()) {
      if (s->cursor == PAD_DEFAULT_ROW) {
        for (int i = 0; i < PAD_BINDING_COUNT; ++i) settings.padBinding[i] = DEFAULT_PAD_BINDING[i];
        PlaySoundEffect(SE_MENU_CONFIRM);
      } else if (s->cursor == PAD_RETURN_ROW) {
        ChangePage(s, PAGE_CONFIG);
        return;
      }
    }
  } else if (PadButtonJustPressed()) {
    // RebindPad gives the selected row's old index to the first other pad row that held this one.
    RebindPad(settings.padBinding, s->cursor, s->capturedPadIndex);
  }
  DrawText(X0, TITLE_Y, "PAD CONFIG", 1);
  DrawRows(*s, PAD_ROWS, PAD_ROW_COUNT, LIST_Y0, PAD_ROW_STEP);
  for (int row = 0; row < PAD_CONFIG_ROWS; ++row) {
    if (BlinkHidden(*s, row)) continue;
    // The row number is turned into an action through PAD_CONFIG_ACTIONS, because the page order
    // differs from the binding array's order.
    const int32_t index = settings.padBinding[PAD_CONFIG_ACTIONS[row]];
    // Shown minus 3, so raw index 4 reads as button 1 and index 11 as 8.
    DrawNumber(X0 + 264, LIST_Y0 + PAD_ROW_STEP * row, index - PAD_BUTTON_NUMBER_OFFSET, 1,
               Variant(Selected(*s, row)));
  }
}

void RunMouseConfigPage(TitleMenuState* s) {
  // Three rows: 0 sensitivity, 1 DEFAULT, 2 RETURN.
  s->cursor = MenuCursor(s->cursor, 3, LIST_Y0, LIST_STEP, true, -1);
  const int change = ValueChange(*s, 0, MOUSE_ARROWS, false);
  if (change != 0) {
    // Held arrows repeat, and StepWithin stops the value at 1 and 10: at 10, one more step right
    // leaves it at 10.
    settings.mouseSensitivity = StepWithin(settings.mouseSensitivity, change, MOUSE_MIN, MOUSE_MAX);
  }
  if (MenuConfirmPressed()) {
    if (s->cursor == 1) {
      settings.mouseSensitivity = MOUSE_DEFAULT;
      PlaySoundEffect(SE_MENU_CONFIRM);
    } else if (s->cursor == 2) {
      ChangePage(s, PAGE_CONFIG);
      return;
    }
  }
  DrawText(X0, TITLE_Y, "MOUSE CONFIG", 1);
  DrawText(X0, LIST_Y0, "MOUSE SENSITIVITY", Variant(Selected(*s, 0)));
  // The value goes over the arrows it sits between, so it is never hidden.
  DrawArrows(*s, 0, MOUSE_ARROWS);
  DrawNumber(X0 + 216, LIST_Y0, settings.mouseSensitivity, 10, Variant(Selected(*s, 0)));
  DrawText(X0, LIST_Y0 + LIST_STEP, "DEFAULT", Variant(Selected(*s, 1)));
  DrawText(X0, LIST_Y0 + 2 * LIST_STEP, "RETURN", Variant(Selected(*s, 2)));
}

void RunSoundPage(TitleMenuState* s) {
  s->cursor = MenuCursor(s->cursor, SOUND_ROW_COUNT, LIST_Y0, LIST_STEP, true, -1);
  const int seChange = ValueChange(*s, SOUND_SE, VOLUME_ARROWS[SOUND_SE], false);
  if (seChange != 0) {
    // The volume moves one unit per step or repeat, bounded to 0..100.
    settings.seVolume = int16_t(StepWithin(settings.seVolume, seChange, 0, VOLUME_MAX));
    // Applied at once, so the new volume is heard while the player adjusts it.
    ApplySeVolumes(0, true);
  }
  const int musicChange = ValueChange(*s, SOUND_MUSIC, VOLUME_ARROWS[SOUND_MUSIC], false);
  if (musicChange != 0) {
    settings.musicVolume = int16_t(StepWithin(settings.musicVolume, musicChange, 0, VOLUME_MAX));
    ApplyMusicVolume();
  }
  // Only RETURN reacts to confirm here; the volume rows change only through arrows or LEFT/RIGHT.
  if (MenuConfirmPressed() && s->cursor == SOUND_RETURN) {
    ChangePage(s, PAGE_CONFIG);
    return;
  }
  DrawText(X0, TITLE_Y, "SOUND", 1);
  const char* const labels[2] = {"SE VOLUME", "MUSIC VOLUME"};
  const int16_t values[2] = {settings.seVolume, settings.musicVolume};
  for (int row = SOUND_SE; row <= SOUND_MUSIC; ++row) {
    const int y = LIST_Y0 + LIST_STEP * row;
    DrawText(X0, y, labels[row], Variant(Selected(*s, row)));
    DrawArrows(*s, row, VOLUME_ARROWS[row]);
    DrawNumber(X0 + 150, y, values[row], 10, Variant(Selected(*s, row)));
  }
  DrawText(X0, LIST_Y0 + LIST_STEP * SOUND_RETURN, "RETURN", Variant(Selected(*s, SOUND_RETURN)));
}

void RunDisplayPage(TitleMenuState* s) {
  s->cursor = MenuCursor(s->cursor, DISPLAY_ROW_COUNT, LIST_Y0, LIST_STEP, true, -1);
  if (ValueChange(*s, DISPLAY_WINDOW, DISPLAY_ARROWS[DISPLAY_WINDOW], true) != 0) ToggleWindowMode(&settings);
  if (ValueChange(*s, DISPLAY_RESOLUTION, DISPLAY_ARROWS[DISPLAY_RESOLUTION], true) != 0) {
    ToggleResolution(&settings);
  }
  const int aspectChange = ValueChange(*s, DISPLAY_ASPECT, DISPLAY_ARROWS[DISPLAY_ASPECT], true);
  // StepAspect can turn highResolution on: at 640*480 and 4:3, one step right gives 16:10 with
  // 1024*768, which differs from the recorded values and triggers the restart below.
  if (aspectChange != 0) StepAspect(&settings, aspectChange);
  if (MenuConfirmPressed() && s->cursor == DISPLAY_RETURN) {
    ChangePage(s, PAGE_CONFIG);
    return;
  }
  // A new window size or mode needs a new display; the title menu ends this frame and
  // comes back on this page. An aspect change alone shows from the next frame.
  if (settings.windowMode != s->referenceWindowMode ||
      settings.highResolution != s->referenceHighResolution) {
    // Compared with the values recorded on entry from the CONFIG list, not with the previous
    // frame.
    game.displayRestart = 1;
  }
  DrawText(X0, TITLE_Y, "DISPLAY", 1);
  // An aspectMode outside 0..2 is shown as the first name, so the lookup stays inside
  // ASPECT_NAMES.
  const char* const values[3] = {settings.windowMode ? "ON" : "OFF",
                                 settings.highResolution ? "1024*768" : "640*480",
                                 ASPECT_NAMES[settings.aspectMode >= 0 && settings.aspectMode <= 2
                                                  ? settings.aspectMode
                                                  : 0]};
  for (int row = 0; row < DISPLAY_ROW_COUNT; ++row) {
    const int y = LIST_Y0 + LIST_STEP * row;
    DrawText(X0, y, DISPLAY_LABELS[row], Variant(Selected(*s, row)));
    // RETURN has no value, so no arrows or value text are drawn for it.
    if (row == DISPLAY_RETURN) continue;
    DrawArrows(*s, row, DISPLAY_ARROWS[row]);
    DrawText(X0 + 291, y, values[row], Variant(Selected(*s, row)));
  }
}
