// The draw state (target, draw area, blend, brightness, sampling), filling a whole target,
// and reading a target's pixels back for screenshots and tests.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform_internal.h"

namespace platform {
namespace internal {

// The single draw state shared by every drawing call, built on first use; its target, draw area,
// blend, brightness and sampling settings persist until changed.
DrawState& Draw() {
  static DrawState state;
  return state;
}

// Target 0 means the display's back buffer. Any other value is a canvas handle, and CanvasImage
// gives null for a freed handle or a loaded picture.
pixman_image_t* TargetImage() {
  if (Draw().target == 0) return Display().backBuffer;
  return CanvasImage(Draw().target);
}

// Every drawing trims itself to DrawBounds, so the target needs no clip of its own.
void ApplyDrawState() {}

// The box drawing may touch is the whole target, cut to the draw area when one is on. For example,
// a 320x240 target with an area at x=300, w=50 gives x1=300, x2=320. With no target the box is
// empty.
pixman_box32_t DrawBounds() {
  pixman_image_t* target = TargetImage();
  pixman_box32_t box = {0, 0, 0, 0};
  if (target == nullptr) return box;
  box.x2 = pixman_image_get_width(target);
  box.y2 = pixman_image_get_height(target);
  if (Draw().clipOn) {
    const SDL_Rect& clip = Draw().clip;
    box.x1 = std::max(box.x1, clip.x);
    box.y1 = std::max(box.y1, clip.y);
    box.x2 = std::min(box.x2, clip.x + clip.w);
    box.y2 = std::min(box.y2, clip.y + clip.h);
  }
  return box;
}

}  // namespace internal

using internal::Display;
using internal::Draw;

// A nonzero handle that names no canvas is ignored, so the previous target stays.
void SetDrawTarget(int canvasHandle) {
  if (canvasHandle != 0 && internal::CanvasImage(canvasHandle) == nullptr) return;
  Draw().target = canvasHandle;
  internal::ApplyDrawState();
}

int DrawTarget() { return Draw().target; }

void SetDrawArea(int x1, int y1, int x2, int y2) {
  Draw().clipOn = true;
  // Corners are stored as position and size. A reversed corner pair gets zero size, so the draw
  // area becomes empty.
  Draw().clip = SDL_Rect{x1, y1, SDL_max(0, x2 - x1), SDL_max(0, y2 - y1)};
  internal::ApplyDrawState();
}

void ResetDrawArea() {
  Draw().clipOn = false;
  internal::ApplyDrawState();
}

void SetBlend(BlendMode mode, int level) {
  Draw().blend = mode;
  // Levels outside 0..255 are clamped.
  Draw().blendLevel = SDL_clamp(level, 0, 255);
}

void SetBrightness(int r, int g, int b) {
  Draw().bright[0] = Uint8(SDL_clamp(r, 0, 255));
  Draw().bright[1] = Uint8(SDL_clamp(g, 0, 255));
  Draw().bright[2] = Uint8(SDL_clamp(b, 0, 255));
}

void SetSmoothScaling(bool smooth) { Draw().smooth = smooth; }

void FillTarget(uint32_t rgb) {
  pixman_image_t* target = internal::TargetImage();
  if (target == nullptr) return;
  // Multiplying an 8-bit channel by 257 spreads it over pixman's 16 bits: 255 becomes 65535 and
  // 128 becomes 32896. Alpha is always full.
  const pixman_color_t color = {uint16_t(((rgb >> 16) & 255) * 257), uint16_t(((rgb >> 8) & 255) * 257),
                                uint16_t((rgb & 255) * 257), 0xFFFF};
  const pixman_box32_t whole = {0, 0, pixman_image_get_width(target), pixman_image_get_height(target)};
  // PIXMAN_OP_SRC overwrites every pixel of the target, ignoring the draw area and blend state.
  pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &color, 1, &whole);
}

bool ReadTargetPixels(int canvasHandle, std::vector<uint32_t>* pixels, int* w, int* h) {
  pixman_image_t* picture = canvasHandle == 0 ? Display().backBuffer : internal::CanvasImage(canvasHandle);
  if (picture == nullptr) return false;
  const int tw = pixman_image_get_width(picture), th = pixman_image_get_height(picture);
  const uint32_t* bits = pixman_image_get_data(picture);
  // The stride is in bytes, so dividing by 4 gives pixels per row, which may exceed the width.
  const size_t stride = size_t(pixman_image_get_stride(picture) / 4);
  pixels->resize(size_t(tw) * size_t(th));
  for (int y = 0; y < th; ++y) {
    const uint32_t* row = bits + size_t(y) * stride;
    uint32_t* out = pixels->data() + size_t(y) * size_t(tw);
    for (int x = 0; x < tw; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      // Fully opaque or fully clear pixels keep their stored colour with alpha dropped.
      if (a == 255 || a == 0) {
        out[x] = p & 0x00FFFFFFu;
        continue;
      }
      // A see-through pixel of a canvas reads as its own colour, as it was drawn.
      auto unscale = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      // Undoes premultiplication with rounding. For a=128 and a stored 64: (64*255+64)/128 = 128.
      // Results are capped at 255.
      out[x] = unscale((p >> 16) & 255) << 16 | unscale((p >> 8) & 255) << 8 | unscale(p & 255);
    }
  }
  *w = tw;
  *h = th;
  return true;
}

bool SaveTargetBmp(int canvasHandle, const char* path) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadTargetPixels(canvasHandle, &pixels, &w, &h)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return false;
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      uint32_t p = pixels[size_t(y) * w + x];
      // RGB24 keeps red, green and blue bytes in that order.
      row[x * 3 + 0] = Uint8(p >> 16);
      row[x * 3 + 1] = Uint8(p >> 8);
      row[x * 3 + 2] = Uint8(p);
    }
  }
  SDL_UnlockSurface(surface);
  int result = SDL_SaveBMP(surface, path);
  SDL_FreeSurface(surface);
  // SDL_SaveBMP returns 0 on success, and the surface is freed either way.
  return result == 0;
}

}  // namespace platform
