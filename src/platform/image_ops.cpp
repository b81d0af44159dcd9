// Drawing pictures: copies, cut pieces, scaled and turned sprites, stretched canvases and
// free quadrilaterals (beams and trails). Pixel art is sampled nearest-neighbour so sprite
// edges stay hard; only a drawing asked to be smooth (the whole picture scaled to the window)
// is sampled bilinearly.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/platform_internal.h"

namespace platform {

using internal::Display;
using internal::Draw;

namespace {

bool Drawing() { return Display().drawingEnabled && Display().backBuffer != nullptr; }

bool Finite(double v) { return std::isfinite(v); }

using Blocks = internal::VisibleBlocks;

// Pictures smaller than this are copied in one piece: splitting them saves less than the
// extra copies cost.
constexpr int SPLIT_MIN_AREA = 128 * 128;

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

bool Blended(bool transparent) { return Draw().blend != BLEND_NONE || transparent; }

// Copies the part `src` (in sheet coordinates) of a picture unscaled with its top-left corner
// at (x, y), leaving out what would change no pixel: a blended empty picture is not drawn at
// all, a large picture skips its empty blocks, and a wholly opaque picture drawn over at full
// strength is copied, which gives the same pixels for far less work.
void CopyUnscaled(const internal::ImageRef& image, SDL_Rect src, int x, int y, bool transparent) {
  const int ox = image.rect.x, oy = image.rect.y;  // the frame's place in its sheet
  if (Blended(transparent)) {
    // Only the visible box of the frame changes any pixel.
    const int left = std::max(src.x, ox + image.visible.x), top = std::max(src.y, oy + image.visible.y);
    const int right = std::min(src.x + src.w, ox + image.visible.x + image.visible.w);
    const int bottom = std::min(src.y + src.h, oy + image.visible.y + image.visible.h);
    if (right <= left || bottom <= top) return;
    x += left - src.x;
    y += top - src.y;
    src = SDL_Rect{left, top, right - left, bottom - top};
  }
  const Blocks* blocks = Blended(transparent) ? image.blocks : nullptr;
  const bool plain = Draw().bright[0] == 255 && Draw().bright[1] == 255 && Draw().bright[2] == 255;
  if (blocks != nullptr) {
    const Blocks::Content content = ContentUnder(*blocks, src);
    if (content == Blocks::EMPTY) return;
    const bool over = Draw().blend == BLEND_NONE || (Draw().blend == BLEND_ALPHA && Draw().blendLevel == 255);
    if (content == Blocks::OPAQUE && over && plain) {
      internal::ComposePicture(image.image, src.x - ox, src.y - oy, x, y, src.w, src.h, false);
      return;
    }
  }
  if (blocks == nullptr || src.w * src.h < SPLIT_MIN_AREA) {
    internal::ComposePicture(image.image, src.x - ox, src.y - oy, x, y, src.w, src.h, transparent);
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
      internal::ComposePicture(image.image, left - ox, top - oy, x + left - src.x, y + top - src.y, right - left,
                               bottom - top, transparent);
      column = end;
    }
  }
}

// Draws a picture through a mapping from screen to picture coordinates (`toPicture`), over
// the screen box it covers. Nearest-neighbour unless smooth sampling is on; `pad` repeats the
// edge pixels for a smooth stretch so the picture's border does not fade to black.
void DrawMapped(pixman_image_t* picture, const pixman_f_transform& toPicture, double left, double top,
                double right, double bottom, bool transparent, bool pad) {
  const int x1 = int(std::floor(left)), y1 = int(std::floor(top));
  const int x2 = int(std::ceil(right)), y2 = int(std::ceil(bottom));
  if (x2 <= x1 || y2 <= y1) return;
  pixman_transform transform;
  if (!pixman_transform_from_pixman_f_transform(&transform, &toPicture)) return;
  pixman_image_set_transform(picture, &transform);
  pixman_image_set_filter(picture, Draw().smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
  if (pad) pixman_image_set_repeat(picture, PIXMAN_REPEAT_PAD);
  internal::ComposePicture(picture, x1, y1, x1, y1, x2 - x1, y2 - y1, transparent);
  pixman_image_set_repeat(picture, PIXMAN_REPEAT_NONE);
  pixman_image_set_transform(picture, nullptr);
  pixman_image_set_filter(picture, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

pixman_f_transform Affine(double a, double b, double c, double d, double e, double f) {
  pixman_f_transform t;
  t.m[0][0] = a, t.m[0][1] = b, t.m[0][2] = c;
  t.m[1][0] = d, t.m[1][1] = e, t.m[1][2] = f;
  t.m[2][0] = 0, t.m[2][1] = 0, t.m[2][2] = 1;
  return t;
}

// Copies a picture scaled into the whole-pixel rectangle dst; a mirrored side runs backwards.
void DrawScaled(const internal::ImageRef& image, double left, double top, double width, double height,
                bool mirrorX, bool mirrorY, bool transparent, bool pad) {
  const double w = image.rect.w, h = image.rect.h;
  const double sx = w / width, sy = h / height;
  const pixman_f_transform toPicture =
      Affine(mirrorX ? -sx : sx, 0, mirrorX ? w + left * sx : -left * sx, 0, mirrorY ? -sy : sy,
             mirrorY ? h + top * sy : -top * sy);
  double right = left + width, bottom = top + height;
  if (Blended(transparent)) {
    // Only the screen box of the frame's visible pixels.
    const SDL_Rect& v = image.visible;
    if (v.w <= 0 || v.h <= 0) return;
    const double u1 = mirrorX ? w - v.x - v.w : v.x, u2 = mirrorX ? w - v.x : v.x + v.w;
    const double v1 = mirrorY ? h - v.y - v.h : v.y, v2 = mirrorY ? h - v.y : v.y + v.h;
    right = left + u2 / sx, bottom = top + v2 / sy;
    left += u1 / sx, top += v1 / sy;
  }
  DrawMapped(image.image, toPicture, left, top, right, bottom, transparent, pad);
}

}  // namespace

void DrawImage(int x, int y, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  CopyUnscaled(image, image.rect, x, y, transparent);
}

void DrawImageF(double x, double y, int handle, bool transparent) {
  if (!Finite(x) || !Finite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) return;
  DrawImage(int(std::floor(x)), int(std::floor(y)), handle, transparent);
}

void DrawImageRegion(int x, int y, int srcX, int srcY, int w, int h, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  // Keep the piece inside the frame.
  if (srcX < 0) { x -= srcX; w += srcX; srcX = 0; }
  if (srcY < 0) { y -= srcY; h += srcY; srcY = 0; }
  w = std::min(w, image.rect.w - srcX);
  h = std::min(h, image.rect.h - srcY);
  if (w <= 0 || h <= 0) return;
  CopyUnscaled(image, SDL_Rect{image.rect.x + srcX, image.rect.y + srcY, w, h}, x, y, transparent);
}

void DrawImageRotatedPivot(double x, double y, double pivotX, double pivotY, double scaleX,
                           double scaleY, double angle, int handle, bool transparent, bool mirror) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  if (!Finite(x) || !Finite(y) || !Finite(angle) || !Finite(scaleX) || !Finite(scaleY)) return;
  if (!Finite(pivotX) || !Finite(pivotY) || std::abs(x) > 1e6 || std::abs(y) > 1e6) return;
  if (scaleX <= 0 || scaleY <= 0 || scaleX > 1e4 || scaleY > 1e4) return;
  const double w = image.rect.w, h = image.rect.h;
  // An upright picture is a copy, or a scaled copy on whole pixels, as sprites are placed.
  if (angle == 0 && !mirror) {
    if (scaleX == 1 && scaleY == 1) {
      CopyUnscaled(image, image.rect, int(std::floor(x - pivotX)), int(std::floor(y - pivotY)), transparent);
    } else {
      const double left = std::trunc(x - pivotX * scaleX), top = std::trunc(y - pivotY * scaleY);
      const double width = std::trunc(w * scaleX), height = std::trunc(h * scaleY);
      if (width >= 1 && height >= 1) DrawScaled(image, left, top, width, height, false, false, transparent, false);
    }
    return;
  }
  // Screen = (x, y) + turn(angle) of (picture - pivot) x scale, the picture mirrored about its
  // middle first; the sampler needs the way back from the screen into the picture.
  if (mirror) pivotX = w - pivotX;
  const double c = std::cos(angle), s = std::sin(angle);
  const double mx = mirror ? -1 : 1, ox = mirror ? w : 0;
  // picture' = [c s; -s c] (p - (x, y)) / scale + pivot; picture.x = ox + mx * picture'.x
  const double a = c / scaleX, b = s / scaleX, d = -s / scaleY, e = c / scaleY;
  const double tx = pivotX - a * x - b * y, ty = pivotY - d * x - e * y;
  const pixman_f_transform toPicture = Affine(mx * a, mx * b, ox + mx * tx, d, e, ty);
  // The screen box of the turned corners of the frame's visible box.
  const SDL_Rect& seen = image.visible;
  if (seen.w <= 0 || seen.h <= 0) return;
  const double u1 = mirror ? w - seen.x - seen.w : seen.x, u2 = mirror ? w - seen.x : seen.x + seen.w;
  const double v1 = seen.y, v2 = seen.y + seen.h;
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const auto& [u, v] : {std::pair{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}}) {
    const double px = (u - pivotX) * scaleX, py = (v - pivotY) * scaleY;
    const double sx = x + c * px - s * py, sy = y + s * px + c * py;
    left = std::min(left, sx), right = std::max(right, sx);
    top = std::min(top, sy), bottom = std::max(bottom, sy);
  }
  // A turned picture is always drawn over what is there: copied unblended, the empty corners
  // of its screen box would be painted black.
  (void)transparent;
  DrawMapped(image.image, toPicture, left, top, right, bottom, true, false);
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
  const bool mirrorX = x2 < x1, mirrorY = y2 < y1;
  if (mirrorX) std::swap(x1, x2);
  if (mirrorY) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  // The same size and no mirror: a copy, whatever the sampling.
  if (!mirrorX && !mirrorY && x2 - x1 == image.rect.w && y2 - y1 == image.rect.h) {
    CopyUnscaled(image, image.rect, x1, y1, transparent);
    return;
  }
  DrawScaled(image, x1, y1, x2 - x1, y2 - y1, mirrorX, mirrorY, transparent, Draw().smooth);
}

void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int handle, bool transparent) {
  internal::ImageRef image;
  if (!Drawing() || !internal::ResolveImage(handle, &image)) return;
  const double xs[4] = {x1, x2, x3, x4};
  const double ys[4] = {y1, y2, y3, y4};
  for (int i = 0; i < 4; ++i) {
    if (!Finite(xs[i]) || !Finite(ys[i]) || std::abs(xs[i]) > 30000 || std::abs(ys[i]) > 30000) return;
  }
  const double w = image.rect.w, h = image.rect.h;
  const double us[4] = {0, w, w, 0};
  const double vs[4] = {0, 0, h, h};
  // Two triangles (0,1,2) and (0,2,3), each with its own flat mapping into the picture, as a
  // textured quad is drawn on any renderer.
  const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (const auto& t : triangles) {
    const int i = t[0], j = t[1], k = t[2];
    // Screen = origin + A (picture - picture origin); the sampler needs A's inverse.
    const double ax = xs[j] - xs[i], ay = ys[j] - ys[i], bx = xs[k] - xs[i], by = ys[k] - ys[i];
    const double au = us[j] - us[i], av = vs[j] - vs[i], bu = us[k] - us[i], bv = vs[k] - vs[i];
    const double det = ax * by - ay * bx;
    if (std::abs(det) < 1e-9) continue;
    // (u, v) = M (p - origin) + (u_i, v_i), M = [au bu; av bv] [ax bx; ay by]^-1
    const double i00 = by / det, i01 = -bx / det, i10 = -ay / det, i11 = ax / det;
    const double m00 = au * i00 + bu * i10, m01 = au * i01 + bu * i11;
    const double m10 = av * i00 + bv * i10, m11 = av * i01 + bv * i11;
    const pixman_f_transform toPicture = Affine(m00, m01, us[i] - m00 * xs[i] - m01 * ys[i], m10, m11,
                                                vs[i] - m10 * xs[i] - m11 * ys[i]);
    const int left = int(std::floor(std::min({xs[i], xs[j], xs[k]})));
    const int top = int(std::floor(std::min({ys[i], ys[j], ys[k]})));
    const int right = int(std::ceil(std::max({xs[i], xs[j], xs[k]})));
    const int bottom = int(std::ceil(std::max({ys[i], ys[j], ys[k]})));
    if (right <= left || bottom <= top) continue;
    // The triangle's coverage, hard-edged like every sprite edge.
    pixman_image_t* coverage = pixman_image_create_bits(PIXMAN_a1, right - left, bottom - top, nullptr, 0);
    if (coverage == nullptr) continue;
    pixman_triangle_t triangle = {
        {pixman_double_to_fixed(xs[i] - left), pixman_double_to_fixed(ys[i] - top)},
        {pixman_double_to_fixed(xs[j] - left), pixman_double_to_fixed(ys[j] - top)},
        {pixman_double_to_fixed(xs[k] - left), pixman_double_to_fixed(ys[k] - top)}};
    pixman_add_triangles(coverage, 0, 0, 1, &triangle);
    pixman_transform transform;
    if (pixman_transform_from_pixman_f_transform(&transform, &toPicture)) {
      pixman_image_set_transform(image.image, &transform);
      pixman_image_set_filter(image.image, Draw().smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                              nullptr, 0);
      // Outside its coverage a quad leaves the target alone, so it is always drawn over.
      (void)transparent;
      internal::ComposePictureMasked(image.image, coverage, left, top, left, top, right - left, bottom - top,
                                     true);
      pixman_image_set_transform(image.image, nullptr);
      pixman_image_set_filter(image.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    pixman_image_unref(coverage);
  }
}

}  // namespace platform
