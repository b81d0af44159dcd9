// Shapes: boxes, circles, lines and pixels in one colour, with the current blend and level
// (brightness is for pictures only). Everything becomes a list of boxes cut to the draw area,
// filled by pixman in one call, or a hard-edged triangle pair for a thick line.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/platform_internal.h"

namespace platform {

using internal::Display;
using internal::Draw;

namespace {

bool Drawing() { return Display().drawingEnabled && Display().backBuffer != nullptr; }

// The shape's colour premultiplied by the level, and how it meets the target.
struct Paint {
  pixman_op_t op;
  pixman_color_t color;
};

Paint PaintFor(uint32_t rgb) {
  const int level = Draw().blend == BLEND_NONE ? 255 : Draw().blendLevel;
  auto premultiplied = [level](uint32_t c) { return uint16_t((c * uint32_t(level) + 127) / 255 * 257); };
  const pixman_op_t op = Draw().blend == BLEND_ADD     ? PIXMAN_OP_ADD
                         : Draw().blend == BLEND_ALPHA ? PIXMAN_OP_OVER
                                                       : PIXMAN_OP_SRC;
  return Paint{op, {premultiplied((rgb >> 16) & 255), premultiplied((rgb >> 8) & 255), premultiplied(rgb & 255),
                    uint16_t(level * 257)}};
}

// Fills boxes (x1 <= x < x2, y1 <= y < y2) cut to the draw area. Boxes may overlap: each is
// drawn, as each point of an outline is.
void FillBoxes(std::vector<pixman_box32_t>& boxes, uint32_t rgb) {
  pixman_image_t* target = internal::TargetImage();
  if (target == nullptr || boxes.empty()) return;
  const pixman_box32_t bounds = internal::DrawBounds();
  size_t kept = 0;
  for (pixman_box32_t box : boxes) {
    box.x1 = std::max(box.x1, bounds.x1), box.y1 = std::max(box.y1, bounds.y1);
    box.x2 = std::min(box.x2, bounds.x2), box.y2 = std::min(box.y2, bounds.y2);
    if (box.x2 > box.x1 && box.y2 > box.y1) boxes[kept++] = box;
  }
  if (kept == 0) return;
  const Paint paint = PaintFor(rgb);
  if (paint.color.alpha == 0) return;
  pixman_image_fill_boxes(paint.op, target, &paint.color, int(kept), boxes.data());
}

std::vector<pixman_box32_t>& Boxes() {
  static std::vector<pixman_box32_t> boxes;
  boxes.clear();
  return boxes;
}

pixman_box32_t Span(int x1, int x2, int y) { return pixman_box32_t{std::min(x1, x2), y, std::max(x1, x2) + 1, y + 1}; }

// A one-pixel line with both ends drawn, one box per run along its major axis.
void ThinLine(int x1, int y1, int x2, int y2, std::vector<pixman_box32_t>& boxes) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1, y = y1;
  while (true) {
    boxes.push_back(pixman_box32_t{x, y, x + 1, y + 1});
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) { error += dy; x += stepX; }
    if (twice <= dx) { error += dx; y += stepY; }
  }
}

// A thick line is a quad across the segment, drawn as two hard-edged triangles.
void ThickLine(double x1, double y1, double x2, double y2, int thickness, uint32_t rgb) {
  pixman_image_t* target = internal::TargetImage();
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (target == nullptr || length <= 0) return;
  const double nx = -dy / length * thickness / 2.0, ny = dx / length * thickness / 2.0;
  const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  const pixman_box32_t bounds = internal::DrawBounds();
  const int left = std::max(int(std::floor(*std::min_element(px, px + 4))), bounds.x1);
  const int top = std::max(int(std::floor(*std::min_element(py, py + 4))), bounds.y1);
  const int right = std::min(int(std::ceil(*std::max_element(px, px + 4))), bounds.x2);
  const int bottom = std::min(int(std::ceil(*std::max_element(py, py + 4))), bounds.y2);
  if (right <= left || bottom <= top) return;
  pixman_image_t* coverage = pixman_image_create_bits(PIXMAN_a1, right - left, bottom - top, nullptr, 0);
  if (coverage == nullptr) return;
  auto point = [&](int i) {
    return pixman_point_fixed_t{pixman_double_to_fixed(px[i] - left), pixman_double_to_fixed(py[i] - top)};
  };
  const pixman_triangle_t triangles[2] = {{point(0), point(1), point(2)}, {point(0), point(2), point(3)}};
  pixman_add_triangles(coverage, 0, 0, 2, triangles);
  Paint paint = PaintFor(rgb);
  // Inside its coverage an unblended line is opaque; outside it the target stays as it was.
  if (paint.op == PIXMAN_OP_SRC) paint.op = PIXMAN_OP_OVER;
  pixman_image_t* colour = pixman_image_create_solid_fill(&paint.color);
  pixman_image_composite32(paint.op, colour, coverage, target, 0, 0, 0, 0, left, top, right - left, bottom - top);
  pixman_image_unref(colour);
  pixman_image_unref(coverage);
}

}  // namespace

void DrawBox(int x1, int y1, int x2, int y2, uint32_t rgb, bool filled) {
  if (!Drawing()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  auto& boxes = Boxes();
  if (filled || x2 - x1 <= 2 || y2 - y1 <= 2) {
    boxes.push_back(pixman_box32_t{x1, y1, x2, y2});
  } else {
    // The outline's four sides, each pixel once.
    boxes.push_back(pixman_box32_t{x1, y1, x2, y1 + 1});
    boxes.push_back(pixman_box32_t{x1, y2 - 1, x2, y2});
    boxes.push_back(pixman_box32_t{x1, y1 + 1, x1 + 1, y2 - 1});
    boxes.push_back(pixman_box32_t{x2 - 1, y1 + 1, x2, y2 - 1});
  }
  FillBoxes(boxes, rgb);
}

void DrawCircle(int x, int y, int radius, uint32_t rgb, bool filled) {
  if (!Drawing() || radius < 0 || radius > 100000) return;
  auto& boxes = Boxes();
  if (filled) {
    // One span per row keeps additive circles from adding twice.
    for (int dy = -radius; dy <= radius; ++dy) {
      const int dx = int(std::sqrt(double(radius) * radius - double(dy) * dy));
      boxes.push_back(Span(x - dx, x + dx, y + dy));
    }
    FillBoxes(boxes, rgb);
    return;
  }
  int dx = radius, dy = 0, error = 1 - radius;
  while (dx >= dy) {
    const int points[8][2] = {{x + dx, y + dy}, {x - dx, y + dy}, {x + dx, y - dy}, {x - dx, y - dy},
                              {x + dy, y + dx}, {x - dy, y + dx}, {x + dy, y - dx}, {x - dy, y - dx}};
    for (const auto& p : points) boxes.push_back(pixman_box32_t{p[0], p[1], p[0] + 1, p[1] + 1});
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
  FillBoxes(boxes, rgb);
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t rgb, int thickness) {
  if (!Drawing()) return;
  if (thickness > 1) {
    ThickLine(x1, y1, x2, y2, thickness, rgb);
    return;
  }
  // A line far off the target is cut to a sane length first.
  if (std::abs(x1) > 100000 || std::abs(x2) > 100000 || std::abs(y1) > 100000 || std::abs(y2) > 100000) return;
  auto& boxes = Boxes();
  ThinLine(x1, y1, x2, y2, boxes);
  FillBoxes(boxes, rgb);
}

void DrawPixel(int x, int y, uint32_t rgb) {
  if (!Drawing()) return;
  auto& boxes = Boxes();
  boxes.push_back(pixman_box32_t{x, y, x + 1, y + 1});
  FillBoxes(boxes, rgb);
}

}  // namespace platform
