// The title screen: the intro (the logo zooms in, noise and glitch settle), the main page,
// the difficulty page with the records, and the configuration pages that run inside the
// same loop.
#pragma once

#include <cstdint>

enum TitlePage : int32_t {
  PAGE_MAIN = 0,
  PAGE_DIFFICULTY = 1,
  PAGE_CONFIG = 3,
  PAGE_KEY_CONFIG = 4,
  PAGE_SOUND = 5,
  PAGE_DISPLAY = 6,
  PAGE_MOUSE_CONFIG = 7,
  PAGE_PAD_CONFIG = 8,
};

// What a frame of the title screen decided.
enum TitleOutcome { TITLE_STAY, TITLE_START, TITLE_QUIT };

constexpr int16_t MENU_FADE_READY = 192;  // the menu takes input once its fade is here
constexpr int16_t PAGE_SETTLE_FRAMES = 8;

struct TitleMenuState {
  int32_t page = PAGE_MAIN;
  int16_t cursor = 0;
  int16_t framesOnPage = 0;
  int16_t introTimer = 0;
  int16_t glitch = 0;
  int16_t menuFade = MENU_FADE_READY;
  int16_t overlayAlpha = 0;
  // The window settings the display was built with: leaving them rebuilds the display.
  bool referenceWindowMode = false;
  bool referenceHighResolution = false;
  bool pageChanged = false;   // a confirm changed the page during this frame
  bool escapePressed = false;
  int capturedKey = 0;        // the key a binding row would take this frame
  int capturedPadIndex = 0;   // the pad button a pad row would take this frame
  TitleOutcome outcome = TITLE_STAY;
};

extern TitleMenuState titleMenu;

// Entry: the first page (DISPLAY right after a display rebuild), the pointer, the
// pictures, the title music.
void BeginTitleMenu();
// One frame without its EndFrame: input, the page's action, the drawing.
TitleOutcome TitleMenuFrame();
// After the frame's EndFrame: the frame clocks.
void AdvanceTitleClocks();
void EndTitleMenu();

// Moves to a page with its cursor on the first row, with the confirm sound.
void ChangePage(TitleMenuState* s, int32_t page);

// The blocking title screen; returns the new value of `running`.
bool TitleMenu();

// The fields of the records above, in the order the replays' digests list them.
template <typename V>
void VisitFields(V& v, const TitleMenuState& s) {
  v("page", s.page);
  v("cursor", s.cursor);
  v("framesOnPage", s.framesOnPage);
  v("introTimer", s.introTimer);
  v("glitch", s.glitch);
  v("menuFade", s.menuFade);
  v("overlayAlpha", s.overlayAlpha);
  v("referenceWindowMode", s.referenceWindowMode);
  v("referenceHighResolution", s.referenceHighResolution);
  v("pageChanged", s.pageChanged);
  v("escapePressed", s.escapePressed);
  v("capturedKey", s.capturedKey);
  v("capturedPadIndex", s.capturedPadIndex);
  v("outcome", s.outcome);
}
