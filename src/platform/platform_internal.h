// State shared by the platform's own files. Nothing outside src/platform includes this.
#pragma once

#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::internal {

struct DisplayState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The back buffer is a picture in memory of the display size (640x480 or 1024x768), composed
  // on the CPU. Present uploads it into one streaming texture and the renderer shows it,
  // letterboxed when the window is larger (full screen on the desktop).
  pixman_image_t* backBuffer = nullptr;
  SDL_Texture* screenTexture = nullptr;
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
  // Presents whose black bars beside the picture have been painted since the window opened.
  int barFrames = 0;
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

// What each square block of a loaded picture holds: nothing visible, some see-through
// pixels, or only opaque ones. Blending walks every pixel it is handed, so a blended
// drawing leaves out empty blocks and copies wholly opaque pictures unblended.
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

// An image handle resolved to its picture: a frame is a view of its sheet's pixels bounded
// to the frame, so a turned or stretched frame never samples its neighbours. `rect` is the
// frame's place in the sheet, where its blocks are looked up.
struct ImageRef {
  pixman_image_t* image = nullptr;
  SDL_Rect rect = {0, 0, 0, 0};
  const VisibleBlocks* blocks = nullptr;  // none for canvases
  // The smallest box of the frame (in frame pixels) holding every pixel that is not wholly
  // see-through: an explosion's first frames are a small core in a large frame, and blending
  // or turning the empty rest costs as much as the core.
  SDL_Rect visible = {0, 0, 0, 0};
};

bool ResolveImage(int handle, ImageRef* out);
// Reads a picture file and judges it before any decoder sees it: a BMP or PNG whose header
// and (for a PNG) chunks fit the file and whose sides are at most 4096 pixels, or NONE for
// anything else (and for a file that cannot be read).
enum class PictureKind { NONE, BMP, PNG };
PictureKind ReadPictureFile(const char* path, std::string* bytes);
// The name a game file is stored under in this game directory. A case-blind file system (the
// Windows one) cannot hold two files whose names differ only in case, so the Windows package
// stores all but one of each such group under another name and lists them in
// data/stored_names.txt ("name<TAB>stored name" a line); every other name is its own.
std::string StoredPath(const char* path);
pixman_image_t* CanvasImage(int handle);
// A premultiplied picture made of an ARGB8888 surface (not premultiplied), which it takes
// over: the surface lives as long as the picture. nullptr (the surface freed) on failure.
pixman_image_t* PremultipliedImage(SDL_Surface* argb8888);
// Frees every picture (the display is about to go away); handles become dead.
void DropAllImages();
void DropTextCache();
void DropAllAudio();

// Input plumbing for events the display pump sees.
void NoteWheel(int steps);
void NoteJoystickChange();
void CloseInputDevices();

// Seeds the library generator at start: the driver's fixed seed, else the clock's.
void SeedRandomAtStart(uint64_t clockSeed);

// The picture drawing goes into: the back buffer or a canvas.
pixman_image_t* TargetImage();
void ApplyDrawState();
// The draw area of the current target as a box (the whole target when none is set).
pixman_box32_t DrawBounds();

// Composes a w x h piece of `source` (from srcX, srcY in its own, possibly transformed,
// coordinates) onto the target at (dstX, dstY) with the current blend, level and brightness.
// `transparent` lets see-through pixels show what is below when no blend is set.
void ComposePicture(pixman_image_t* source, int srcX, int srcY, int dstX, int dstY, int w, int h,
                    bool transparent);
// The same through a coverage mask (w x h, placed like the piece).
void ComposePictureMasked(pixman_image_t* source, pixman_image_t* coverage, int srcX, int srcY, int dstX,
                          int dstY, int w, int h, bool transparent);

}  // namespace platform::internal
