// Window, the back buffer in memory, showing it through one streaming texture, and the
// message pump.
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include "platform/platform_internal.h"

namespace platform {
namespace internal {

DisplayState& Display() {
  static DisplayState state;
  return state;
}

}  // namespace internal

using internal::Display;

namespace {

bool sdlStarted = false;
PresentObserver presentObserver;
bool audioOpen = false;

bool Headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && SDL_strcmp(driver, "dummy") == 0;
}

// An OpenGL renderer whose driver draws on the CPU (Mesa's llvmpipe and softpipe on machines
// without a GPU: virtual machines, remote desktops). For showing one finished picture a frame
// it costs more than SDL's own software renderer, so the game takes that one instead.
bool RendersGlOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
  const char* name = glGetString ? reinterpret_cast<const char*>(glGetString(GL_RENDERER_NAME)) : nullptr;
  if (name == nullptr) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (SDL_strstr(name, soft) != nullptr) return true;
  }
  return false;
}

// The GPU's renderer where there is one; SDL's software renderer where the only OpenGL draws
// on the CPU. A renderer the player chose (SDL_RENDER_DRIVER) is kept as it is.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || !RendersGlOnTheCpu(renderer)) {
    return renderer;
  }
  SDL_DestroyRenderer(renderer);
  // Left alone, SDL would show the software renderer's picture through that same OpenGL.
  if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool Init() {
  if (sdlStarted) return true;
#if defined(__linux__)
  // The frame wait sleeps to within a fraction of a millisecond of its deadline; the
  // kernel's default timer slack would make most wake-ups late by that much.
  prctl(PR_SET_TIMERSLACK, 1UL);
#endif
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  // A pad is welcome but never required.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "GRAVEL_TITAN: no pad support: %s\n", SDL_GetError());
  }
  int imageFlags = IMG_INIT_PNG;
  if ((IMG_Init(imageFlags) & imageFlags) != imageFlags) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot start the image loader: %s\n", IMG_GetError());
    SDL_Quit();
    return false;
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot start the font renderer: %s\n", TTF_GetError());
    IMG_Quit();
    SDL_Quit();
    return false;
  }
  // Sound is optional: without an audio device the game runs silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
      audioOpen = true;
      Mix_AllocateChannels(96);
    } else {
      std::fprintf(stderr, "GRAVEL_TITAN: no sound: %s\n", Mix_GetError());
    }
  } else {
    std::fprintf(stderr, "GRAVEL_TITAN: no sound: %s\n", SDL_GetError());
  }
  // Each run draws its own sequence from the library generator; replays store the seed.
  internal::SeedRandomAtStart(SDL_GetPerformanceCounter() ^ (uint64_t(SDL_GetTicks()) << 32));
  sdlStarted = true;
  Display().windowClosed = false;
  Display().quitRequested = false;
  return true;
}

bool AudioAvailable() { return audioOpen; }

void Shutdown() {
  if (!sdlStarted) return;
  CloseDisplay();
  internal::CloseInputDevices();
  if (audioOpen) {
    internal::DropAllAudio();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    audioOpen = false;
  }
  Mix_Quit();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  sdlStarted = false;
}

bool OpenDisplay(bool windowMode, bool highResolution) {
  auto& d = Display();
  CloseDisplay();
  d.width = highResolution ? 1024 : 640;
  d.height = highResolution ? 768 : 480;
  d.windowMode = windowMode;
  d.windowClosed = false;
  Uint32 flags = SDL_WINDOW_SHOWN;
  int windowW = d.width, windowH = d.height;
  SDL_DisplayMode desktop;
  if (!windowMode && !Headless() && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Full screen keeps the desktop's mode; the window is made at the desktop's size at once,
    // so it is right even where no window manager resizes it.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowW = desktop.w;
    windowH = desktop.h;
  }
  d.window = SDL_CreateWindow("GRAVEL_TITAN", windowMode ? SDL_WINDOWPOS_CENTERED : 0,
                              windowMode ? SDL_WINDOWPOS_CENTERED : 0, windowW, windowH, flags);
  if (d.window == nullptr) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  // The game paces itself to 17 ms frames, so the present never waits for the display. The
  // renderer only shows the finished picture: the GPU where there is one, else SDL's own
  // software renderer, which then only has one copy (or scaled copy) a frame to make.
  d.renderer = CreateRenderer(d.window);
  if (d.renderer == nullptr) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot create a renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(d.window);
    d.window = nullptr;
    return false;
  }
  d.backBuffer = pixman_image_create_bits(PIXMAN_a8r8g8b8, d.width, d.height, nullptr, 0);
  d.screenTexture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      d.width, d.height);
  if (d.backBuffer == nullptr || d.screenTexture == nullptr) {
    std::fprintf(stderr, "GRAVEL_TITAN: cannot create the back buffer: %s\n", SDL_GetError());
    CloseDisplay();
    return false;
  }
  SDL_SetTextureBlendMode(d.screenTexture, SDL_BLENDMODE_NONE);
  d.pictureRect = {0, 0, 640, 480};
  d.presentRect = {0, 0, d.width, d.height};
  d.barFrames = 0;
  internal::Draw() = internal::DrawState{};
  internal::ApplyDrawState();
  FillTarget(0);
  return true;
}

void CloseDisplay() {
  auto& d = Display();
  internal::DropTextCache();
  internal::DropAllImages();
  if (d.backBuffer != nullptr) pixman_image_unref(d.backBuffer);
  d.backBuffer = nullptr;
  if (d.screenTexture != nullptr) SDL_DestroyTexture(d.screenTexture);
  d.screenTexture = nullptr;
  if (d.renderer != nullptr) SDL_DestroyRenderer(d.renderer);
  d.renderer = nullptr;
  if (d.window != nullptr) {
    SDL_SetWindowGrab(d.window, SDL_FALSE);
    SDL_DestroyWindow(d.window);
  }
  d.window = nullptr;
}

void SetWindowTitle(const char* title) {
  if (Display().window != nullptr) SDL_SetWindowTitle(Display().window, title);
}

int BackBufferWidth() { return Display().width; }
int BackBufferHeight() { return Display().height; }

bool PumpMessages() {
  auto& d = Display();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        d.windowClosed = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) d.windowClosed = true;
        // A resized or uncovered window paints its bars again.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          d.barFrames = 0;
        }
        break;
      case SDL_MOUSEWHEEL: {
        int steps = event.wheel.y;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        internal::NoteWheel(steps);
        break;
      }
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        internal::NoteJoystickChange();
        break;
      default:
        break;
    }
  }
  return !(d.windowClosed || d.quitRequested);
}

void RequestQuit() { Display().quitRequested = true; }

void SetPresentObserver(PresentObserver observer) { presentObserver = std::move(observer); }

void Present() {
  auto& d = Display();
  if (d.renderer == nullptr || d.backBuffer == nullptr) return;
  // One upload of the finished picture a frame.
  SDL_UpdateTexture(d.screenTexture, nullptr, pixman_image_get_data(d.backBuffer),
                    pixman_image_get_stride(d.backBuffer));
  int outW = d.width, outH = d.height;
  SDL_GetRendererOutputSize(d.renderer, &outW, &outH);
  SDL_Rect dst = {0, 0, d.width, d.height};
  if (outW != d.width || outH != d.height) {
    // Full screen on a desktop of another size: keep the picture's shape and centre it, the
    // bars beside it black. A GPU scales it smoothly to fill the desktop for free; SDL's own
    // software renderer spends far less on a whole-number enlargement (each pixel repeated)
    // than on a smooth one, so there the picture grows by whole steps when it fits twice.
    constexpr int BAR_FRAMES = 3;
    double scale = SDL_min(double(outW) / d.width, double(outH) / d.height);
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(d.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const bool wholeSteps = software && scale >= 2;
    if (wholeSteps) scale = SDL_floor(scale);
    dst.w = int(d.width * scale);
    dst.h = int(d.height * scale);
    dst.x = (outW - dst.w) / 2;
    dst.y = (outH - dst.h) / 2;
    SDL_SetTextureScaleMode(d.screenTexture, wholeSteps ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // A GPU's frames start undefined, so the bars are painted black every frame. The software
    // renderer keeps its window picture between frames: its bars are painted for the first
    // few frames after the window opens (while the window system settles) and then stay.
    if (!software || d.barFrames < BAR_FRAMES) {
      SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
      SDL_RenderClear(d.renderer);
      ++d.barFrames;
    }
  }
  SDL_RenderCopy(d.renderer, d.screenTexture, nullptr, &dst);
  SDL_RenderPresent(d.renderer);
  d.presentRect = dst;
  if (presentObserver) presentObserver();
  // Back to drawing into the back buffer, cleared for the next frame.
  internal::Draw().target = 0;
  internal::ApplyDrawState();
  FillTarget(0);
}

void SetPicturePlacement(int x1, int y1, int x2, int y2) {
  Display().pictureRect = {x1, y1, SDL_max(1, x2 - x1), SDL_max(1, y2 - y1)};
}

void ShowMouseCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void ConfineMouse(bool confined) {
  if (Display().window != nullptr) SDL_SetWindowGrab(Display().window, confined ? SDL_TRUE : SDL_FALSE);
}

void ShowErrorMessage(const char* title, const char* text) {
  std::fprintf(stderr, "%s: %s\n", title, text);
  // The box may open before the library is started (a game without its data); a headless
  // run only writes the line.
  const char* requestedDriver = SDL_getenv("SDL_VIDEODRIVER");
  const bool headless = sdlStarted ? Headless() : requestedDriver != nullptr && SDL_strcmp(requestedDriver, "dummy") == 0;
  if (!headless && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, Display().window) != 0) {
    std::fprintf(stderr, "GRAVEL_TITAN: the message box could not be shown: %s\n", SDL_GetError());
  }
}

void SetDrawingEnabled(bool enabled) { Display().drawingEnabled = enabled; }

}  // namespace platform
