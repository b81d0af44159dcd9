// Drawing into the current target: images in every form, shapes, blend and brightness.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/platform_internal.h"

namespace platform {
namespace internal {

DrawState& Draw() {
  static DrawState state;
  return state;
}

SDL_Texture* CurrentTargetTexture() {
  if (Draw().target == 0) return Display().backBuffer;
  return CanvasTexture(Draw().target);
}

void ApplyDrawState() {
  SDL_Renderer* renderer = Display().renderer;
  if (renderer == nullptr) return;
  SDL_SetRenderTarget(renderer, CurrentTargetTexture());
  if (Draw().clipOn) {
    SDL_RenderSetClipRect(renderer, &Draw().clip);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
  }
}

}  // namespace internal

using internal::Display;
using internal::Draw;

namespace {

constexpr double RADIANS_TO_DEGREES = 57.29577951308232;

bool Drawing() { return Display().drawingEnabled && Display().renderer != nullptr; }

SDL_BlendMode SdlBlend(bool transparent) {
  switch (Draw().blend) {
    case BLEND_ADD:
      return SDL_BLENDMODE_ADD;
    case BLEND_ALPHA:
      return SDL_BLENDMODE_BLEND;
    default:
      return transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  }
}

Uint8 AlphaLevel() { return Draw().blend == BLEND_NONE ? 255 : Uint8(Draw().blendLevel); }

// Prepares a texture for one drawing with the current blend, level and brightness.
void PrepareTexture(SDL_Texture* texture, bool transparent) {
  SDL_SetTextureBlendMode(texture, SdlBlend(transparent));
  SDL_SetTextureAlphaMod(texture, AlphaLevel());
  SDL_SetTextureColorMod(texture, Draw().bright[0], Draw().bright[1], Draw().bright[2]);
  SDL_SetTextureScaleMode(texture, Draw().smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void PrepareShapeColor(uint32_t rgb) {
  SDL_Renderer* renderer = Display().renderer;
  SDL_SetRenderDrawBlendMode(renderer, Draw().blend == BLEND_ADD     ? SDL_BLENDMODE_ADD
                                       : Draw().blend == BLEND_ALPHA ? SDL_BLENDMODE_BLEND
                                                                     : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), AlphaLevel());
}

bool Finite(double v) { return std::isfinite(v); }

// Pictures smaller than this are copied in one piece: splitting them saves less than the
// extra copies cost.
constexpr int SPLIT_MIN_AREA = 128 * 128;

using Blocks = internal::VisibleBlocks;

// What the blocks under `src` hold taken together: EMPTY or OPAQUE only when every block is.
Blocks::Content ContentUnder(const Blocks& blocks, const SDL_Rect& src) {
  const int firstColumn = src.x / Blocks::SIZE, lastColumn = (src.x + src.w - 1) / Blocks::SIZE;
  const int firstRow = src.y / Blocks::SIZE, lastRow = (src.y + src.h - 1) / Blocks::SIZE;
  const Blocks::Content first = blocks.At(firstColumn, firstRow);
  if (first == Blocks::MIXED) return Blocks::MIXED;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (blocks.At(column, row) != first) return Blocks::MIXED;
    }
  }
  return first;
}

// Copies the part `src` of a picture unscaled with its top-left corner at (x, y), after
// PrepareTexture, leaving out what would change no pixel. Blended, an empty picture is not
// drawn at all, and a large picture skips its empty blocks: an overlay that is mostly
// see-through costs what its visible parts cost. A wholly opaque picture blended at full
// strength is copied unblended, which gives the same pixels for far less work.
void CopyUnscaled(const internal::ImageRef& image, const SDL_Rect& src, int x, int y) {
  SDL_Renderer* renderer = Display().renderer;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(image.texture, &blend);
  const Blocks* blocks = blend == SDL_BLENDMODE_NONE ? nullptr : image.blocks;
  if (blocks != nullptr) {
    const Blocks::Content content = ContentUnder(*blocks, src);
    if (content == Blocks::EMPTY) return;
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(image.texture, &alpha);
    // Only on the back buffer, which is shown opaque: unblended copies also carry the
    // picture's alpha into a canvas.
    if (content == Blocks::OPAQUE && blend == SDL_BLENDMODE_BLEND && alpha == 255 && Draw().target == 0) {
      SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE);
      SDL_Rect dst = {x, y, src.w, src.h};
      SDL_RenderCopy(renderer, image.texture, &src, &dst);
      SDL_SetTextureBlendMode(image.texture, blend);
      return;
    }
  }
  if (blocks == nullptr || src.w * src.h < SPLIT_MIN_AREA) {
    SDL_Rect dst = {x, y, src.w, src.h};
    SDL_RenderCopy(renderer, image.texture, &src, &dst);
    return;
  }
  constexpr int SIZE = Blocks::SIZE;
  const int firstColumn = src.x / SIZE, lastColumn = (src.x + src.w - 1) / SIZE;
  for (int row = src.y / SIZE; row * SIZE < src.y + src.h; ++row) {
    const int top = std::max(src.y, row * SIZE), bottom = std::min(src.y + src.h, (row + 1) * SIZE);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      if (!blocks->Filled(column, row)) continue;
      // A run of filled blocks along the row is one copy.
      int end = column;
      while (end < lastColumn && blocks->Filled(end + 1, row)) ++end;
      const int left = std::max(src.x, column * SIZE), right = std::min(src.x + src.w, (end + 1) * SIZE);
      SDL_Rect part = {left, top, right - left, bottom - top};
      SDL_Rect dst = {x + left - src.x, y + top - src.y, part.w, part.h};
      SDL_RenderCopy(renderer, image.texture, &part, &dst);
      column = end;
    }
  }
}

}  // namespace

void SetDrawTarget(int canvasHandle) {
  if (canvasHandle != 0 && internal::CanvasTexture(canvasHandle) == nullptr) return;
  Draw().target = canvasHandle;
  internal::ApplyDrawState();
}

int DrawTarget() { return Draw().target; }

void SetDrawArea(int x1, int y1, int x2, int y2) {
  Draw().clipOn = true;
  Draw().clip = SDL_Rect{x1, y1, SDL_max(0, x2 - x1), SDL_max(0, y2 - y1)};
  internal::ApplyDrawState();
}

void ResetDrawArea() {
  Draw().clipOn = false;
  internal::ApplyDrawState();
}

void SetBlend(BlendMode mode, int level) {
  Draw().blend = mode;
  Draw().blendLevel = SDL_clamp(level, 0, 255);
}

void SetBrightness(int r, int g, int b) {
  Draw().bright[0] = Uint8(SDL_clamp(r, 0, 255));
  Draw().bright[1] = Uint8(SDL_clamp(g, 0, 255));
  Draw().bright[2] = Uint8(SDL_clamp(b, 0, 255));
}

void SetSmoothScaling(bool smooth) { Draw().smooth = smooth; }

void FillTarget(uint32_t rgb) {
  SDL_Renderer* renderer = Display().renderer;
  if (renderer == nullptr) return;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255);
  SDL_RenderClear(renderer);
  internal::ApplyDrawState();
}

void DrawImage(int x, int y, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  PrepareTexture(image.texture, transparent);
  CopyUnscaled(image, image.rect, x, y);
}

void DrawImageF(double x, double y, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !Finite(x) || !Finite(y) || !internal::ResolveImage(handle, &image)) return;
  PrepareTexture(image.texture, transparent);
  SDL_FRect dst = {float(x), float(y), float(image.rect.w), float(image.rect.h)};
  SDL_RenderCopyF(Display().renderer, image.texture, &image.rect, &dst);
}

void DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  // Keep the piece inside the frame.
  if (srcX < 0) { x -= srcX; w += srcX; srcX = 0; }
  if (srcY < 0) { y -= srcY; h += srcY; srcY = 0; }
  w = SDL_min(w, image.rect.w - srcX);
  h = SDL_min(h, image.rect.h - srcY);
  if (w <= 0 || h <= 0) return;
  PrepareTexture(image.texture, transparent);
  CopyUnscaled(image, SDL_Rect{image.rect.x + srcX, image.rect.y + srcY, w, h}, x, y);
}

void DrawImageRotatedPivot(double x, double y, double pivotX, double pivotY, double scaleX,
                           double scaleY, double angle, int handle, bool transparent, bool mirror) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  if (!Finite(x) || !Finite(y) || !Finite(angle) || !Finite(scaleX) || !Finite(scaleY)) return;
  if (scaleX <= 0 || scaleY <= 0) return;
  // An upright picture is a plain copy: the renderer's turning path costs far more on the
  // CPU even for a turn of nothing.
  if (angle == 0 && !mirror) {
    PrepareTexture(image.texture, transparent);
    if (scaleX == 1 && scaleY == 1) {
      CopyUnscaled(image, image.rect, int(std::floor(x - pivotX)), int(std::floor(y - pivotY)));
    } else {
      SDL_FRect dst = {float(x - pivotX * scaleX), float(y - pivotY * scaleY), float(image.rect.w * scaleX),
                       float(image.rect.h * scaleY)};
      SDL_RenderCopyF(Display().renderer, image.texture, &image.rect, &dst);
    }
    return;
  }
  // A mirrored picture keeps its pivot on the mirrored spot of the image.
  if (mirror) pivotX = image.rect.w - pivotX;
  SDL_FPoint centre = {float(pivotX * scaleX), float(pivotY * scaleY)};
  SDL_FRect dst = {float(x - centre.x), float(y - centre.y), float(image.rect.w * scaleX),
                   float(image.rect.h * scaleY)};
  PrepareTexture(image.texture, transparent);
  SDL_RenderCopyExF(Display().renderer, image.texture, &image.rect, &dst, angle * RADIANS_TO_DEGREES,
                    &centre, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawImageRotated(double cx, double cy, double scale, double angle, int handle, bool transparent,
                      bool mirror) {
  int w = 0, h = 0;
  if (!ImageSize(handle, &w, &h)) return;
  DrawImageRotatedPivot(cx, cy, w / 2.0, h / 2.0, scale, scale, angle, handle, transparent, mirror);
}

void DrawImageStretched(int x1, int y1, int x2, int y2, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  int flip = SDL_FLIP_NONE;
  if (x2 < x1) { std::swap(x1, x2); flip |= SDL_FLIP_HORIZONTAL; }
  if (y2 < y1) { std::swap(y1, y2); flip |= SDL_FLIP_VERTICAL; }
  if (x2 == x1 || y2 == y1) return;
  PrepareTexture(image.texture, transparent);
  SDL_Rect dst = {x1, y1, x2 - x1, y2 - y1};
  SDL_RenderCopyEx(Display().renderer, image.texture, &image.rect, &dst, 0.0, nullptr,
                   SDL_RendererFlip(flip));
}

void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  const double xs[4] = {x1, x2, x3, x4};
  const double ys[4] = {y1, y2, y3, y4};
  for (int i = 0; i < 4; ++i) {
    if (!Finite(xs[i]) || !Finite(ys[i])) return;
  }
  int texW = 0, texH = 0;
  SDL_QueryTexture(image.texture, nullptr, nullptr, &texW, &texH);
  float u0 = float(image.rect.x) / texW, u1 = float(image.rect.x + image.rect.w) / texW;
  float v0 = float(image.rect.y) / texH, v1 = float(image.rect.y + image.rect.h) / texH;
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v0, v0, v1, v1};
  SDL_Vertex vertices[4];
  SDL_Color color = {Draw().bright[0], Draw().bright[1], Draw().bright[2], AlphaLevel()};
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = SDL_FPoint{float(xs[i]), float(ys[i])};
    vertices[i].color = color;
    vertices[i].tex_coord = SDL_FPoint{us[i], vs[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureBlendMode(image.texture, SdlBlend(transparent));
  SDL_SetTextureAlphaMod(image.texture, 255);
  SDL_SetTextureColorMod(image.texture, 255, 255, 255);
  SDL_SetTextureScaleMode(image.texture, Draw().smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderGeometry(Display().renderer, image.texture, vertices, 4, indices, 6);
}

void DrawBox(int x1, int y1, int x2, int y2, uint32_t rgb, bool filled) {
  if (!Drawing()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  PrepareShapeColor(rgb);
  SDL_Rect rect = {x1, y1, x2 - x1, y2 - y1};
  if (filled) {
    SDL_RenderFillRect(Display().renderer, &rect);
  } else {
    SDL_RenderDrawRect(Display().renderer, &rect);
  }
}

void DrawCircle(int x, int y, int radius, uint32_t rgb, bool filled) {
  if (!Drawing() || radius < 0) return;
  PrepareShapeColor(rgb);
  SDL_Renderer* renderer = Display().renderer;
  if (filled) {
    // One span per row keeps additive circles from adding twice.
    for (int dy = -radius; dy <= radius; ++dy) {
      int dx = int(std::sqrt(double(radius) * radius - double(dy) * dy));
      SDL_RenderDrawLine(renderer, x - dx, y + dy, x + dx, y + dy);
    }
    return;
  }
  int dx = radius, dy = 0, error = 1 - radius;
  while (dx >= dy) {
    const SDL_Point points[8] = {{x + dx, y + dy}, {x - dx, y + dy}, {x + dx, y - dy}, {x - dx, y - dy},
                                 {x + dy, y + dx}, {x - dy, y + dx}, {x + dy, y - dx}, {x - dy, y - dx}};
    SDL_RenderDrawPoints(renderer, points, 8);
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t rgb, int thickness) {
  if (!Drawing()) return;
  PrepareShapeColor(rgb);
  if (thickness <= 1) {
    SDL_RenderDrawLine(Display().renderer, x1, y1, x2, y2);
    return;
  }
  // A thick line is a quad across the segment.
  double dx = x2 - x1, dy = y2 - y1;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0) return;
  double nx = -dy / length * thickness / 2.0, ny = dx / length * thickness / 2.0;
  SDL_Color color = {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), AlphaLevel()};
  SDL_Vertex v[4];
  const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{SDL_FPoint{float(px[i]), float(py[i])}, color, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(Display().renderer, nullptr, v, 4, indices, 6);
}

void DrawPixel(int x, int y, uint32_t rgb) {
  if (!Drawing()) return;
  PrepareShapeColor(rgb);
  SDL_RenderDrawPoint(Display().renderer, x, y);
}

bool ReadTargetPixels(int canvasHandle, std::vector<uint32_t>* pixels, int* w, int* h) {
  SDL_Renderer* renderer = Display().renderer;
  if (renderer == nullptr) return false;
  SDL_Texture* texture =
      canvasHandle == 0 ? Display().backBuffer : internal::CanvasTexture(canvasHandle);
  if (texture == nullptr) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  pixels->assign(size_t(tw) * th, 0);
  SDL_SetRenderTarget(renderer, texture);
  SDL_RenderSetClipRect(renderer, nullptr);
  int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(), tw * 4);
  internal::ApplyDrawState();
  if (result != 0) return false;
  for (uint32_t& p : *pixels) p &= 0x00FFFFFFu;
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
      row[x * 3 + 0] = Uint8(p >> 16);
      row[x * 3 + 1] = Uint8(p >> 8);
      row[x * 3 + 2] = Uint8(p);
    }
  }
  SDL_UnlockSurface(surface);
  int result = SDL_SaveBMP(surface, path);
  SDL_FreeSurface(surface);
  return result == 0;
}

}  // namespace platform
