// Putting a picture onto the target: the one place that turns the game's blend, level and
// brightness into pixman operations. Everything is premultiplied, so
// - alpha at a level is OVER through a mask of that level,
// - additive is ADD through the same mask (the picture's own see-through parts add nothing),
// - no blend is OVER for see-through pictures and a plain copy (SRC) for the others,
// - brightness darkens the picture's colour, not its coverage: the picture is copied into a
//   scratch picture first and its channels multiplied there, so the dark mech still hides
//   what is behind it.
#include <algorithm>
#include <vector>

#include "platform/platform_internal.h"

namespace platform::internal {
namespace {

pixman_op_t Operator(bool transparent) {
  switch (Draw().blend) {
    case BLEND_ADD:
      return PIXMAN_OP_ADD;
    case BLEND_ALPHA:
      return PIXMAN_OP_OVER;
    default:
      return transparent ? PIXMAN_OP_OVER : PIXMAN_OP_SRC;
  }
}

int Level() { return Draw().blend == BLEND_NONE ? 255 : Draw().blendLevel; }

bool Darkened() { return Draw().bright[0] != 255 || Draw().bright[1] != 255 || Draw().bright[2] != 255; }

uint16_t Wide(int v) { return uint16_t(v * 257); }

// A solid mask of one level: pixman keeps fast paths for a solid mask over every operator.
pixman_image_t* LevelMask(int level) {
  static pixman_image_t* masks[256] = {};
  if (masks[level] == nullptr) {
    const pixman_color_t color = {0, 0, 0, Wide(level)};
    masks[level] = pixman_image_create_solid_fill(&color);
  }
  return masks[level];
}

// The scratch picture a darkened or masked drawing passes through, reused between drawings:
// nothing is allocated per frame once the largest piece has been drawn.
pixman_image_t* Scratch(int w, int h) {
  static std::vector<uint32_t> pixels;
  static pixman_image_t* scratch = nullptr;
  static int scratchW = 0, scratchH = 0;
  if (scratch != nullptr && scratchW == w && scratchH == h) return scratch;
  if (scratch != nullptr) pixman_image_unref(scratch);
  if (pixels.size() < size_t(w) * size_t(h)) pixels.resize(size_t(w) * size_t(h));
  scratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels.data(), w * 4);
  scratchW = w;
  scratchH = h;
  return scratch;
}

// Multiplies every channel of the premultiplied scratch by brightness and level: a per-channel
// mask (component alpha) on IN_REVERSE scales the colour by brightness x level and the
// coverage by the level alone.
void Modulate(pixman_image_t* scratch, int w, int h, int level) {
  static pixman_image_t* white = nullptr;
  if (white == nullptr) {
    const pixman_color_t opaque = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    white = pixman_image_create_solid_fill(&opaque);
  }
  const uint8_t* bright = Draw().bright;
  auto times = [level](int b) { return uint16_t((b * level + 127) / 255 * 257); };
  const pixman_color_t channels = {times(bright[0]), times(bright[1]), times(bright[2]), Wide(level)};
  pixman_image_t* mask = pixman_image_create_solid_fill(&channels);
  pixman_image_set_component_alpha(mask, 1);
  pixman_image_composite32(PIXMAN_OP_IN_REVERSE, white, mask, scratch, 0, 0, 0, 0, 0, 0, w, h);
  pixman_image_unref(mask);
}

// Cuts the piece down to the draw area; false when nothing of it is left.
bool Trim(int* srcX, int* srcY, int* dstX, int* dstY, int* w, int* h) {
  const pixman_box32_t bounds = DrawBounds();
  const int left = std::max(*dstX, bounds.x1), top = std::max(*dstY, bounds.y1);
  const int right = std::min(*dstX + *w, bounds.x2), bottom = std::min(*dstY + *h, bounds.y2);
  if (right <= left || bottom <= top) return false;
  *srcX += left - *dstX;
  *srcY += top - *dstY;
  *dstX = left;
  *dstY = top;
  *w = right - left;
  *h = bottom - top;
  return true;
}

}  // namespace

void ComposePictureMasked(pixman_image_t* source, pixman_image_t* coverage, int srcX, int srcY, int dstX,
                          int dstY, int w, int h, bool transparent) {
  pixman_image_t* target = TargetImage();
  if (target == nullptr) return;
  const int maskX0 = dstX, maskY0 = dstY;
  if (!Trim(&srcX, &srcY, &dstX, &dstY, &w, &h)) return;
  const int maskX = dstX - maskX0, maskY = dstY - maskY0;
  const pixman_op_t op = Operator(transparent);
  const int level = Level();
  if (level == 0) return;
  if (!Darkened() && (coverage == nullptr || level == 255)) {
    pixman_image_t* mask = coverage != nullptr ? coverage : level == 255 ? nullptr : LevelMask(level);
    pixman_image_composite32(op, source, mask, target, srcX, srcY, coverage != nullptr ? maskX : 0,
                             coverage != nullptr ? maskY : 0, dstX, dstY, w, h);
    return;
  }
  pixman_image_t* scratch = Scratch(w, h);
  pixman_image_composite32(PIXMAN_OP_SRC, source, coverage, scratch, srcX, srcY, maskX, maskY, 0, 0, w, h);
  Modulate(scratch, w, h, level);
  pixman_image_composite32(op, scratch, nullptr, target, 0, 0, 0, 0, dstX, dstY, w, h);
}

void ComposePicture(pixman_image_t* source, int srcX, int srcY, int dstX, int dstY, int w, int h,
                    bool transparent) {
  ComposePictureMasked(source, nullptr, srcX, srcY, dstX, dstY, w, h, transparent);
}

}  // namespace platform::internal
