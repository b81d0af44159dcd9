/*
 * Shades colour ramps, soft procedural clouds, jagged bolts, stars, sparks and tapered streaks
 * onto cairo surfaces. RampAt maps a 0..1 value to a colour. ShadeCloud uses SmoothStep and Fbm
 * noise to turn each pixel's distance from the cloud centre into a density and a heat, looks up a
 * colour in the cloud's ramp and blends it with smoke. It then writes the pixel straight into the
 * surface's raw premultiplied ARGB memory. The other helpers build cairo paths and stroke or fill
 * them.
 */
#include "gfx/fx.h"

#include <algorithm>
#include <cmath>

namespace gfx {

// Stop positions must rise from 0 to 1, because RampAt returns at the first stop whose position is
// at least t.
const Ramp FIRE_RAMP = {
    {0.00, Hex(0x5A1A10)}, {0.22, pal::FIRE_RED},    {0.45, pal::FIRE_ORANGE},
    {0.68, pal::FIRE_YELLOW}, {0.86, pal::FIRE_CORE}, {1.00, Hex(0xFFFFFF)},
};
const Ramp PLASMA_RAMP = {
    {0.00, Hex(0x0A1A60)}, {0.30, Hex(0x1F5FE8)}, {0.60, Hex(0x3FC8FF)},
    {0.85, Hex(0xBFF4FF)}, {1.00, Hex(0xFFFFFF)},
};
const Ramp DUST_RAMP = {
    {0.00, Hex(0x4A4038)}, {0.35, Hex(0x7A6A55)}, {0.60, Hex(0xB08A55)},
    {0.80, pal::FIRE_ORANGE}, {1.00, pal::FIRE_YELLOW},
};

// Values below the first stop or above the last get that end colour. Values between two stops are
// mixed linearly; for example, t = 0.335 in FIRE_RAMP lies halfway between 0.22 and 0.45, so k =
// 0.5. The ramp must hold at least one stop.
Color RampAt(const Ramp& ramp, double t) {
  if (t <= ramp.front().first) return ramp.front().second;
  for (size_t i = 1; i < ramp.size(); ++i) {
    if (t <= ramp[i].first) {
      double k = (t - ramp[i - 1].first) / (ramp[i].first - ramp[i - 1].first);
      return Mix(ramp[i - 1].second, ramp[i].second, k);
    }
  }
  return ramp.back().second;
}

// e0 may be greater than e1, which gives a falling curve. ShadeCloud uses SmoothStep(1.0, 0.72,
// dd) that way, so the value goes from 1 at dd <= 0.72 to 0 at dd >= 1, and dd = 0.86 gives 0.5.
double SmoothStep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The surface must be a 32-bit ARGB image surface, and the frame rectangle must lie inside it. No
// bounds are checked. Flushing first and marking the surface dirty at the end keep cairo's own
// drawing in step with these raw writes.
void ShadeCloud(cairo_surface_t* surface, int frameX, int frameY, int w, int h, const Cloud& c) {
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Noise features scale with the cloud, so a growing puff keeps its shape as it swells.
  double inv = 1.0 / (std::max(4.0, c.radius) * 0.38 * c.scale);
  double cr = std::cos(c.rotation), sr = std::sin(c.rotation);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(frameY + y) * stride) + frameX;
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - c.cx, dy = y + 0.5 - c.cy;
      double d = std::hypot(dx / c.stretchX, dy) / c.radius;
      // Skips pixels too far from the centre before the more expensive noise lookup.
      if (d > 1.6) continue;
      double rx = dx * cr - dy * sr, ry = dx * sr + dy * cr;
      double n = Fbm(rx * inv / c.stretchX + 50, ry * inv + 50, c.seed, 4);
      double dd = d + (n - 0.5) * c.ragged;
      // The first factor fades the rim as noisy distance goes from 0.72 to 1. The second erodes
      // the puff as thin rises: a higher thin needs a higher noise value for a pixel to stay.
      double density = SmoothStep(1.0, 0.72, dd) * SmoothStep(c.thin * 1.1 - 0.05, c.thin * 1.1 + 0.25, n + 0.25 * (1 - d));
      if (density <= 0.002) continue;
      double core = std::clamp(1 - dd / 0.9, 0.0, 1.0);
      // Heat is strongest at the core and is scaled by c.heat, so a cloud with heat 0 uses the
      // first ramp colour everywhere.
      double hot = std::clamp(std::pow(core, 1.2) * c.heat * 1.15 + (n - 0.5) * 0.35 * c.heat, 0.0, 1.0);
      Color col = RampAt(*c.ramp, hot);
      double smokeAmount = std::clamp(c.smoke * (1 - hot * 1.3) + (1 - c.heat) * 0.2, 0.0, 1.0);
      Color smoke = Mix(c.smokeColor, Lighten(c.smokeColor, 0.35), n * (1 - d));
      col = Mix(col, smoke, smokeAmount);
      double a = std::clamp(density * c.alpha, 0.0, 1.0);
      // On additive sheets the alpha is baked into the brightness, and the pixel becomes opaque.
      if (c.onBlack) {
        // Additive sheets: strength becomes brightness on black; smoke adds nothing.
        double k = a * (1 - smokeAmount);
        col = {col.r * k, col.g * k, col.b * k, 1};
        a = 1;
      }
      // Over operator in premultiplied ARGB.
      uint32_t px = row[x];
      double da = (px >> 24) / 255.0, dr = ((px >> 16) & 255) / 255.0,
             dg = ((px >> 8) & 255) / 255.0, db = (px & 255) / 255.0;
      double oa = a + da * (1 - a);
      // Additive mode adds the colour and clamps each channel at 1.
      double orr = c.onBlack ? std::min(1.0, dr + col.r) : col.r * a + dr * (1 - a);
      double og = c.onBlack ? std::min(1.0, dg + col.g) : col.g * a + dg * (1 - a);
      double ob = c.onBlack ? std::min(1.0, db + col.b) : col.b * a + db * (1 - a);
      if (c.onBlack) oa = 1;
      auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      row[x] = q(oa) << 24 | q(orr) << 16 | q(og) << 8 | q(ob);
    }
  }
  cairo_surface_mark_dirty(surface);
}

namespace {

// Midpoint displacement: each level offsets the midpoint perpendicular to the segment by up to jag
// times its length, then recurses into both halves. Bolt uses depth 4, which gives 16 segments.
// The caller must have moved to a. The 0.01 floor avoids dividing by zero when a equals b.
void BoltPath(cairo_t* cr, Point a, Point b, Rng& rng, double jag, int depth) {
  if (depth == 0) {
    cairo_line_to(cr, b.x, b.y);
    return;
  }
  double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  double off = rng.Range(-jag, jag) * len;
  Point m{mx - dy / std::max(len, 0.01) * off, my + dx / std::max(len, 0.01) * off};
  BoltPath(cr, a, m, rng, jag, depth - 1);
  BoltPath(cr, m, b, rng, jag, depth - 1);
}

}  // namespace

void Bolt(cairo_t* cr, Point a, Point b, Rng& rng, double jag, Color core, Color glow,
          double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  BoltPath(cr, a, b, rng, jag, 4);
  // Stroking consumes the path, so a copy is re-appended before each of the three passes, drawn
  // from widest and faintest to the thin core.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, WithAlpha(glow, glow.a * 0.5));
  cairo_set_line_width(cr, width * 3);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColor(cr, glow);
  cairo_set_line_width(cr, width * 1.6);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColor(cr, core);
  cairo_set_line_width(cr, width * 0.6);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

void Star(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double rotation,
          Rng& rng, Color c) {
  cairo_new_path(cr);
  // Uses 2n vertices, alternating a jittered outer radius and the inner radius r0; n <= 0 gives an
  // empty path.
  for (int i = 0; i < n * 2; ++i) {
    double a = rotation + i * M_PI / n;
    double r = i % 2 == 0 ? r1 * rng.Range(0.7, 1.0) : r0;
    double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Sparks(cairo_t* cr, double cx, double cy, int count, double r0, double r1, double width,
            Rng& rng, Color c, double spreadFrom, double spreadTo) {
  for (int i = 0; i < count; ++i) {
    double a = rng.Range(spreadFrom, spreadTo);
    double ra = r0 * rng.Range(0.6, 1.0), rb = r1 * rng.Range(0.6, 1.0);
    double x0 = cx + std::cos(a) * ra, y0 = cy + std::sin(a) * ra;
    double x1 = cx + std::cos(a) * rb, y1 = cy + std::sin(a) * rb;
    // Each spark gets its own gradient, fading from full alpha at the inner end to transparent at
    // the tip.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width * rng.Range(0.6, 1.2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
  }
}

void Streak(cairo_t* cr, double x0, double x1, double y, double width, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  // Forms a lens that is thin at x0 and bulges toward x1. The gradient makes x0 fully transparent.
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.5, y - width * 0.25, x1 - width, y - width * 0.5, x1, y);
  cairo_curve_to(cr, x1 - width, y + width * 0.5, x0 + (x1 - x0) * 0.5, y + width * 0.25, x0, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y, x1, y);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, c.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace gfx
