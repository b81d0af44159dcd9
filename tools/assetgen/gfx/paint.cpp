/*
 * Supplies the shared drawing helpers that the recipe files build their pictures from: colour
 * arithmetic, path shapes, lit fills, stripes, a seeded random generator with a string hash, value
 * noise, an in-place box blur, sprite-sheet frame iteration and DejaVu text. Shape helpers such as
 * RoundedRect, Polygon and ChamferRect only add to the current path, so the caller fills or
 * strokes afterwards, often through FillLit or Plate; Band, Disc, Line, Glow and the text helpers
 * draw at once. Callers seed Rng from HashString of a path, so a given seed repeats the same
 * sequence of numbers. Font faces are opened lazily, once per thread.
 */
#include "gfx/paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace gfx {

// Linear blend of all four channels; t = 0 gives a and t = 1 gives b, for example t = 0.25 moves a
// red of 0.2 toward 1.0 by 0.2, giving 0.4.
Color Mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// The target keeps c's own alpha, so lightening and darkening never change transparency.
Color Lighten(Color c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
Color Darken(Color c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
Color WithAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }
void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Radius is clamped to half the shorter side, so w = 10, h = 4, r = 6 becomes r = 2 and gives a
// pill shape; the sub-path keeps the shape from joining any earlier current point.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Adds one closed sub-path; an empty list adds nothing but a close.
void Polygon(cairo_t* cr, const std::vector<Point>& pts) {
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) {
      cairo_move_to(cr, pts[i].x, pts[i].y);
    } else {
      cairo_line_to(cr, pts[i].x, pts[i].y);
    }
  }
  cairo_close_path(cr);
}

void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double c) {
  Polygon(cr, {{x + c, y}, {x + w - c, y}, {x + w, y + c}, {x + w, y + h - c},
               {x + w - c, y + h}, {x + c, y + h}, {x, y + h - c}, {x, y + c}});
}

// Leaves the path in place after filling, so the caller can still stroke it.
void FillLit(cairo_t* cr, Color base, double contrast) {
  // The gradient is laid out on the page, not in the drawing's own coordinates, so mirrored
  // or rotated parts are still lit from the upper left.
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The four corners are taken separately because a rotated drawing's user-space box maps to a
  // tilted quadrilateral on the page.
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    dx0 = std::min(dx0, xs[i]);
    dy0 = std::min(dy0, ys[i]);
    dx1 = std::max(dx1, xs[i]);
    dy1 = std::max(dy1, ys[i]);
  }
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  // Cairo fixes a pattern to the matrix current when it is set as the source, so the identity
  // matrix must be in place before cairo_set_source; the path itself is already held in page
  // coordinates and does not move.
  cairo_identity_matrix(cr);
  // Runs diagonally from the top-left to the bottom-right of the page box: light at 0, the base
  // colour at 0.45 and dark at 1.
  cairo_pattern_t* p = cairo_pattern_create_linear(dx0, dy0, dx1, dy1);
  Color hi = Lighten(base, contrast);
  Color lo = Darken(base, contrast);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_matrix(cr, &saved);
}

// With outline at or below zero the preserved path is cleared instead of stroked, so nothing leaks
// into the next shape.
void Plate(cairo_t* cr, Color base, double outline, double contrast) {
  FillLit(cr, base, contrast);
  if (outline > 0) {
    SetColor(cr, Mix(pal::OUTLINE, base, 0.15));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

// Half-pixel offsets centre the 1-pixel line on pixel rows and columns; only the left and top
// edges are drawn, as the highlight.
void EdgeLight(cairo_t* cr, double x, double y, double w, double h, Color c) {
  cairo_move_to(cr, x + 0.5, y + h - 1);
  cairo_line_to(cr, x + 0.5, y + 0.5);
  cairo_line_to(cr, x + w - 1, y + 0.5);
  SetColor(cr, c);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Band(cairo_t* cr, double x, double y, double w, double h, Color c) {
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Disc(cairo_t* cr, double x, double y, double r, Color c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColor(cr, c);
  cairo_fill(cr);
}

// Alpha at ring t is c.a × (1 − t)^(1 + falloff); with falloff 1, halfway out (t = 0.5) keeps a
// quarter of c.a, and the rim is fully clear.
void Glow(cairo_t* cr, double x, double y, double r, Color c, double falloff) {
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  const int STEPS = 8;
  for (int i = 0; i <= STEPS; ++i) {
    double t = double(i) / STEPS;
    double a = c.a * std::pow(1 - t, 1 + falloff);
    cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, a);
  }
  cairo_set_source(cr, p);
  // Clears any earlier path so only this disc is filled with the glow.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Three layers: an offset dark shadow, the grey head, then a small highlight up and to the left.
void Rivet(cairo_t* cr, double x, double y, double r) {
  Disc(cr, x + 0.4, y + 0.4, r, WithAlpha(pal::OUTLINE, 0.6));
  Disc(cr, x, y, r, Hex(0xC9CFD6));
  Disc(cr, x - r * 0.3, y - r * 0.3, r * 0.45, Hex(0xF4F6F8));
}

// Everything is clipped to the rectangle, which is filled with a first; b parallelograms band wide
// then repeat every 2 × band, each leaning right by h, so the stripes run at 45 degrees.
void HazardStripes(cairo_t* cr, double x, double y, double w, double h, double band, Color a,
                   Color b) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, a);
  cairo_paint(cr);
  SetColor(cr, b);
  // Starting at x − h − 2 × band lets a stripe whose lower end lies left of the box still cross
  // its top-left corner.
  for (double s = x - h - band * 2; s < x + w + h; s += band * 2) {
    Polygon(cr, {{s, y + h}, {s + band, y + h}, {s + band + h, y}, {s + h, y}});
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The seed is scrambled so nearby seeds start far apart; a zero state would stay zero under
// xorshift forever, so it is forced to 1.
Rng::Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
  if (state == 0) state = 1;
}

uint32_t Rng::Next() {
  // xorshift64*: small, fast and the same everywhere.
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  // Only the upper 32 bits of the multiplied state are returned.
  return uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
}

// Divides by 2^32, so the result lies in [0, 1) and Range in [lo, hi).
double Rng::Uniform() { return Next() / 4294967296.0; }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
// Zero or negative n yields 0 rather than dividing by zero.
int Rng::Int(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }

uint64_t HashString(std::string_view s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : s) {
    // Each char is widened as unsigned, so the hash does not depend on whether char is signed.
    h ^= uint8_t(c);
    h *= 1099511628211ull;
  }
  return h;
}

namespace {

// Hashes a grid point and seed to a value in [0, 1], keeping the low 24 bits.
double Lattice(int64_t ix, int64_t iy, uint32_t seed) {
  uint64_t h = uint64_t(ix) * 0x8DA6B343ull ^ uint64_t(iy) * 0xD8163841ull ^
               uint64_t(seed) * 0xCB1AB31Full;
  h ^= h >> 15;
  h *= 0x2C1B3C6Dull;
  h ^= h >> 12;
  h *= 0x297A2D39ull;
  h ^= h >> 15;
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise: the four surrounding grid values are blended bilinearly with smoothstep weights.
// When period is positive only x grid indices wrap, so with period 4 the point at x = 4 reads the
// same lattice column as x = 0 and the noise tiles horizontally.
double NoiseWrap(double x, double y, int64_t period, uint32_t seed) {
  double fx = std::floor(x), fy = std::floor(y);
  int64_t ix = int64_t(fx), iy = int64_t(fy);
  double tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto wrap = [period](int64_t v) {
    if (period <= 0) return v;
    v %= period;
    return v < 0 ? v + period : v;
  };
  double a = Lattice(wrap(ix), iy, seed), b = Lattice(wrap(ix + 1), iy, seed);
  double c = Lattice(wrap(ix), iy + 1, seed), d = Lattice(wrap(ix + 1), iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

double Noise(double x, double y, uint32_t seed) { return NoiseWrap(x, y, 0, seed); }

// Each octave doubles the frequency, halves the amplitude and offsets the seed by 101; dividing by
// the total amplitude (0.875 for three octaves) keeps the result within [0, 1].
double Fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x *= 2;
    y *= 2;
    amp *= 0.5;
  }
  return sum / norm;
}

double FbmWrapX(double x, double y, double period, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  int64_t p = int64_t(std::llround(period));
  for (int i = 0; i < octaves; ++i) {
    sum += amp * NoiseWrap(x, y, p, seed + uint32_t(i) * 101u);
    norm += amp;
    x *= 2;
    y *= 2;
    // The period doubles with x, so every octave wraps at the same place in the caller's
    // coordinates, for example period 64 becomes 128 in the second octave.
    p *= 2;
    amp *= 0.5;
  }
  return sum / norm;
}

// Blurs a rectangle of an image surface in place with three horizontal-then-vertical box passes;
// the flush before and mark_dirty after keep cairo's view of the pixels in step with the direct
// writes.
void Blur(cairo_surface_t* surface, int x0, int y0, int w, int h, int radius) {
  if (radius < 1) return;
  cairo_surface_flush(surface);
  int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  w = std::min(w, sw - x0);
  h = std::min(h, sh - y0);
  if (w <= 0 || h <= 0) return;
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // One buffer serves both rows and columns, so it is sized to the longer side; out holds results
  // while line is still being read.
  std::vector<uint32_t> line(size_t(std::max(w, h)));
  std::vector<uint32_t> out(line.size());
  auto pass = [&](int n, auto get, auto set) {
    // One box pass over a line of n pixels, channel by channel, edges clamped.
    for (int ch = 0; ch < 4; ++ch) {
      int shift = ch * 8;
      int sum = 0;
      // Edges are clamped, so with radius 2 the first pixel is counted three times in the opening
      // window sum.
      for (int i = -radius; i <= radius; ++i) sum += (get(std::clamp(i, 0, n - 1)) >> shift) & 255;
      for (int i = 0; i < n; ++i) {
        // Adding radius before dividing rounds to nearest: radius 1 and a window sum of 62 give 63
        // / 3 = 21 rather than 20.
        uint32_t v = uint32_t((sum + radius) / (2 * radius + 1));
        // Channel 0 replaces the whole word, clearing the previous line's value; later channels
        // replace only their own byte.
        out[i] = (ch == 0 ? 0 : out[i] & ~(255u << shift)) | (v << shift);
        sum += (get(std::min(i + radius + 1, n - 1)) >> shift) & 255;
        sum -= (get(std::max(i - radius, 0)) >> shift) & 255;
      }
    }
    for (int i = 0; i < n; ++i) set(i, out[i]);
  };
  for (int iteration = 0; iteration < 3; ++iteration) {
    for (int y = y0; y < y0 + h; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
      for (int i = 0; i < w; ++i) line[i] = row[x0 + i];
      pass(w, [&](int i) { return line[i]; }, [&](int i, uint32_t v) { row[x0 + i] = v; });
    }
    for (int x = x0; x < x0 + w; ++x) {
      for (int i = 0; i < h; ++i) {
        line[i] = *reinterpret_cast<uint32_t*>(data + size_t(y0 + i) * stride + size_t(x) * 4);
      }
      pass(h, [&](int i) { return line[i]; },
           [&](int i, uint32_t v) {
             *reinterpret_cast<uint32_t*>(data + size_t(y0 + i) * stride + size_t(x) * 4) = v;
           });
    }
  }
  cairo_surface_mark_dirty(surface);
}

// Frames sit row-major in cut.cols columns: with cols 4, frame 5 is at column 1, row 1, offset by
// one frame width and height. Each call is clipped to its cell, and the save and restore undo any
// transform or state the callback sets.
void ForEachFrame(cairo_t* cr, const assetgen::FrameCut& cut,
                  const std::function<void(cairo_t*, int)>& draw) {
  for (int i = 0; i < cut.count; ++i) {
    int col = i % cut.cols, row = i / cut.cols;
    cairo_save(cr);
    cairo_translate(cr, col * cut.width, row * cut.height);
    cairo_rectangle(cr, 0, 0, cut.width, cut.height);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw(cr, i);
    cairo_restore(cr);
  }
}

namespace {

// Indexed by the Face enum's value, so the order here must follow the enum and FACE_COUNT must
// equal the number of entries.
const char* const FACE_FILES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};
constexpr int FACE_COUNT = 5;

// Each worker thread opens its own FreeType faces, so no face is shared between threads.
// They live until the process ends.
struct ThreadFaces {
  FT_Library library = nullptr;
  cairo_font_face_t* faces[FACE_COUNT] = {};
  // Marks faces already attempted; a failed load leaves its entry null and is not retried on that
  // thread.
  bool tried[FACE_COUNT] = {};
};
thread_local ThreadFaces threadFaces;

}  // namespace

const char* DejaVuPath(Face face) { return FACE_FILES[int(face)]; }

cairo_font_face_t* DejaVu(Face face) {
  ThreadFaces& t = threadFaces;
  int i = int(face);
  if (t.tried[i]) return t.faces[i];
  t.tried[i] = true;
  // The library is created on first use; if that fails it stays null, and the next face requested
  // tries again.
  if (!t.library && FT_Init_FreeType(&t.library) != 0) return nullptr;
  FT_Face ft = nullptr;
  if (FT_New_Face(t.library, FACE_FILES[i], 0, &ft) != 0) return nullptr;
  t.faces[i] = cairo_ft_font_face_create_for_ft_face(ft, 0);
  return t.faces[i];
}

namespace {

void UseFace(cairo_t* cr, Face face, double size) {
  cairo_font_face_t* f = DejaVu(face);
  // When the face could not be opened, the context keeps whatever face it had, and only the size
  // is changed.
  if (f) cairo_set_font_face(cr, f);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  // Outlines only: no hinting, so glyph shapes do not depend on the font configuration.
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

void TextPath(cairo_t* cr, Face face, double size, double x, double y, const std::string& text) {
  UseFace(cr, face, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
}

// Returns the advance width, which includes the spacing after the last glyph, not the inked width.
double TextWidth(cairo_t* cr, Face face, double size, const std::string& text) {
  UseFace(cr, face, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  return ext.x_advance;
}

void LabelText(cairo_t* cr, Face face, double size, double cx, double baseline,
               const std::string& text, Color fill, Color outline, double outlineWidth) {
  double w = TextWidth(cr, face, size, text);
  // Centres on cx: a text 80 wide at cx = 100 starts at x = 60.
  double x = cx - w / 2;
  cairo_new_path(cr);
  TextPath(cr, face, size, x + 1.5, baseline + 1.5, text);
  // The drop shadow's alpha follows the fill's alpha, so faded labels get a fainter shadow.
  SetColor(cr, WithAlpha(pal::BLACK, 0.55 * fill.a));
  cairo_fill(cr);
  TextPath(cr, face, size, x, baseline, text);
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before filling lets the fill cover the inner half of the outline, leaving
    // outlineWidth / 2 visible outside the glyphs.
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
}

// Draws into a fresh transparent layer of w by h, blurs all of it, then paints it over cr at the
// origin.
void BlurredLayer(cairo_t* cr, int w, int h, int radius,
                  const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* layer = NewSurface(w, h);
  cairo_t* lc = cairo_create(layer);
  draw(lc);
  cairo_destroy(lc);
  Blur(layer, 0, 0, w, h, radius);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(layer);
}

void FillBlack(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
}

cairo_surface_t* NewSurface(int w, int h) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

}  // namespace gfx
