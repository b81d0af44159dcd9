/*
 * Runs the title screen: an intro in which the logo zooms in and a glitch fades out, then the main
 * and difficulty pages and the configuration pages, each run by a routine looked up by page
 * number. Each frame updates input, draws the backdrop and, once the menu has faded in and the
 * page has been open two frames, runs the page. It returns TITLE_START, TITLE_QUIT or TITLE_STAY,
 * and AdvanceTitleClocks runs after each EndFrame. Pages switch only through ChangePage, whose
 * pageChanged flag makes the page skip drawing that frame and restarts framesOnPage. TitleMenu
 * drives this loop and returns false when the game must stop.
 */
#include "frontend/title_menu.h"

#include <cstdio>

#include "base/angles.h"
#include "base/game_state.h"
#include "base/input.h"
#include "base/settings.h"
#include "frontend/config_pages.h"
#include "frontend/config_rules.h"
#include "frontend/menu_controls.h"
#include "frontend/menu_pictures.h"
#include "frontend/slot_screens.h"
#include "media/bitmap_text.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "platform/platform.h"

TitleMenuState titleMenu;

namespace {

// introTimer counts down from 620 once the fade-in ends: above 600 the logo zooms in, and from 600
// down the backdrop and the settling glitch show.
constexpr int16_t INTRO_FRAMES = 620;
constexpr int16_t INTRO_ZOOM_END = 600;  // the logo has landed; the glitch settles
constexpr int16_t GLITCH_FULL = 255;
constexpr int16_t GLITCH_MENU_SHOWS = 244;
constexpr int SE_GLITCH = 26;
constexpr int MUSIC_TITLE = 0;
constexpr int LOGO_X = 320;
constexpr int LOGO_Y = 144;
constexpr int TITLE_ROW_Y0 = 300;
constexpr int TITLE_ROW_STEP = 32;
constexpr int FRAMES_PER_SECOND = 60;

constexpr const char* MAIN_ROWS[] = {"NEW GAME", "LOAD", "CONFIG", "QUIT"};
constexpr int MAIN_ROW_COUNT = 4;
enum MainRow { MAIN_NEW_GAME, MAIN_LOAD, MAIN_CONFIG, MAIN_QUIT };

constexpr const char* DIFFICULTY_ROWS[] = {"EASY", "NORMAL", "HARD", "INSANE", "RETURN"};
constexpr int DIFFICULTY_ROW_COUNT = 5;
constexpr int DIFFICULTY_RETURN = 4;

void DrawAlphaImage(int x, int y, int handle, int alpha) {
  platform::SetBlend(platform::BLEND_ALPHA, alpha);
  platform::DrawImage(x, y, handle, true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawVeil(int alpha) {
  if (alpha <= 0) return;
  platform::SetBlend(platform::BLEND_ALPHA, alpha);
  platform::DrawBox(0, 0, 640, 480, platform::Rgb(0, 0, 0), true);
  platform::SetBlend(platform::BLEND_NONE, 255);
}

void DrawGlitchLogo(const TitleMenuState& s) {
  // The noise picture changes frame every two frames and cycles through four.
  const int noiseFrame = (game.stageFrames / 2) % 4;
  platform::SetBlend(platform::BLEND_ALPHA, s.glitch);
  // Six rows of four tiles, placed 160 by 80 pixels apart, cover the 640x480 screen.
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 4; ++col) {
      platform::DrawImage(160 * col, 80 * row, Picture(titlePictures, PIC_NOISE, noiseFrame), true);
    }
  }
  platform::SetBlend(platform::BLEND_NONE, 255);
  // The shake radius grows with the glitch: glitch 255 gives (255 - 128) / 8 = 15 pixels, and
  // below 136 g drops under 1, so the plain logo is drawn instead.
  const int g = (s.glitch - 128) / 8;
  if (g < 1) {
    platform::DrawImageRotated(LOGO_X, LOGO_Y, 1.0, 0.0, Picture(titlePictures, PIC_LOGO), true);
    return;
  }
  // Three copies shaken by up to g pixels each way.
  platform::SetBlend(platform::BLEND_ALPHA, 192);
  for (int copy = 0; copy < 3; ++copy) {
    const int a = Random15();
    const int b = Random15();
    // b % span - g lies in -g..g; with g 15, span is 31 and the offset runs from -15 to 15.
    const int span = 2 * g + 1;
    platform::DrawImageRotated(LOGO_X + b % span - g, LOGO_Y + a % span - g, 1.0, 0.0,
                               Picture(titlePictures, PIC_LOGO_GLITCH), true);
  }
  platform::SetBlend(platform::BLEND_NONE, 255);
}

// The backdrop, the overlay and the logo with its intro.
void DrawTitleBackground(TitleMenuState* s) {
  // The backdrop is opaque: a plain copy, far cheaper than a keyed one on the CPU.
  if (s->introTimer <= INTRO_ZOOM_END) platform::DrawImage(0, 0, Picture(titlePictures, PIC_TITLE_BACK), false);
  if (s->introTimer < INTRO_ZOOM_END) {
    // The glitch sound plays only on the frame the glitch is still at 255, that is, once before it
    // starts to fall.
    if (s->glitch == GLITCH_FULL) PlaySoundEffect(SE_GLITCH);
    s->glitch = ApproachShort(s->glitch, 2, 0);
  }
  if (s->glitch < GLITCH_MENU_SHOWS) {
    // The menu fades in only after the glitch has dropped below 244, and the overlay only after
    // the menu is fully faded in.
    s->menuFade = ApproachShort(s->menuFade, 8, MENU_FADE_READY);
    if (s->menuFade == MENU_FADE_READY) s->overlayAlpha = ApproachShort(s->overlayAlpha, 8, 255);
  }
  DrawAlphaImage(0, 0, Picture(titlePictures, PIC_TITLE_OVERLAY), s->overlayAlpha);
  if (s->introTimer > INTRO_ZOOM_END - 1) {
    // z adds hud.fadeLevel / 8 to the frames left before 600. With fadeLevel 0 and introTimer 610,
    // z is 10, scale 3.0 and alpha 85; at 600 it reaches scale 1.0 and alpha 255.
    const double z = hud.fadeLevel / 8 + s->introTimer - INTRO_ZOOM_END;
    const double scale = z * 0.2 + 1.0;
    platform::SetBlend(platform::BLEND_ALPHA, int(255 / scale));
    platform::DrawImageRotated(LOGO_X, LOGO_Y, scale, 0.0, Picture(titlePictures, PIC_LOGO), true);
    platform::SetBlend(platform::BLEND_NONE, 255);
  }
  if (s->introTimer <= INTRO_ZOOM_END) {
    SwitchMusicSlot(0);
    if (s->glitch == 0) {
      platform::DrawImageRotated(LOGO_X, LOGO_Y, 1.0, 0.0, Picture(titlePictures, PIC_LOGO), true);
    } else {
      DrawGlitchLogo(*s);
    }
  }
}

// The row background and text of a main or difficulty page row.
void DrawTitleRow(int x0, int y, const char* text, bool selected) {
  platform::DrawImage(x0 - 54, y - 3, Picture(titlePictures, selected ? PIC_MENU_ROW_SELECTED : PIC_MENU_ROW),
                      true);
  DrawText(x0, y, text, selected ? 1 : 0);
}

void RunMainPage(TitleMenuState* s) {
  // Hover sound on; -1 makes each row 32 pixels tall from y 300.
  s->cursor = MenuCursor(s->cursor, MAIN_ROW_COUNT, TITLE_ROW_Y0, TITLE_ROW_STEP, true, -1);
  if (MenuConfirmPressed()) {
    switch (s->cursor) {
      case MAIN_NEW_GAME: ChangePage(s, PAGE_DIFFICULTY); break;
      case MAIN_LOAD: {
        bool cancelled = true;
        // LoadMenu runs its own blocking frame loop; false means the window closed, so the title
        // quits.
        if (!LoadMenu(&cancelled)) {
          s->outcome = TITLE_QUIT;
        } else if (!cancelled) {
          s->outcome = TITLE_START;  // the loaded slot has set the stage and difficulty
        }
        // Returns without drawing the rows, whatever the load decided.
        return;
      }
      case MAIN_CONFIG: ChangePage(s, PAGE_CONFIG); break;
      case MAIN_QUIT: s->outcome = TITLE_QUIT; return;
      // A cursor of -1, from the pointer, matches no case.
      default: break;  // the pointer is over no row
    }
  }
  // After a page change the new page draws from the next frame.
  if (s->pageChanged) return;
  for (int i = 0; i < MAIN_ROW_COUNT; ++i) {
    DrawTitleRow(96, TITLE_ROW_Y0 + TITLE_ROW_STEP * i, MAIN_ROWS[i], i == s->cursor);
  }
}

void DrawRecords(int d) {
  char line[40];
  const int x = 96 + 160;
  const int y = TITLE_ROW_Y0 + TITLE_ROW_STEP * d;
  // With no recorded time only the high score line is drawn.
  if (game.bestTimes[d] < 1) {
    std::snprintf(line, sizeof line, "  HIGH SCORE %8d", game.highScores[d][4]);
    DrawText(x, y, line, 1);
    return;
  }
  // Times are stored in frames at 60 per second: 223200 frames is 3720 seconds, printed as
  // 1:02:00.
  const int seconds = game.bestTimes[d] / FRAMES_PER_SECOND;
  std::snprintf(line, sizeof line, "FASTEST TIME %2d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  DrawText(x, y, line, 1);
  std::snprintf(line, sizeof line, "  HIGH SCORE %8d", game.highScores[d][4]);
  DrawText(x, y + 16, line, 1);
}

void RunDifficultyPage(TitleMenuState* s) {
  s->cursor = MenuCursor(s->cursor, DIFFICULTY_ROW_COUNT, TITLE_ROW_Y0, TITLE_ROW_STEP, true, -1);
  // With the pointer over no row the cursor is -1, and the confirm is ignored.
  if (MenuConfirmPressed() && s->cursor >= 0) {
    if (s->cursor == DIFFICULTY_RETURN) {
      ChangePage(s, PAGE_MAIN);
    } else {
      // Rows 0..3 are the difficulties themselves, so the row index is stored as the difficulty.
      game.Difficulty = s->cursor;
      game.Stage = 1;
      s->outcome = TITLE_START;
      return;
    }
  }
  if (s->pageChanged) return;
  for (int i = 0; i < DIFFICULTY_ROW_COUNT; ++i) {
    DrawTitleRow(96, TITLE_ROW_Y0 + TITLE_ROW_STEP * i, DIFFICULTY_ROWS[i], i == s->cursor);
  }
  // The records of the difficulty under the cursor are shown beside the list, but none for RETURN.
  if (s->cursor >= 0 && s->cursor < DIFFICULTY_RETURN) DrawRecords(s->cursor);
}

struct PageRoutine {
  int32_t page;
  void (*run)(TitleMenuState* s);
};

constexpr PageRoutine PAGE_ROUTINES[] = {
    {PAGE_MAIN, RunMainPage},           {PAGE_DIFFICULTY, RunDifficultyPage},
    {PAGE_CONFIG, RunConfigListPage},   {PAGE_KEY_CONFIG, RunKeyConfigPage},
    {PAGE_SOUND, RunSoundPage},         {PAGE_DISPLAY, RunDisplayPage},
    {PAGE_MOUSE_CONFIG, RunMouseConfigPage}, {PAGE_PAD_CONFIG, RunPadConfigPage},
};

// A page with no entry in the table runs nothing, so the frame only draws the backdrop.
void RunPage(TitleMenuState* s) {
  for (const PageRoutine& routine : PAGE_ROUTINES) {
    if (routine.page == s->page) {
      routine.run(s);
      return;
    }
  }
}

}  // namespace

void ChangePage(TitleMenuState* s, int32_t page) {
  s->page = page;
  s->cursor = 0;
  s->pageChanged = true;
  PlaySoundEffect(SE_MENU_CONFIRM);
}

void BeginTitleMenu() {
  TitleMenuState& s = titleMenu;
  s = TitleMenuState{};
  // Right after a display rebuild the menu opens where the player left it.
  s.page = game.displayRestart != 0 ? PAGE_DISPLAY : PAGE_MAIN;
  game.displayRestart = 0;
  // The intro plays only when the screen arrives still faded; otherwise the menu is ready at once.
  const bool intro = hud.fadeLevel > 0;
  s.introTimer = intro ? INTRO_FRAMES : 0;
  s.glitch = intro ? GLITCH_FULL : 0;
  s.menuFade = intro ? 0 : MENU_FADE_READY;
  s.overlayAlpha = 0;
  s.referenceWindowMode = settings.windowMode;
  s.referenceHighResolution = settings.highResolution;
  game.leaveStage = 0;
  game.stageFrames = 0;
  PlacePointer(320, 240);
  LoadTitlePictures();
  PlayMusic(MUSIC_TITLE);
  // A fixed seed makes the glitch shaking repeat the same way each time the menu opens.
  SeedRandom15(1);
}

TitleOutcome TitleMenuFrame() {
  TitleMenuState& s = titleMenu;
  // The intro timer waits until the fade-in has ended.
  if (hud.fadeLevel == 0 && s.introTimer > 0) --s.introTimer;
  frame.bindingCapture = false;
  // The KEY CONFIG page reads the keys bound to directions as keys to bind.
  UpdateInput(s.page != PAGE_KEY_CONFIG);
  UpdatePointer();
  const platform::InputFrame& input = platform::CurrentInput();
  s.capturedKey = CaptureKey(input.keys);
  s.capturedPadIndex = CapturePadIndex(input.padBits);
  // Taken before the page runs: the Escape that closes a sub-screen must not also quit.
  s.escapePressed = KeyCount(KEY_ESCAPE) == 1;

  DrawTitleBackground(&s);
  if (s.page != PAGE_MAIN && s.page != PAGE_DIFFICULTY) {
    platform::DrawImage(0, 0, Picture(titlePictures, PIC_CONFIG_BACK), true);
  }
  // Sub-pages get a black veil at half of menuFade.
  if (s.page != PAGE_MAIN) DrawVeil(s.menuFade / 2);

  s.pageChanged = false;
  s.outcome = TITLE_STAY;
  // Pages run only after two settled frames on the page and a complete menu fade.
  if (s.framesOnPage > 1 && s.menuFade == MENU_FADE_READY) RunPage(&s);
  // Leaving here skips the pointer and fade drawing for a frame that ends the menu.
  if (s.outcome != TITLE_STAY) return s.outcome;

  if (inputState.MouseMode && s.menuFade == MENU_FADE_READY) DrawMenuPointer(game.stageFrames);
  DrawVeil(hud.fadeLevel);
  // Eases the fade-in toward 0 each frame; introTimer starts counting down once it reaches 0.
  hud.fadeLevel = ApproachShort(hud.fadeLevel, 8, 0);
  return TITLE_STAY;
}

void AdvanceTitleClocks() {
  TitleMenuState& s = titleMenu;
  // stageFrames wraps at STAGE_FRAMES_WRAP and drives the noise frames and the pointer animation.
  game.stageFrames = (game.stageFrames + 1) % STAGE_FRAMES_WRAP;
  // A page change on this frame restarts framesOnPage at 0, so the new page waits two frames
  // before it runs.
  if (s.pageChanged) {
    s.framesOnPage = 0;
  } else if (s.framesOnPage < PAGE_SETTLE_FRAMES) {
    ++s.framesOnPage;
  }
}

void EndTitleMenu() {
  FreePictures(&titlePictures);
  hud.fadeLevel = 0;
  StopMusic();
}

bool TitleMenu() {
  BeginTitleMenu();
  bool keepRunning = true;
  for (;;) {
    const TitleOutcome outcome = TitleMenuFrame();
    if (outcome == TITLE_START) break;
    // A TITLE_QUIT outcome skips EndFrame and leaves by the same path as a closed window.
    bool frameOk = outcome == TITLE_STAY && EndFrame(true);
    // Escape on this frame, a closed window, or displayRestart set to 1 all end the title with
    // leaveStage set and Stage cleared.
    if (!frameOk || titleMenu.escapePressed || game.displayRestart == 1) {
      game.leaveStage = 1;
      game.Stage = 0;
      keepRunning = false;
      break;
    }
    AdvanceTitleClocks();
  }
  // Runs on every exit, including TITLE_START: it frees the pictures, clears the fade and stops
  // the music.
  EndTitleMenu();
  return keepRunning;
}
