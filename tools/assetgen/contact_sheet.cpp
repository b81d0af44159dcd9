/*
 * Lays out the given pictures in shelf rows on one 2400-pixel-wide sheet, then draws each over a
 * checkerboard with its frame grid and two label lines. Finally it flattens the sheet, encodes it
 * as PNG and writes it with WriteContactSheet's own call to WriteFileAtomic. ScaleFor chooses each
 * picture's zoom once, and Placed carries it from the layout pass to the drawing pass so both use
 * the same sizes.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "generate.h"
#include "gfx/paint.h"

namespace assetgen {

namespace {

constexpr int SHEET_WIDTH = 2400;
constexpr int MARGIN = 12;
constexpr int LABEL_HEIGHT = 30;
constexpr double MAX_SIDE = 440;

// Cairo's ARGB32 keeps premultiplied colour in one 32-bit word per pixel, so each channel is
// multiplied by alpha before packing: alpha 128 with red 255 stores red 128.
cairo_surface_t* ToSurface(const Picture& pic) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < pic.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < pic.width; ++x) {
      const uint8_t* p = &pic.rgba[(size_t(y) * pic.width + x) * 4];
      uint32_t a = p[3];
      row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
    }
  }
  // Tells cairo its pixel data was changed directly.
  cairo_surface_mark_dirty(s);
  return s;
}

// Small pictures grow by whole factors and large ones shrink to fit 440. A 64-pixel side gives 3
// (192 ≤ 200), a 100-pixel side gives 2 (200 ≤ 260), and an 880-pixel side gives 0.5.
double ScaleFor(const Picture& pic) {
  double side = std::max(pic.width, pic.height);
  if (side * 3 <= 200) return 3;
  if (side * 2 <= 260) return 2;
  return std::min(1.0, MAX_SIDE / side);
}

struct Placed {
  SheetItem item;
  double x, y, scale;
};

}  // namespace

bool WriteContactSheet(const std::vector<SheetItem>& items, const std::string& path,
                       std::string* error) {
  // Shelf layout: left to right, a new row when the next picture does not fit.
  std::vector<Placed> placed;
  double x = MARGIN, y = MARGIN, rowHeight = 0;
  for (const SheetItem& item : items) {
    double s = ScaleFor(*item.picture);
    // Each slot is at least 220 wide so the label fits beside a narrow picture.
    double w = std::max(item.picture->width * s, 220.0), h = item.picture->height * s;
    // Wraps when the slot plus its right margin would pass the sheet's edge.
    if (x + w + MARGIN > SHEET_WIDTH) {
      x = MARGIN;
      y += rowHeight + MARGIN;
      rowHeight = 0;
    }
    placed.push_back({item, x, y, s});
    x += w + MARGIN;
    // A row is as tall as its tallest picture plus the 30-pixel label band.
    rowHeight = std::max(rowHeight, h + LABEL_HEIGHT);
  }
  // With no items this gives 12 + 0 + 12 = 24.
  int height = int(y + rowHeight + MARGIN);

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SHEET_WIDTH, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
  cairo_paint(cr);
  for (const Placed& p : placed) {
    const Picture& pic = *p.item.picture;
    const FrameCut& cut = p.item.entry->cut;
    double w = pic.width * p.scale, h = pic.height * p.scale;
    double top = p.y + LABEL_HEIGHT;
    // Checks behind the picture show what is transparent.
    cairo_save(cr);
    cairo_rectangle(cr, p.x, top, w, h);
    cairo_clip(cr);
    // The clip trims the last partial 8-pixel check in each row and column.
    for (int cy = 0; cy * 8 < h; ++cy) {
      for (int cx = 0; cx * 8 < w; ++cx) {
        double v = (cx + cy) % 2 ? 0.30 : 0.36;
        cairo_set_source_rgb(cr, v, v, v + 0.02);
        cairo_rectangle(cr, p.x + cx * 8, top + cy * 8, 8, 8);
        cairo_fill(cr);
      }
    }
    cairo_surface_t* s = ToSurface(pic);
    cairo_translate(cr, p.x, top);
    // Scaling after the translate maps the picture's own pixels into the slot. Nearest filtering
    // keeps enlarged pixel art sharp, while reductions are smoothed.
    cairo_scale(cr, p.scale, p.scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             p.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_surface_destroy(s);
    // Restore drops the clip and transform, so the grid below is drawn in sheet coordinates.
    cairo_restore(cr);
    // Frame boundaries of the cut.
    cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.35);
    cairo_set_line_width(cr, 1);
    for (int c = 1; c < cut.cols; ++c) {
      double gx = std::floor(p.x + c * cut.width * p.scale) + 0.5;
      cairo_move_to(cr, gx, top);
      cairo_line_to(cr, gx, top + h);
    }
    for (int r = 1; r < cut.rows; ++r) {
      double gy = std::floor(top + r * cut.height * p.scale) + 0.5;
      cairo_move_to(cr, p.x, gy);
      cairo_line_to(cr, p.x + w, gy);
    }
    cairo_stroke(cr);
    char label[96];
    // Count, columns, rows, frame width and height, then the zoom, for example "8,4,2,32,32  x2".
    std::snprintf(label, sizeof label, "%d,%d,%d,%d,%d  x%.2g", cut.count, cut.cols, cut.rows,
                  cut.width, cut.height, p.scale);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    // Baselines 12 and 25 keep both label lines inside the 30-pixel band above the picture.
    gfx::TextPath(cr, gfx::Face::SANS_BOLD, 12, p.x, p.y + 12, p.item.entry->path);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.8, 0.9);
    gfx::TextPath(cr, gfx::Face::SANS, 11, p.x, p.y + 25, label);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  Picture pic = Flatten(sheet, ImageFormat::PNG);
  cairo_surface_destroy(sheet);
  std::vector<uint8_t> bytes;
  // If encoding fails, nothing is written.
  if (!EncodePng(pic, &bytes, error)) return false;
  return WriteFileAtomic(path, bytes, error);
}

}  // namespace assetgen
