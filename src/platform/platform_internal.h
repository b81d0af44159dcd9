// State shared by the platform's own files. Nothing outside src/platform includes this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::internal {

struct DisplayState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The back buffer is a texture of the display size (640x480 or 1024x768); Present copies
  // it into the window, letterboxed when the window is larger (full screen on the desktop).
  SDL_Texture* backBuffer = nullptr;
  int width = 640;
  int height = 480;
  bool windowMode = true;
  bool windowClosed = false;
  bool quitRequested = false;
  bool drawingEnabled = true;
  // Where the 640x480 picture sits inside the back buffer, for mapping the pointer.
  SDL_Rect pictureRect = {0, 0, 640, 480};
  // Where the back buffer was last shown inside the window.
  SDL_Rect presentRect = {0, 0, 640, 480};
};

DisplayState& Display();

// Draw state, re-applied whenever the target changes.
struct DrawState {
  int target = 0;  // 0 = back buffer, else an image handle made by CreateCanvas
  bool clipOn = false;
  SDL_Rect clip = {0, 0, 0, 0};
  BlendMode blend = BLEND_NONE;
  int blendLevel = 255;
  Uint8 bright[3] = {255, 255, 255};
  bool smooth = false;
};

DrawState& Draw();

// An image handle resolved to its texture and the frame rectangle inside it.
// What each square block of a loaded picture holds: nothing visible, some see-through
// pixels, or only opaque ones. The software renderer walks every pixel it is handed, so a
// blended drawing leaves out empty blocks and copies wholly opaque pictures unblended.
struct VisibleBlocks {
  static constexpr int SIZE = 32;
  enum Content : uint8_t { EMPTY, MIXED, OPAQUE };
  int columns = 0;
  int rows = 0;
  std::vector<uint8_t> content;  // row by row; outside the grid counts as MIXED
  Content At(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return MIXED;
    return Content(content[size_t(row) * size_t(columns) + size_t(column)]);
  }
  bool Filled(int column, int row) const { return At(column, row) != EMPTY; }
};

struct ImageRef {
  SDL_Texture* texture = nullptr;
  SDL_Rect rect = {0, 0, 0, 0};
  const VisibleBlocks* blocks = nullptr;  // none for canvases
};

bool ResolveImage(int handle, ImageRef* out);
// Reads a picture file and judges it before any decoder sees it: a BMP or PNG whose header
// and (for a PNG) chunks fit the file and whose sides are at most 4096 pixels, or NONE for
// anything else (and for a file that cannot be read).
enum class PictureKind { NONE, BMP, PNG };
PictureKind ReadPictureFile(const char* path, std::string* bytes);
SDL_Texture* CanvasTexture(int handle);
// Destroys every texture (the renderer is about to go away); handles become dead.
void DropAllImages();
void DropTextCache();
void DropAllAudio();

// Input plumbing for events the display pump sees.
void NoteWheel(int steps);
void NoteJoystickChange();
void CloseInputDevices();

// Seeds the library generator at start: the driver's fixed seed, else the clock's.
void SeedRandomAtStart(uint64_t clockSeed);

// The renderer's current target as a texture (nullptr = the window itself).
SDL_Texture* CurrentTargetTexture();
void ApplyDrawState();

}  // namespace platform::internal
