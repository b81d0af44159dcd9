/*
 * Paints the landscape pieces that the scene and backdrop recipes layer into one picture.
 * Gradients and glows go through cairo patterns. CloudBank instead writes pixels straight into an
 * ARGB32 surface. The silhouette painters take a shared Rng, so the same seed and call order give
 * the same picture, and each random draw shifts every later piece. Wrapped makes copies one wrap
 * width away, so a row can tile horizontally. Pieces paint in call order, and each new piece
 * covers the earlier ones.
 */
#include "gfx/scenery.h"

#include <algorithm>
#include <cmath>

namespace gfx {

// Ramp stops are fractions of the box height: t = 0 is the top edge at y and t = 1 is the bottom
// at y + h.
void SkyGradient(cairo_t* cr, double x, double y, double w, double h, const Ramp& ramp) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  for (const auto& [t, c] : ramp) cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, c.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Each star takes three draws (x, y, brightness). The 1 - 0.7·depth factor dims stars lower down:
// it is 1 at the top, 0.65 halfway and 0.3 at the bottom.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    double sx = x + rng.Range(0, w), sy = y + rng.Range(0, h);
    double b = rng.Range(0.3, 1.0) * (1 - (sy - y) / h * 0.7);
    // Flooring snaps the 1x1 band onto a single whole pixel, so no star is smeared over four
    // pixels.
    Band(cr, std::floor(sx), std::floor(sy), 1, 1, WithAlpha(Hex(0xDDE8FF), b));
  }
}

// Reads and writes the pixel buffer directly, so the flush before and the mark_dirty after keep
// cairo's view in step. The region must lie inside an ARGB32 image surface.
void CloudBank(cairo_surface_t* s, int x0, int y0, int w, int h, double cover, Color lit,
               Color shade, uint32_t seed, int wrap, double cell) {
  cairo_surface_flush(s);
  uint8_t* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y0 + y) * stride) + x0;
    for (int x = 0; x < w; ++x) {
      // Cell units are squeezed vertically by 0.45, so the banks come out about 2.2 times wider
      // than tall. With cell 90, u advances by 1 every 90 px and v every 40.5 px.
      double u = (x0 + x) / cell, v = (y0 + y) / (cell * 0.45);
      // The wrap period in noise units is wrap / cell; for example, wrap 720 with cell 90 gives a
      // period of 8.
      double n = wrap > 0 ? FbmWrapX(u, v, wrap / cell, seed, 5) : Fbm(u, v, seed, 5);
      // cover sets the threshold. With cover 0.42, noise below 0.58 stays clear, and coverage
      // ramps up to full at 0.76.
      double a = SmoothStep(1 - cover, 1 - cover + 0.18, n);
      if (a <= 0) continue;
      // Lit from above: the upper part of each bank is brighter.
      double nAbove = wrap > 0 ? FbmWrapX(u, v - 0.12, wrap / cell, seed, 5) : Fbm(u, v - 0.12, seed, 5);
      // Compares the density here with the density 0.12 units higher up; where cloud thickens
      // going down, the pixel sits near a top edge and is lit. The gain of 6 saturates quickly: n
      // 0.70 against nAbove 0.60 gives 1.1, which clamps to fully lit.
      double light = std::clamp(0.5 + (n - nAbove) * 6, 0.0, 1.0);
      Color c = Mix(shade, lit, light);
      // Caps cloud opacity at 0.92, so a little of what lies beneath always shows through.
      a *= 0.92;
      uint32_t px = row[x];
      double da = (px >> 24) / 255.0;
      double dr = ((px >> 16) & 255) / 255.0, dg = ((px >> 8) & 255) / 255.0, db = (px & 255) / 255.0;
      auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      // Premultiplied "over": source colour times a plus destination times (1 - a), with alpha
      // combined the same way, all repacked as A,R,G,B bytes.
      row[x] = q(a + da * (1 - a)) << 24 | q(c.r * a + dr * (1 - a)) << 16 |
               q(c.g * a + dg * (1 - a)) << 8 | q(c.b * a + db * (1 - a));
    }
  }
  cairo_surface_mark_dirty(s);
}

void Haze(cairo_t* cr, double x, double y0, double w, double y1, Color c) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, c.a);
  cairo_rectangle(cr, x, y0, w, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {

// Calls draw at x and, when wrapping, at the copies one wrap width away.
template <typename F>
void Wrapped(double x, double width, int wrap, F draw) {
  // A copy is drawn only when the piece crosses an edge. With wrap 640, x 620 and width 40, it is
  // also drawn at -20.
  draw(x);
  if (wrap > 0) {
    if (x + width > wrap) draw(x - wrap);
    if (x < 0) draw(x + wrap);
  }
}

void Windows(cairo_t* cr, double x, double y, double w, double h, double size, Color light,
             double chance, Rng& rng) {
  // Window cells step 2.2 sizes down and 2 sizes across. A lit cell takes a second draw for its
  // alpha, so how many random numbers are used depends on the outcomes.
  for (double wy = y + size; wy < y + h - size; wy += size * 2.2) {
    for (double wx = x + size * 0.8; wx < x + w - size; wx += size * 2) {
      if (rng.Uniform() < chance) Band(cr, wx, wy, size, size * 0.8, WithAlpha(light, rng.Range(0.5, 1)));
    }
  }
}

void Beacon(cairo_t* cr, double x, double y, Color c) {
  Glow(cr, x, y, 4, WithAlpha(c, 0.7));
  Band(cr, x - 0.5, y - 0.5, 1.5, 1.5, Lighten(c, 0.4));
}

}  // namespace

// Lays structures left to right until x passes x0 + width, so the last one may overhang. Each step
// picks one of six kinds, and w is its footprint for advancing x. The Windows calls inside the
// lambdas draw from rng once per copy, so each wrapped copy gets its own windows.
void IndustrialSkyline(cairo_t* cr, double x0, double width, double baseY, const SkylineStyle& st,
                       Rng& rng) {
  double x = x0;
  double k = st.height;
  SetColor(cr, st.body);
  while (x < x0 + width) {
    int kind = rng.Int(6);
    double w = 0;
    double rx = x;
    switch (kind) {
      case 0: {  // block building with windows and a roof unit
        w = rng.Range(30, 70) * k;
        double h = rng.Range(30, 80) * k;
        Wrapped(rx, w, st.wrap, [&](double px) {
          // The height h + 2 overlaps the baseline by 2 px; the polygons' baseY + 2 corners do the
          // same.
          Band(cr, px, baseY - h, w, h + 2, st.body);
          Band(cr, px + w * 0.2, baseY - h - 6 * k, w * 0.3, 6 * k, st.body);
          if (st.detail > 0) Windows(cr, px, baseY - h, w, h, 2.5 * k, st.light, 0.25 * st.detail, rng);
        });
        break;
      }
      case 1: {  // chimney with a beacon
        w = rng.Range(7, 12) * k;
        double h = rng.Range(90, 150) * k;
        Wrapped(rx, w + 12, st.wrap, [&](double px) {
          Polygon(cr, {{px, baseY + 2}, {px + 1.5 * k, baseY - h}, {px + w - 1.5 * k, baseY - h},
                       {px + w, baseY + 2}});
          SetColor(cr, st.body);
          cairo_fill(cr);
          Band(cr, px + 1 * k, baseY - h * 0.8, w - 2 * k, 3 * k, Mix(st.body, st.beacon, 0.35));
          if (st.detail > 0) Beacon(cr, px + w / 2, baseY - h - 2, st.beacon);
        });
        w += rng.Range(4, 14) * k;
        break;
      }
      case 2: {  // storage tanks
        double r = rng.Range(14, 26) * k;
        double h = rng.Range(20, 40) * k;
        w = r * 2;
        Wrapped(rx, w, st.wrap, [&](double px) {
          Band(cr, px, baseY - h, w, h + 2, st.body);
          // Clears any current point, so the arc does not start with a line from it.
          cairo_new_path(cr);
          cairo_save(cr);
          cairo_translate(cr, px + r, baseY - h);
          // The 0.35 vertical scale flattens the upper half circle (angles π to 2π) into a dome of
          // height 0.35 r. The path keeps this shape after the restore, while the fill uses the
          // normal matrix.
          cairo_scale(cr, 1, 0.35);
          cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
          cairo_restore(cr);
          SetColor(cr, st.body);
          cairo_fill(cr);
          if (st.detail > 0) Band(cr, px, baseY - h * 0.55, w, 1.5 * k, Mix(st.body, st.light, 0.25));
        });
        break;
      }
      case 3: {  // lattice crane with a jib
        double h = rng.Range(80, 130) * k;
        double jib = rng.Range(40, 80) * k;
        w = 10 * k;
        // The crane is drawn from 0.3 jib left of rx, so the jib overhangs both sides; the advance
        // still counts only from rx.
        Wrapped(rx - jib * 0.3, jib + w, st.wrap, [&](double px) {
          SetColor(cr, st.body);
          cairo_set_line_width(cr, 1.2 * k);
          cairo_rectangle(cr, px, baseY - h, w, h + 2);
          cairo_stroke(cr);
          // Each brace drops one tower width over one tower width, giving a 45-degree zigzag.
          for (double y = baseY - h; y < baseY; y += w) {
            cairo_move_to(cr, px, y);
            cairo_line_to(cr, px + w, y + w);
          }
          cairo_stroke(cr);
          Band(cr, px - jib * 0.3, baseY - h - 4 * k, jib, 4 * k, st.body);
          Line(cr, px + w / 2, baseY - h - 14 * k, px + jib * 0.65, baseY - h - 3 * k, st.body, 1 * k);
          Line(cr, px + w / 2, baseY - h - 14 * k, px - jib * 0.28, baseY - h - 3 * k, st.body, 1 * k);
          Line(cr, px + jib * 0.55, baseY - h, px + jib * 0.55, baseY - h + 30 * k, st.body, 0.8 * k);
          if (st.detail > 0) Beacon(cr, px + w / 2, baseY - h - 15 * k, st.beacon);
        });
        w += rng.Range(10, 30) * k;
        break;
      }
      case 4: {  // pipe rack
        w = rng.Range(40, 80) * k;
        double h = rng.Range(14, 24) * k;
        Wrapped(rx, w, st.wrap, [&](double px) {
          for (double lx = px; lx < px + w; lx += 12 * k) Band(cr, lx, baseY - h, 2 * k, h + 2, st.body);
          for (int i = 0; i < 3; ++i) Band(cr, px, baseY - h + i * 3.5 * k, w, 2.2 * k, st.body);
        });
        break;
      }
      default: {  // tall processing tower with platforms
        w = rng.Range(16, 26) * k;
        double h = rng.Range(70, 110) * k;
        Wrapped(rx, w, st.wrap, [&](double px) {
          Band(cr, px, baseY - h, w, h + 2, st.body);
          // Platforms every 18k jut out 4k on each side of the tower.
          for (double y = baseY - h + 12 * k; y < baseY; y += 18 * k) Band(cr, px - 4 * k, y, w + 8 * k, 2 * k, st.body);
          Band(cr, px + w * 0.4, baseY - h - 16 * k, 2 * k, 16 * k, st.body);
          if (st.detail > 0) {
            Windows(cr, px, baseY - h, w, h, 2 * k, st.light, 0.3 * st.detail, rng);
            Beacon(cr, px + w * 0.4 + k, baseY - h - 16 * k, st.beacon);
          }
        });
        break;
      }
    }
    // The gap is 0..12k after each structure, added on top of any gap a kind already put into w.
    x += w + rng.Range(0, 12) * k;
  }
}

void Searchlights(cairo_t* cr, double w, double baseY, int count, Color c, Rng& rng, int wrap) {
  for (int i = 0; i < count; ++i) {
    // The angle is straight up (-π/2) tilted by up to ±0.6 rad. Length 1.2·baseY still rises about
    // 0.99·baseY at the widest tilt, since cos 0.6 ≈ 0.825.
    double x0 = rng.Range(0.05, 0.95) * w, a = rng.Range(-0.6, 0.6) - M_PI / 2, len = baseY * 1.2;
    double spread = rng.Range(0.03, 0.06);
    // All random draws happen before this loop, so the -wrap, 0 and +wrap copies are identical
    // beams.
    for (int copy = wrap > 0 ? -1 : 0; copy <= (wrap > 0 ? 1 : 0); ++copy) {
    double x = x0 + copy * wrap;
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseY);
    cairo_line_to(cr, x + std::cos(a - spread) * len, baseY + std::sin(a - spread) * len);
    cairo_line_to(cr, x + std::cos(a + spread) * len, baseY + std::sin(a + spread) * len);
    cairo_close_path(cr);
    // The radial pattern fades each beam from colour c at its foot to transparent at its length.
    cairo_pattern_t* p = cairo_pattern_create_radial(x, baseY, 0, x, baseY, len);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    }
  }
}

void RuinedCity(cairo_t* cr, double x0, double width, double baseY, Color body, Color light,
                double height, Rng& rng) {
  double x = x0;
  while (x < x0 + width) {
    double w = rng.Range(24, 60) * height, h = rng.Range(50, 160) * height;
    std::vector<Point> pts = {{x, baseY + 2}, {x, baseY - h}};
    // The roof is jagged: 2 to 4 evenly spaced points, each between 10 units above and 30 below
    // the full height. The right edge stands at 0.6 to 1.0 of h.
    int bites = 2 + rng.Int(3);
    for (int i = 1; i <= bites; ++i) {
      double px = x + w * i / (bites + 1);
      pts.push_back({px, baseY - h + rng.Range(-10, 30) * height});
    }
    pts.push_back({x + w, baseY - h * rng.Range(0.6, 1.0)});
    pts.push_back({x + w, baseY + 2});
    Polygon(cr, pts);
    SetColor(cr, body);
    cairo_fill(cr);
    for (double wy = baseY - h * 0.8; wy < baseY - 6; wy += 7 * height) {
      for (double wx = x + 4 * height; wx < x + w - 5 * height; wx += 7 * height) {
        // One draw per window cell: under 0.12 it is lit, under 0.5 it is a dark hole, and the
        // remaining half is left as wall.
        double r = rng.Uniform();
        if (r < 0.12) {
          Band(cr, wx, wy, 3 * height, 3.5 * height, WithAlpha(light, 0.8));
        } else if (r < 0.5) {
          Band(cr, wx, wy, 3 * height, 3.5 * height, Darken(body, 0.35));
        }
      }
    }
    x += w + rng.Range(2, 16) * height;
  }
}

void FortressWall(cairo_t* cr, double x0, double width, double topY, double bottomY, Color body,
                  Color glow, Rng& rng) {
  Band(cr, x0, topY, width, bottomY - topY, body);
  // Bays are a fixed 48 px wide, each a 42 px chamfered panel inset 3 px; the last bay may
  // overhang x0 + width. Each bay takes one draw for the height of its vent.
  for (double x = x0; x < x0 + width; x += 48) {
    ChamferRect(cr, x + 3, topY + 6, 42, bottomY - topY - 12, 6);
    FillLit(cr, Lighten(body, 0.08), 0.15);
    // FillLit keeps its path, so the path is cleared before the vent bands are added.
    cairo_new_path(cr);
    double vy = topY + rng.Range(0.2, 0.6) * (bottomY - topY);
    for (int i = 0; i < 3; ++i) Band(cr, x + 10, vy + i * 6, 28, 2.5, WithAlpha(glow, 0.85));
    Glow(cr, x + 24, vy + 6, 22, WithAlpha(glow, 0.25));
  }
}

void Warship(cairo_t* cr, double cx, double cy, double length, Color body, Color lights) {
  // The hull height is 0.16 of the length, with the nose at cx + l/2.
  double l = length, h = length * 0.16;
  Polygon(cr, {{cx - l / 2, cy - h * 0.3}, {cx - l * 0.3, cy - h * 0.8}, {cx + l * 0.2, cy - h * 0.8},
               {cx + l / 2, cy}, {cx + l * 0.25, cy + h * 0.6}, {cx - l * 0.45, cy + h * 0.5}});
  SetColor(cr, body);
  cairo_fill(cr);
  Polygon(cr, {{cx - l * 0.1, cy - h * 0.8}, {cx + l * 0.02, cy - h * 1.5}, {cx + l * 0.12, cy - h * 1.5},
               {cx + l * 0.16, cy - h * 0.8}});
  // The bridge fill reuses the body source set for the hull.
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    // Four engine glows stacked at the stern, just behind the left tip.
    Glow(cr, cx - l / 2 - 2, cy - h * 0.2 + i * h * 0.2, h * 0.35, WithAlpha(Hex(0xFF9050), 0.7));
  }
  // Lights step every 0.06 l from -0.35 l to 0.3 l; for length 100 that is 11 lights, 6 px apart.
  for (double x = cx - l * 0.35; x < cx + l * 0.3; x += l * 0.06) Band(cr, x, cy - h * 0.2, l * 0.02, h * 0.12, WithAlpha(lights, 0.9));
}

}  // namespace gfx
